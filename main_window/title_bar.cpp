// The title bar the borderless window draws itself: the title panel, the menu icon and the four
// title buttons ("H" hide, "!" refresh, "^" roll, "X" exit), the animated roll-up and roll-down,
// and the switch between the narrow and the wide layout. The roll and layout states are nothing
// but the window's height and width, compared with their exact values.
#include "common/Drag1.h"
#include "common/OnTop1.h"
#include "common/PLYWAV32.h"
#include "app/pickory.h"
#include "main_window/form1.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "menus/form5.h"
#include "startup/frmsplash.h"

namespace pickory {

using namespace forms;

namespace {
constexpr Twips kRollStep = 150;
constexpr Twips kWideShift = 1072;  // of the 2145 twips the wide layout adds, 1072 go to the left
}  // namespace

void Form1::wireTitleBar() {
    Label1.Click = [this] { Label1_Click(); };
    Label1.DblClick = [this] { Label1_DblClick(); };
    Label1.MouseDown = [this](int button, int, float, float) { Label1_MouseDown(button); };
    Label1.MouseMove = [this](int, int, float, float) { Label1_MouseMove(); };
    Image1.DblClick = [this] { Image1_DblClick(); };
    Image1.MouseDown = [this](int, int, float, float) { Image1_MouseDown(); };
    Image1.MouseUp = [this](int, int, float, float) { Image1_MouseUp(); };
    Image1.MouseMove = [this](int, int, float, float) { Image1_MouseMove(); };
    Label27.Click = [this] { Label27_Click(); };
    Label27.MouseDown = [this](int button, int, float, float) { Label27_MouseDown(button); };
    Label27.MouseEnter = [this] { Label27_MouseEnter(); };
    Label26.Click = [this] { Label26_Click(); };
    Label26.MouseDown = [this](int button, int, float, float) { Label26_MouseDown(button); };
    Label26.MouseEnter = [this] { Label26_MouseEnter(); };
    Label20.Click = [this] { Label20_Click(); };
    Label20.MouseDown = [this](int button, int, float, float) { Label20_MouseDown(button); };
    Label20.MouseEnter = [this] { Label20_MouseEnter(); };
    Label17.Click = [this] { Label17_Click(); };
    Label17.MouseDown = [this](int button, int, float, float) { Label17_MouseDown(button); };
    Label17.MouseEnter = [this] { Label17_MouseEnter(); };
    Command5.Click = [this] { Command5_Click(); };
    Command5.MouseDown = [this](int, int, float, float) { Command5_MouseDown(); };
    Command5.MouseMove = [this](int, int, float, float) { Command5_MouseMove(); };
    Command5.MouseEnter = [this] { Command5_MouseEnter(); };
    Timer7.Tick = [this] { Timer7_Timer(); };
    Timer8.Tick = [this] { Timer8_Timer(); };
}

// ---- title panel

void Form1::Label1_Click() {
    ClearIconBorder();
    show();
}

// The author box. The menu's "Introduction Sound" shows the same box but decides the sound by
// the music icon; this one decides by Music.
void Form1::Label1_DblClick() {
    SetNotOnTop(*this);
    if (!MusicIsOn()) {
        ShowMusicOff();
        PlayWave(app_, File("theme.wav"));
    }
    app_.msgBox("", vbInformation, "About the Author");
    SetOnTop(*this);
}

// The title panel drags the window whatever "&Easy Move" says.
void Form1::Label1_MouseDown(int button) {
    ClearIconBorder();
    if (button == vbRightButton) {
        ProgramMenu(&app_.form2().Intro);
    } else {
        DragWindow(*this);
    }
}

void Form1::Label1_MouseMove() { HelpLine("Pickory Deluxe - Right Click Menu"); }

// ---- menu icon

void Form1::Image1_DblClick() {
    SetNotOnTop(*this);
    Command3_Click();
    SetOnTop(*this);
    ClearIconBorder();
}

// A press while the icon shows its border only takes the border away. Otherwise the menu opens
// just under the icon: its place within the title panel, used as a place in the window.
void Form1::Image1_MouseDown() {
    if (Image1.borderStyle() == 1) {
        Image1.setBorderStyle(0);
        refresh();
        return;
    }
    Image1.setBorderStyle(1);
    popupMenu(app_.form2().Program, static_cast<float>(Image1.left()),
              static_cast<float>(Image1.top() + Image1.height()), &app_.form2().Exit);
}

void Form1::Image1_MouseUp() { Image1.setBorderStyle(0); }

void Form1::Image1_MouseMove() { HelpLine("Menu"); }

// ---- title buttons: a right press opens the menu; none of them writes the help line

void Form1::Label27_MouseDown(int button) {
    ClearIconBorder();
    if (button == vbRightButton) ProgramMenu();
}
void Form1::Label26_MouseDown(int button) { Label27_MouseDown(button); }
void Form1::Label20_MouseDown(int button) { Label27_MouseDown(button); }
void Form1::Label17_MouseDown(int button) { Label27_MouseDown(button); }

void Form1::Label27_MouseEnter() { HoverSound(); }
void Form1::Label26_MouseEnter() { HoverSound(); }
void Form1::Label20_MouseEnter() { HoverSound(true); }
void Form1::Label17_MouseEnter() { HoverSound(); }

// "H": hides the program behind the restore icon. Hiding a window that is not loaded yet loads
// it hidden, which shows nothing.
void Form1::Label27_Click() {
    Command1.setFocus();
    ClearIconBorder();
    hide();
    app_.form5().show();
    app_.form2().hide();
    app_.form4().hide();
    app_.splash().hide();
}

// "!": a window caught in the middle of a roll snaps to the rolled-up height, and the roll timer
// that runs goes on from there.
void Form1::Label26_Click() {
    ClearIconBorder();
    setHeight(height() == FullHeight ? FullHeight : RolledHeight);
    hide();
    show();
    refresh();
    Command1.setFocus();
}

void Form1::Label17_Click() {
    ClearIconBorder();
    Command1.setFocus();
    SetNotOnTop(*this);
    Command3_Click();
}

// "^": while a roll runs the height is neither of the two values, so a click then starts nothing.
void Form1::Label20_Click() {
    ClearIconBorder();
    if (height() == FullHeight) {
        Timer7.setEnabled(true);
    } else if (height() == RolledHeight) {
        Timer8.setEnabled(true);
    }
    Command1.setFocus();
}

// ---- the roll: 150 twips a tick; "popup.wav" starts again on every tick, so its start repeats
// while the window moves.

void Form1::Timer7_Timer() {
    const Twips h = height() - kRollStep;
    setHeight(h);
    if (!MusicIsOn()) LoopWave(app_, File("popup.wav"));
    if (h > RolledHeight) return;
    if (!MusicIsOn()) {
        ShowMusicOff();
        PlayWave(app_, File("small.wav"));
    }
    setHeight(RolledHeight);
    Label20.setCaption("-");
    Timer7.setEnabled(false);
    refresh();
}

void Form1::Timer8_Timer() {
    const Twips h = height() + kRollStep;
    setHeight(h);
    if (!MusicIsOn()) LoopWave(app_, File("popup.wav"));
    if (h < FullHeight) return;
    if (!MusicIsOn()) {
        ShowMusicOff();
        PlayWave(app_, File("big.wav"));
    }
    setHeight(FullHeight);
    Label20.setCaption("^");
    Timer8.setEnabled(false);
    refresh();
}

// ---- narrow and wide layout

void Form1::Command5_Click() {
    ClearIconBorder();
    show();
    const bool narrow = width() == NarrowWidth;
    if (!MusicIsOn()) {
        ShowMusicOff();
        PlayWave(app_, File(narrow ? "big.wav" : "small.wav"));
    }
    if (narrow) {
        move(left() - kWideShift, top(), WideWidth, height());
        Command5.setCaption("<<");
        Text4.setCaption("Click Preferences to Change...");
        app_.form2().Bigger.setCaption("<< Less Options");
    } else {
        move(left() + kWideShift, top(), NarrowWidth, height());
        Command5.setCaption(">>");
        Text4.setCaption("Welcome to Pickory");
        app_.form2().Bigger.setCaption("More Options >>");
    }
    refresh();
}

void Form1::Command5_MouseDown() { ClearIconBorder(); }

void Form1::Command5_MouseMove() { HelpLine(width() == WideWidth ? "Less Options" : "More Options"); }

void Form1::Command5_MouseEnter() { HoverSound(); }

}  // namespace pickory
