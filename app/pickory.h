// Pickory: a small desktop program that makes up sets of seven lottery numbers.
//
// How it is put together: the program object below owns every window. Each window is a class of
// its own in its subsystem's folder (main_window/, menus/, startup/), written over the toolkit-free
// forms run time of common/forms; the windows reach each other through this object. The shared
// modules OnTop1, PLYWAV32 and Drag1 (common/) hold the stacking, sound and drag procedures.
// The platform under the run time is Qt with SDL2 sound in the real program (common/qt,
// common/sound) and a scripted, recording one in the tests (common/headless).
#pragma once

#include <memory>
#include <string>

#include "common/forms/forms.h"

namespace pickory {

class Form1;
class Form2;
class Form4;
class Form5;

class Pickory : public forms::Program {
public:
    Pickory(forms::Platform& platform, std::string folder);
    ~Pickory() override;

    Form1& form1() { return *form1_; }
    Form2& form2() { return *form2_; }
    Form4& form4() { return *form4_; }
    Form5& form5() { return *form5_; }

    // Shows the first window.
    void start();

private:
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form4> form4_;
    std::unique_ptr<Form5> form5_;
};

}  // namespace pickory
