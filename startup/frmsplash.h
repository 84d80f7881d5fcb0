// frmSplash, the splash window: product name, maker, loading message and a three-frame icon
// animation. Its first timer lets twenty ticks pass and then runs the start-up work: the user
// information from "User.inf" (or the first-run dialog), one line of the run log "first.txt", and
// the hand-over to the main window.
#pragma once

#include <cstdint>
#include <string>

#include "common/forms/forms.h"

namespace pickory {

class Pickory;

class frmSplash : public forms::Form {
public:
    explicit frmSplash(Pickory& app);

    forms::Timer Timer1{*this, {.name = "Timer1", .enabled = false, .interval = 30}};
    forms::Timer Timer2{*this, {.name = "Timer2", .enabled = false, .interval = 15}};
    forms::SSPanel lblProductName1{*this, {.name = "lblProductName1", .caption = "Pickory ", .left = 930, .top = 570,
        .width = 5940, .height = 795, .font = {"Arial Black", 27.75, false, true}}};
    forms::Label Label1{*this, text("Label1", "Corporation", 5835, 2340, 1380, 285, {"Arial", 12, true},
        forms::rgb(0, 0, 192), forms::Align::Center, true)};
    forms::Image Image6{*this, {.name = "Image6", .left = 4755, .top = 1620, .width = 1005, .height = 1005,
        .picture = "splash_picture.png", .borderStyle = 1, .stretch = true}};
    forms::Image Image5{*this, {.name = "Image5", .left = 90, .top = 1470, .width = 480, .height = 480,
        .picture = "splash_frame3.png", .visible = false}};
    forms::Image Image4{*this, {.name = "Image4", .left = 105, .top = 2325, .width = 480, .height = 480,
        .picture = "splash_frame2.png", .visible = false}};
    forms::Image Image3{*this, {.name = "Image3", .left = 60, .top = 3015, .width = 480, .height = 480,
        .picture = "splash_frame1.png", .visible = false}};
    forms::Image Image2{*this, {.name = "Image2", .left = 90, .top = 3600, .width = 510, .height = 525,
        .picture = "splash_frame1.png", .stretch = true}};
    forms::Label lblPlatform{*this, text("lblPlatform", "Corvane ", 5880, 1620, 1365, 360, {"Arial", 15.75, true},
        forms::rgb(192, 0, 0), forms::Align::Center, true)};
    forms::Label lblLicenseTo{*this, text("lblLicenseTo",
        "Loading Critical Information, Please Wait While This is Being Loaded...", 345, 180, 6795, 255,
        {"Arial", 9, true}, forms::rgb(192, 0, 0), forms::Align::Right)};
    forms::Label lblWarning{*this, text("lblWarning",
        "New Improved Super Fast Time Sequence Capabilities, Faster Performance", 330, 3870, 6855, 225,
        {"Times New Roman", 9.75, true}, forms::rgb(192, 0, 0), forms::Align::Right)};
    forms::Label lblCompany{*this, text("lblCompany", "Corvane Corporation", 4710, 3255, 2415, 255,
        {"Arial", 8.25, true}, forms::rgb(0, 0, 0), forms::Align::Left)};
    forms::Label lblCopyright{*this, text("lblCopyright", "Copyright (C) 1999 Corvane Corporation", 4725, 3045,
        2610, 255, {"Arial", 8.25, true}, forms::rgb(0, 0, 0), forms::Align::Left)};
    forms::Image lblLogo{*this, {.name = "lblLogo", .left = 3135, .top = 2355, .width = 1350, .height = 1290,
        .picture = "splash_logo.png", .stretch = true}};
    forms::Image Image1{*this, {.name = "Image1", .left = 60, .top = 75, .width = 1005, .height = 1005,
        .picture = "splash_icon1.png", .stretch = true}};
    forms::Label lblVersion{*this, text("lblVersion", "Windows 98 Version", 4770, 2715, 2445, 315,
        {"Bangle", 12.75, true}, forms::rgb(128, 0, 0), forms::Align::Right, true)};

    // The four lines of "User.inf", empty until the start-up work reads them.
    std::string CPUClass;
    std::string Speed;
    std::string Birthday;
    std::string FullName;

    // Kept by the two timers' tick handlers for the life of the window.
    std::int16_t StartupCounter = 0;
    std::int16_t FrameCounter = 0;

private:
    static forms::Design text(const char* name, const char* caption, forms::Twips left, forms::Twips top,
                              forms::Twips width, forms::Twips height, forms::Font font, forms::Color colour,
                              forms::Align alignment, bool autoSize = false);
    void wire();

    // ---- frmsplash.cpp
    void Form_Load();
    void Form_Activate();
    void lblPlatform_Click();
    void lblLicenseTo_Click();
    void lblWarning_Click();
    void lblCompany_Click();
    void lblCopyright_Click();
    void lblLogo_Click();
    void Image1_Click();
    void lblVersion_Click();
    void Timer2_Timer();
    void Timer1_Timer();
    // (end frmsplash.cpp)

    // ---- startup_work.cpp
    void StartUpWork();
    void RecoverStartUp();
    void ReadUserInformation();
    void WriteRunLog();
    // (end startup_work.cpp)

    Pickory& app_;
};

}  // namespace pickory
