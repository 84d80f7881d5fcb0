// The main window itself: its design helpers, its load, its own handlers and those of its
// status bar, and the rules that hold for all of its surfaces.
#include "main_window/form1.h"

#include "common/Drag1.h"
#include "common/OnTop1.h"
#include "common/PLYWAV32.h"
#include "app/pickory.h"
#include "menus/form2.h"

namespace pickory {

using namespace forms;

Form1::Form1(Pickory& app)
    : Form(app, {.name = "Form1", .caption = "Pickory", .width = NarrowWidth, .height = FullHeight, .borderStyle = 0,
                 .titleBar = false, .showInTaskbar = false, .backColor = 0x00FFFFFF,
                 .picture = "form1_background.png", .icon = "app_icon.png", .keyPreview = true}),
      app_(app) {
    wireWindow();
    wireGenerator();
    wireNumberBoxes();
    wireKeeping();
    wireFloatingIntegers();
    wireLuckyNumber();
    wireTitleBar();
    wireSounds();
    wireWebPanels();
}

Design Form1::numberBox(const char* name, const char* letter, Twips left, Color fore, Color back) {
    return {.name = name, .caption = letter, .left = left, .top = 405, .width = 495, .height = 405, .container = &Frame1,
            .font = {"Arial MT Black", 15, true}, .foreColor = fore, .backColor = back,
            .alignment = Align::Center, .borderStyle = 1};
}

Design Form1::floatingBox(const char* name, const char* text, Twips left) {
    return {.name = name, .caption = text, .left = left, .top = 3780, .width = 210, .height = 300,
            .font = {"MS Sans Serif", 8.25, true}, .foreColor = 0x00FFFFFF, .backColor = 0x00000000,
            .alignment = Align::Center, .locked = true, .mousePointer = vbArrow};
}

Design Form1::bar(const char* name, Twips left, Twips top, Twips width) {
    return {.name = name, .left = left, .top = top, .width = width, .height = 705, .foreColor = 0x000000C6,
            .backColor = 0x00BBE0FB, .style = 1};
}

void Form1::wireWindow() {
    Load = [this] { Form_Load(); };
    Click = [this] { Form_Click(); };
    GotFocus = [this] { Form_GotFocus(); };
    LostFocus = [this] { Form_LostFocus(); };
    KeyPress = [this](int& key) { Form_KeyPress(key); };
    MouseDown = [this](int button, int, float, float) { Form_MouseDown(button); };
    MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
    Unload = [this] { Form_Unload(); };
    CloseRequest = [this] { Form_QueryUnload(); };
    StatusBar1.MouseDown = [this](int button, int, float, float) { StatusBar1_MouseDown(button); };
    StatusBar1.Click = [this] { StatusBar1_Click(); };
}

// ---- load

void Form1::Form_Load() {
    setHeight(FullHeight);
    setWidth(NarrowWidth);
    // The differences are whole twips already (ties to even change nothing); halving drops the
    // remainder toward zero, so -15 gives -7. The window is not clamped to the screen.
    const Twips dh = app_.screenHeight() - height();
    const Twips dw = app_.screenWidth() - width();
    move(dw / 2, dh / 2);
    SetOnTop(*this);
    Image2.setPicture(Image6.picture());
}

// ---- the window's own handlers

void Form1::Form_Click() {
    SetNotOnTop(*this);
    ClearIconBorder();
    show();
}

void Form1::Form_GotFocus() { ClearIconBorder(); }

void Form1::Form_LostFocus() { ClearIconBorder(); }

// Key preview: every character key moves the focus to the read-only floating integer box; the key
// itself goes on unchanged.
void Form1::Form_KeyPress(int&) { Text2.setFocus(); }

void Form1::Form_MouseDown(int button) {
    ClearIconBorder();
    if (button == vbRightButton) {
        ProgramMenu();
    } else {
        BodyDrag();
    }
}

void Form1::Form_MouseMove() { HelpLine("Pickory Deluxe - Right Click Menu"); }

void Form1::Form_Unload() { StopWave(app_); }

// Closing the borderless window from the window manager asks as the exit button does.
void Form1::Form_QueryUnload() { Command3_Click(); }

void Form1::StatusBar1_MouseDown(int button) { Form_MouseDown(button); }

void Form1::StatusBar1_Click() { ClearIconBorder(); }

// ---- rules for all surfaces

void Form1::ClearIconBorder() { Image1.setBorderStyle(0); }

void Form1::HelpLine(const std::string& text) { StatusBar1.setPanelText(text); }

void Form1::ProgramMenu(MenuItem* defaultItem) { popupMenu(app_.form2().Program, defaultItem); }

void Form1::BodyDrag() {
    if (app_.form2().EasyMove.checked()) DragWindow(*this);
}

bool Form1::MusicIconOn() { return Image2.picture() == Image5.picture(); }

bool Form1::MusicIconOff() { return Image2.picture() == Image6.picture(); }

void Form1::ShowMusicOff() { Image2.setPicture(Image6.picture()); }

void Form1::HoverSound(bool soundFirst) {
    if (MusicIsOn()) return;
    if (soundFirst) {
        PlayWave(app_, File("popup.wav"));
        ShowMusicOff();
    } else {
        ShowMusicOff();
        PlayWave(app_, File("popup.wav"));
    }
}

std::string Form1::File(const std::string& name) { return app_.file(name); }

}  // namespace pickory
