// The controls that lead out of the main window: the web panel and the hint panel open the
// maker's site, "Advanced Preferences" opens the options dialog and "View Virtual Listing of
// Numbers" the ticket list; both windows keep the main window disabled while they are open.
#include "common/OnTop1.h"
#include "common/WebSite.h"
#include "app/pickory.h"
#include "main_window/form1.h"
#include "menus/form2.h"
#include "menus/form4.h"

namespace pickory {

using namespace forms;

namespace {
constexpr Color kLinkBlue = 0x00FF0000;
constexpr Color kLinkPressed = 0x000000C0;
}  // namespace

void Form1::wireWebPanels() {
    Label21.Click = [this] { Label21_Click(); };
    Label21.MouseDown = [this](int button, int, float, float) { Label21_MouseDown(button); };
    Label21.MouseUp = [this](int, int, float, float) { Label21_MouseUp(); };
    Text4.Click = [this] { Text4_Click(); };
    Text4.MouseDown = [this](int, int, float, float) { Text4_MouseDown(); };
    Text4.MouseUp = [this](int, int, float, float) { Text4_MouseUp(); };
    Text4.MouseEnter = [this] { Text4_MouseEnter(); };
    Command8.Click = [this] { Command8_Click(); };
    Command8.MouseDown = [this](int, int, float, float) { Command8_MouseDown(); };
    Command8.MouseMove = [this](int, int, float, float) { Command8_MouseMove(); };
    Command8.MouseEnter = [this] { Command8_MouseEnter(); };
    Command9.Click = [this] { Command9_Click(); };
    Command9.MouseDown = [this](int, int, float, float) { Command9_MouseDown(); };
    Command9.MouseMove = [this](int, int, float, float) { Command9_MouseMove(); };
    Command9.MouseEnter = [this] { Command9_MouseEnter(); };
}

// ---- web panel

void Form1::Label21_Click() {
    Label21.setForeColor(kLinkBlue);
    ClearIconBorder();
    show();
    OpenWebSite(*this);
}

// A right press leaves the colour as it is until the release.
void Form1::Label21_MouseDown(int button) {
    ClearIconBorder();
    if (button == vbRightButton) {
        ProgramMenu(&app_.form2().Website);
    } else {
        Label21.setForeColor(kLinkPressed);
    }
}

void Form1::Label21_MouseUp() { Label21.setForeColor(kLinkBlue); }

// ---- hint panel: the generator's hints stay when it opens the site

void Form1::Text4_Click() {
    ClearIconBorder();
    show();
    OpenWebSite(*this);
}

void Form1::Text4_MouseDown() {
    ClearIconBorder();
    Text4.setPressedLook(1);
    Text4.setSecondLook(1);
}

void Form1::Text4_MouseUp() {
    Text4.setPressedLook(2);
    Text4.setSecondLook(2);
}

void Form1::Text4_MouseEnter() { HelpLine("Click to Visit Web Site"); }

// ---- "Advanced Preferences": the dialog is not modal; it enables this window again and puts it
// back into the topmost band when it closes.

void Form1::Command8_Click() {
    ClearIconBorder();
    SetNotOnTop(*this);
    setEnabled(false);
    app_.form2().show();
}

void Form1::Command8_MouseDown() { ClearIconBorder(); }

void Form1::Command8_MouseMove() { HelpLine("Advanced Preferences"); }

void Form1::Command8_MouseEnter() { HoverSound(); }

// ---- "View Virtual Listing of Numbers": the list's first use loads it, and its load hides this
// window; the list shows and enables this window again when it closes.

void Form1::Command9_Click() {
    const bool musicOn = MusicIconOn();
    ClearIconBorder();
    setEnabled(false);
    app_.form4().show();
    Image2.setPicture(musicOn ? Image5.picture() : Image6.picture());
}

void Form1::Command9_MouseDown() { ClearIconBorder(); }

void Form1::Command9_MouseMove() { HelpLine("Shows All Saved Numbers"); }

void Form1::Command9_MouseEnter() { HoverSound(true); }

}  // namespace pickory
