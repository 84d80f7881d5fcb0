#include "menus/form5.h"

#include "common/Drag1.h"
#include "common/OnTop1.h"
#include "common/PLYWAV32.h"
#include "app/pickory.h"
#include "main_window/form1.h"
#include "menus/form2.h"

namespace pickory {

using namespace forms;

Form5::Form5(Pickory& app)
    : Form(app, {.name = "Form5", .caption = "Double-Click", .left = 200, .top = 200, .width = 1605, .height = 1590,
                 .borderStyle = 0, .titleBar = false, .showInTaskbar = false}),
      app_(app) {
    wire();
}

void Form5::wire() {
    Load = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    Unload = [this] { Form_Unload(); };
    MouseDown = [this](int, int, float, float) { Form_MouseDown(); };
    // A close request from the window manager is ignored: closing the icon would leave the main
    // window hidden for good.
    CloseRequest = [] {};
    Image1.DblClick = [this] { Image1_DblClick(); };
    Image1.MouseDown = [this](int button, int, float, float) { Image1_MouseDown(button); };
}

void Form5::Form_Load() {
    SetOnTop(*this);
    setLeft(200);
    setTop(200);
}

// Every showing starts the idle loop again from its beginning. Music stays as it is, so it can
// read true while the icon shows music off and nothing plays.
void Form5::Form_Activate() {
    if (!visible()) return;
    LoopWave(app_, app_.file("idle.wav"));
    app_.form1().ShowMusicOff();
}

// Unloaded by the system, not by the program's end.
void Form5::Form_Unload() { StopWave(app_); }

// The strip beside the panel.
void Form5::Form_MouseDown() { DragWindow(*this); }

void Form5::Image1_DblClick() {
    app_.form1().show();
    hide();
    StopWave(app_);
}

// The drag starts only after the menu has closed, whatever was chosen in it.
void Form5::Image1_MouseDown(int button) {
    if (button == vbRightButton) popupMenu(app_.form2().Hidden, &app_.form2().ShowMe);
    DragWindow(*this);
}

}  // namespace pickory
