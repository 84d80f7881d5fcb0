// CorvLogo, the start-up window: the maker's logo over "Loading Please Wait...". Its load checks
// the display's colour count and starts "theme.wav"; its timer hands over to the splash window.
#pragma once

#include <cstdint>

#include "common/forms/forms.h"

namespace pickory {

class Pickory;

class CorvLogo : public forms::Form {
public:
    explicit CorvLogo(Pickory& app);

    forms::SSPanel Label1{*this, {.name = "Label1", .caption = "Loading Please Wait...", .left = 67, .top = 1740,
        .width = 2520, .height = 315, .font = {"Arial", 12, true}, .foreColor = 0x00800000,
        .backColor = forms::kButtonFace}};
    forms::SSPanel Image1{*this, {.name = "Image1", .left = 532, .top = 60, .width = 1590, .height = 1590,
        .picture = "logo.png"}};
    forms::SysFact SysFact1{*this, {.name = "SysFact1"}};
    forms::Timer Timer1{*this, {.name = "Timer1", .enabled = true, .interval = 25}};

    // Adds 2 on every tick; the tick that finds 50 or more hands over.
    std::int16_t LogoCounter = 0;

private:
    void wire();

    // ---- corvlogo.cpp
    void Form_Load();
    void Timer1_Timer();
    // (end corvlogo.cpp)

    Pickory& app_;
};

}  // namespace pickory
