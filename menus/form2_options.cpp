// The options dialog "Picko Advanced Options". Its options and its date are kept only by the
// controls themselves and read by nothing; what the dialog changes lies outside it: the main
// window, which it enables, shows and puts back on top when it closes, the main window's music
// icon, and the looping idle sound of its picture panel.
#include "common/OnTop1.h"
#include "common/PLYWAV32.h"
#include "common/WebSite.h"
#include "app/pickory.h"
#include "main_window/form1.h"
#include "menus/form2.h"
#include "menus/form5.h"

namespace pickory {

using namespace forms;

namespace {
constexpr Color kLinkBlue = rgb(0, 0, 192);
constexpr Color kLinkPressed = rgb(255, 0, 0);
}  // namespace

void Form2::wireOptions() {
    Load = [this] { Form_Load(); };
    // The design has no way to close the dialog but its buttons; a close asked for by the window
    // manager acts as "Exit", so the main window is never left disabled.
    CloseRequest = [this] { Command3_Click(); };
    Label1.MouseMove = [this](int, int, float, float) { Label1_MouseMove(); };
    SSTab1.TabClick = [this](int previousTab) { SSTab1_Click(previousTab); };
    Command1.Click = [this] { Command1_Click(); };
    Command1.MouseEnter = [this] { OptionButton_HoverSound(); };
    Command2.Click = [this] { Command2_Click(); };
    Command2.MouseEnter = [this] { OptionButton_HoverSound(); };
    Command3.Click = [this] { Command3_Click(); };
    Command3.MouseEnter = [this] { OptionButton_HoverSound(); };
    SSPanel1.Click = [this] { SSPanel1_Click(); };
    SSPanel1.MouseDown = [this](int, int, float, float) { SSPanel1_MouseDown(); };
    SSPanel1.MouseUp = [this](int, int, float, float) { SSPanel1_MouseUp(); };
    Label2.Click = [this] { Label2_Click(); };
    Label2.MouseDown = [this](int, int, float, float) { Label2_MouseDown(); };
    Label2.MouseUp = [this](int, int, float, float) { Label2_MouseUp(); };
    Option3.Click = [this] { Option_Click(); };
    Option4.Click = [this] { Option_Click(); };
    Check1.Click = [this] { Option_Click(); };
    Check2.Click = [this] { Option_Click(); };
}

// Runs once a run, at the first use of Form2, which is as a rule one of its menus. When that use
// is the "H" button hiding it, the restore icon already stands in for the program and has set the
// music icon to music off with its idle loop; the load leaves the icon so, as loading a window
// there must have no visible effect.
void Form2::Form_Load() {
    SetOnTop(*this);
    Change = false;
    Sound = false;
    Form1& main = app_.form1();
    Form5& icon = app_.form5();
    const bool iconShows = icon.isLoaded() && icon.state().visible;
    if (main.MusicIsOn() && !iconShows) main.Image2.setPicture(main.Image5.picture());
    MonthView1.setValue(app_.platform().today());
}

void Form2::CloseDialog() {
    if (SSPanel1.on()) {
        SSPanel1.setOn(false);
        StopWave(app_);
    }
    Sound = false;
    Form1& main = app_.form1();
    main.setEnabled(true);
    hide();
    main.show();
    SetOnTop(main);
}

// "Save && Exit" saves nothing; it only sets the music icon by Music, empty counting as false.
void Form2::Command1_Click() {
    CloseDialog();
    Form1& main = app_.form1();
    main.Image2.setPicture(main.MusicIsOn() ? main.Image5.picture() : main.Image6.picture());
}

void Form2::Command3_Click() { CloseDialog(); }

// "Restore" acts only after one of the four options with a click handler was clicked. Change is
// cleared after the four assignments, since each of them raises that option's own click.
void Form2::Command2_Click() {
    if (Change != true) return;
    Option3.setValue(true);
    Option4.setValue(false);
    Check1.setValue(1);
    Check2.setValue(0);
    Change = false;
    Command1.setDefault(true);
    SSCheck1.setValue(1);
    SSCheck2.setValue(1);
    SSCheck3.setValue(1);
}

void Form2::Option_Click() { Change = true; }

void Form2::OptionButton_HoverSound() {
    if (SSPanel1.on()) return;
    if (!app_.form1().MusicIsOn()) PlayWave(app_, app_.file("popup.wav"));
}

// The idle loop replaces whatever plays, the background music included, without changing Music.
void Form2::SSPanel1_Click() {
    if (!Sound.value_or(false)) {
        LoopWave(app_, app_.file("idle.wav"));
        app_.form1().ShowMusicOff();
        Sound = true;
        SSPanel1.setOn(true);
    } else {
        StopWave(app_);
        Sound = false;
        SSPanel1.setOn(false);
    }
}

void Form2::SSPanel1_MouseDown() { SSPanel1.setPressedLook(1); }

void Form2::SSPanel1_MouseUp() { SSPanel1.setPressedLook(0); }

// Any change of page ends the idle loop; here the sound is stopped by an empty path.
void Form2::SSTab1_Click(int) {
    if (!SSPanel1.on()) return;
    PlayWave(app_, "");
    Sound = false;
    SSPanel1.setOn(false);
    app_.form1().ShowMusicOff();
}

// From the first move over the heading on, these five captions are black; the other two keep theirs.
void Form2::Label1_MouseMove() {
    for (Control* option : std::initializer_list<Control*>{&SSCheck3, &Option3, &Option4, &Check1, &Check2}) {
        option->setForeColor(0);
    }
}

// The dialog stays open; the opening's result is not looked at.
void Form2::Label2_Click() { OpenWebSite(*this); }

void Form2::Label2_MouseDown() { Label2.setForeColor(kLinkPressed); }

void Form2::Label2_MouseUp() { Label2.setForeColor(kLinkBlue); }

}  // namespace pickory
