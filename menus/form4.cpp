#include "menus/form4.h"

#include "common/Drag1.h"
#include "common/OnTop1.h"
#include "common/PLYWAV32.h"
#include "app/pickory.h"
#include "main_window/form1.h"

namespace pickory {

using namespace forms;

Form4::Form4(Pickory& app)
    : Form(app, {.name = "Form4", .caption = "", .width = 5895, .height = 4875, .borderStyle = 3, .titleBar = false,
                 .showInTaskbar = false, .picture = "ticket_list_background.png",
                 .startUpPosition = StartUp::CenterOwner}),
      app_(app) {
    wire();
}

Design Form4::button(const char* name, const char* caption, Twips left, Twips top, Twips width, bool isDefault) {
    return {.name = name, .caption = caption, .left = left, .top = top, .width = width, .height = 375,
            .font = {"Arial", 9.75, true}, .isDefault = isDefault};
}

void Form4::wire() {
    Load = [this] { Form_Load(); };
    Unload = [this] { Form_Unload(); };
    CloseRequest = [this] { Label2_Click(); };
    MouseDown = [this](int button, int, float, float) { Form_MouseDown(button); };
    Label1.MouseDown = [this](int button, int, float, float) { Label1_MouseDown(button); };
    List1.KeyDown = [this](int& keyCode, int shift) { List1_KeyDown(keyCode, shift); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Label2.Click = [this] { Label2_Click(); };
    for (SSCommand* b : {&Command1, &Command2, &Command3, &Command5, &Command6, &Command7, &Command4, &Label2}) {
        b->MouseEnter = [this] { HoverSound(); };
    }
}

// The first use of the list in a run loads it, and the load hides the main window: the callers
// that only use the list show the main window again afterwards.
void Form4::Form_Load() {
    SetOnTop(*this);
    app_.form1().hide();
}

// Unloaded by the system, not by the program's end: the main window comes back.
void Form4::Form_Unload() {
    app_.form1().show();
    app_.form1().setEnabled(true);
}

void Form4::Form_MouseDown(int button) {
    if (button == vbLeftButton) DragWindow(*this);
}

void Form4::Label1_MouseDown(int button) {
    if (button == vbLeftButton) DragWindow(*this);
}

void Form4::List1_KeyDown(int& keyCode, int) {
    if (keyCode == vbKeyDelete) Command5_Click();
}

// ---- closing: the two buttons give the main window back in opposite orders

void Form4::Command1_Click() {
    hide();
    app_.form1().setEnabled(true);
    app_.form1().show();
}

void Form4::Label2_Click() {
    app_.form1().show();
    app_.form1().setEnabled(true);
    hide();
}

// ---- deleting items; positions are plain ints, so the list has no cap

void Form4::Command2_Click() {
    try {
        List1.removeItem(List1.listCount() - 1);
    } catch (const Error&) {
        // An empty list: nothing to remove, nothing to say.
    }
}

void Form4::Command3_Click() {
    try {
        List1.removeItem(List1.listCount() - List1.listCount());
    } catch (const Error&) {
        // An empty list: nothing to remove, nothing to say.
    }
}

void Form4::Command4_Click() { List1.clear(); }

// From the end down, so a removal never shifts a position still to be visited.
void Form4::Command5_Click() {
    for (int i = List1.listCount() - 1; i >= 0; --i) {
        if (List1.selected(i)) List1.removeItem(i);
    }
}

// ---- the results file

// Our own viewer stands in for Notepad. It gets the path as one argument, never through a shell,
// so blanks or quotes in the folder's path change nothing; a viewer that cannot start counts as a
// failure like a missing file.
void Form4::Command6_Click() {
    const std::string path = app_.file("Results.txt");
    try {
        TextFile(path, TextFile::Mode::Input).close();
        if (!app_.platform().startProgram(app_.file("pickory-viewer"), {path})) {
            throw Error(53, "File not found: " + app_.file("pickory-viewer"));
        }
        SetNotOnTop(*this);
        app_.msgBox("Loaded 1 file(s) into memory", vbOKOnly);
        SetOnTop(*this);
    } catch (const Error&) {
        app_.msgBox("There are currently no saved results available", vbExclamation, "Oops");
    }
}

// No question and no message. A file that exists but cannot be deleted is not caught here.
void Form4::Command7_Click() {
    const std::string path = app_.file("Results.txt");
    if (fileExists(path)) deleteFile(path);
}

// The list window asks the music icon, not Music, and leaves the icon as it is.
void Form4::HoverSound() {
    if (app_.form1().MusicIconOff()) PlayWave(app_, app_.file("popup.wav"));
}

}  // namespace pickory
