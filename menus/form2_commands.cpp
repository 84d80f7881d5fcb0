// The commands of the menu items. Most hand over to the main window's public procedures.
#include "app/pickory.h"
#include "main_window/form1.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "menus/form5.h"
#include "startup/frmsplash.h"

namespace pickory {

using namespace forms;

void Form2::wireCommands() {
    Generate.Click = [this] { app_.form1().Command1_Click(); };
    Generate2.Click = [this] { app_.form1().Command1_Click(); };
    CopyNum.Click = [this] { app_.form1().Command13_Click(); };
    HideMe.Click = [this] { HideMe_Click(); };
    Exit.Click = [this] { Exit_Click(); };
    ShowMe.Click = [this] { ShowMe_Click(); };
    End.Click = [this] { End_Click(); };
}

// The same windows as the main window's "H". Hiding a window that is not loaded (the splash,
// closed at the end of the start-up) loads it hidden, which shows nothing.
void Form2::HideMe_Click() {
    Form1& main = app_.form1();
    main.hide();
    app_.form5().show();
    hide();
    app_.form4().hide();
    app_.splash().hide();
    main.ClearIconBorder();
}

// The restore icon's idle sound goes on; only its double-click stops it.
void Form2::ShowMe_Click() {
    Form1& main = app_.form1();
    main.ClearIconBorder();
    main.show();
    app_.form5().hide();
    main.show();
}

void Form2::Exit_Click() { app_.form1().Command3_Click(); }

// Unlike the main window's exit prompt, this one neither stops nor plays a sound.
void Form2::End_Click() {
    if (app_.msgBox("Are You Sure You Want to Exit?", vbQuestion | vbYesNo, "Exit?") == vbYes) app_.end();
}

}  // namespace pickory
