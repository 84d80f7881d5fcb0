// Form5, the restore icon: a small borderless, always-on-top window that stands in for the
// program while the main window is hidden.
#pragma once

#include "common/forms/forms.h"

namespace pickory {

class Pickory;

class Form5 : public forms::Form {
public:
    explicit Form5(Pickory& app);

    // The panel covers the window but for a strip 15 twips wide along its right edge.
    forms::SSPanel Image1{*this, {.name = "Image1", .left = 0, .top = 0, .width = 1590, .height = 1590,
        .toolTip = "Double-Click to Restore Pickory.", .picture = "restore_icon.png"}};

private:
    void wire();

    // ---- form5.cpp
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void Form_MouseDown();
    void Image1_DblClick();
    void Image1_MouseDown(int button);
    // (end form5.cpp)

    Pickory& app_;
};

}  // namespace pickory
