// The sound side of the main window and its way out: the music button, the hover sound of the
// music button, the exit prompt, and the one procedure that plays a sound to its end.
#include "common/OnTop1.h"
#include "common/PLYWAV32.h"
#include "app/pickory.h"
#include "main_window/form1.h"

namespace pickory {

using namespace forms;

namespace {

// The music button goes on past any step that fails.
template <class Step>
void ignoringErrors(Step&& step) {
    try {
        step();
    } catch (const Error&) {
    }
}

}  // namespace

void Form1::wireSounds() {
    SSCommand1.Click = [this] { SSCommand1_Click(); };
    SSCommand1.MouseDown = [this](int button, int, float, float) { SSCommand1_MouseDown(button); };
    SSCommand1.MouseEnter = [this] { SSCommand1_MouseEnter(); };
    Command3.Click = [this] { Command3_Click(); };
    Command7.Click = [this] { Command3_Click(); };
}

// ---- the music button

// It decides by the icon, not by Music: after another window's idle sound has set the icon to
// music off while Music stayed true, a click starts the music again.
void Form1::SSCommand1_Click() {
    bool iconOff = false;
    bool iconOn = false;
    ignoringErrors([&] { iconOff = MusicIconOff(); });
    if (iconOff) {
        ignoringErrors([&] { Image2.setPicture(Image5.picture()); });
        Music = true;
        ignoringErrors([&] { Command1.setFocus(); });
        ignoringErrors([&] { LoopWave(app_, File("background.wav")); });
    } else {
        ignoringErrors([&] { iconOn = MusicIconOn(); });
        if (iconOn) {
            ignoringErrors([&] { StopWave(app_); });
            ignoringErrors([&] { Image2.setPicture(Image6.picture()); });
            Music = false;
        }
    }
    ignoringErrors([&] { SSCommand1.refresh(); });
    ignoringErrors([&] { Image2.refresh(); });
    ignoringErrors([&] { refresh(); });
    ignoringErrors([&] { Command1.setFocus(); });
}

void Form1::SSCommand1_MouseDown(int button) {
    ClearIconBorder();
    if (button == vbRightButton) ProgramMenu();
}

void Form1::SSCommand1_MouseEnter() { HoverSound(); }

// ---- the exit prompt

void Form1::Command3_Click() {
    StopWave(app_);
    SetNotOnTop(*this);
    if (app_.msgBox("Are You Sure You Want to Exit?", vbYesNo | vbQuestion, "Exit?") == vbYes) {
        // Flags 0: plays to its end, and a missing file gives the default sound in its place.
        sndPlaySoundA(app_, File("bye.wav"), SND_SYNC);
        app_.end();
    }
    SetOnTop(*this);
    if (MusicIconOn()) LoopWave(app_, File("background.wav"));
}

// ---- play to the end

// The separate wave-audio player stands for the open, play-and-wait and close of the wave device:
// a file it cannot open ends the procedure at once, and nothing is reported.
void Form1::sndPlaySound(const std::string& path) { (void)app_.platform().sound().playToEnd(path); }

}  // namespace pickory
