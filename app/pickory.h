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
class CorvLogo;
class frmSplash;
class First;

class Pickory : public forms::Program {
public:
    // Where a start begins: the design's start-up screens, or the main window shown at once (for
    // the behaviour tests and benchmarks of the main window and its menus, which need it at once).
    enum class StartAt { LogoWindow, MainWindow };

    Pickory(forms::Platform& platform, std::string folder, StartAt first = StartAt::LogoWindow);
    ~Pickory() override;

    Form1& form1() { return *form1_; }
    Form2& form2() { return *form2_; }
    Form4& form4() { return *form4_; }
    Form5& form5() { return *form5_; }
    CorvLogo& corvLogo() { return *corvLogo_; }
    frmSplash& splash() { return *splash_; }
    First& first() { return *first_; }

    // Shows the first window: the logo window, which leads through the splash to the main window.
    void start();

private:
    const StartAt startAt_;

    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form4> form4_;
    std::unique_ptr<Form5> form5_;
    std::unique_ptr<CorvLogo> corvLogo_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<First> first_;
};

}  // namespace pickory
