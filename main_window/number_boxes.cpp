// The controls around the numbers: "Generate!" held for the hold menu, the number frame and its
// mark, the seven number boxes, the idle letters and the two "777 " panels.
#include "app/pickory.h"
#include "main_window/form1.h"
#include "menus/form2.h"

namespace pickory {

using namespace forms;

void Form1::wireNumberBoxes() {
    // Command1's click is the generator's (generator.cpp).
    Command1.MouseDown = [this](int button, int, float, float) { Command1_MouseDown(button); };
    Command1.MouseUp = [this](int, int, float, float) { Command1_MouseUp(); };
    Command1.MouseMove = [this](int, int, float, float) { Command1_MouseMove(); };
    Command1.MouseEnter = [this] { Command1_MouseEnter(); };
    Timer5.Tick = [this] { Timer5_Timer(); };

    Frame1.Click = [this] { Frame1_Click(); };
    Frame1.MouseDown = [this](int button, int, float, float) { Frame1_MouseDown(button); };
    Frame1.MouseEnter = [this] { Frame1_MouseEnter(); };
    Frame1.MouseMove = [this](int, int, float, float) { Frame1_MouseMove(); };

    for (Label* box : {&Label2, &Label4, &Label8, &Label9, &Label5, &Label6, &Label10}) {
        box->Click = [this] { NumberBox_Click(); };
        box->MouseDown = [this](int button, int, float, float) { NumberBox_MouseDown(button); };
        box->MouseMove = [this](int, int, float, float) { NumberBox_MouseMove(); };
    }
    Timer6.Tick = [this] { Timer6_Timer(); };

    Label18.DragDrop = [this](Control& source, float, float) { Label18_DragDrop(source); };
    Label19.DragDrop = [this](Control& source, float, float) { Label19_DragDrop(source); };
    for (SSPanel* panel : {&Label18, &Label19}) {
        panel->Click = [this] { Panel777_Click(); };
        panel->MouseDown = [this](int button, int, float, float) { Panel777_MouseDown(button); };
        panel->MouseEnter = [this, panel] { Panel777_MouseEnter(*panel); };
        panel->MouseLeave = [this, panel] { Panel777_MouseLeave(*panel); };
        panel->MouseMove = [this](int, int, float, float) { Panel777_MouseMove(); };
    }
}

// ---- "Generate!" held for the menu

// Any button starts the hold; `i` is left as it is, so a hold right after the menu opened is
// one tick shorter until a release sets it back to 0.
void Form1::Command1_MouseDown(int) {
    ClearIconBorder();
    Timer5.setEnabled(true);
}

void Form1::Command1_MouseUp() {
    Timer5.setEnabled(false);
    i = 0;
}

void Form1::Command1_MouseMove() { HelpLine("Generates New Set of Numbers - Multi-Use Menu"); }

void Form1::Command1_MouseEnter() { HoverSound(); }

// The test comes before the count, so the menu opens on the sixth tick of a hold from 0.
void Form1::Timer5_Timer() {
    if (i >= 5) {
        i = 0;
        Timer5.setEnabled(false);
        const auto x = static_cast<float>(Command1.left() - 25);
        const auto y = static_cast<float>(Command1.top() + Command1.height());
        Form2& menus = app_.form2();
        popupMenu(menus.Hidden2, x, y, &menus.Generate2);
    }
    ++i;
}

// ---- the number frame

bool Form1::NoSetYet() { return Label2.caption().empty(); }

void Form1::SwitchIdleLetters() { Timer6.setEnabled(!Timer6.enabled()); }

void Form1::Frame1_Click() {
    ClearIconBorder();
    if (NoSetYet()) SwitchIdleLetters();
}

void Form1::Frame1_MouseDown(int button) {
    ClearIconBorder();
    if (button == vbRightButton) {
        ProgramMenu();
    } else {
        BodyDrag();
    }
}

void Form1::Frame1_MouseEnter() {
    if (Frame1.mark() == 3) Frame1.setMark(0);
}

void Form1::Frame1_MouseMove() { HelpLine("Generated Number Results"); }

// ---- the seven number boxes

// The press has cleared the icon border already, so the click does not.
void Form1::NumberBox_Click() {
    Frame1.setMark(0);
    if (NoSetYet()) SwitchIdleLetters();
}

void Form1::NumberBox_MouseDown(int button) { Frame1_MouseDown(button); }

// The boxes have no help text of their own: the line keeps what it showed.
void Form1::NumberBox_MouseMove() {
    if (Frame1.mark() == 3) Frame1.setMark(0);
}

// ---- idle letters: "Picko" for 5 ticks, "Tavix" for 8, in the five middle boxes

void Form1::Timer6_Timer() {
    if (SpellCounter == 5) {
        Label4.setCaption("P");
        Label8.setCaption("I");
        Label9.setCaption("C");
        Label5.setCaption("K");
        Label6.setCaption("O");
    }
    if (SpellCounter == 10) {
        Label4.setCaption("T");
        Label8.setCaption("A");
        Label9.setCaption("V");
        Label5.setCaption("I");
        Label6.setCaption("X");
        SpellCounter = -3;
    }
    ++SpellCounter;
}

// ---- the two "777 " panels: one dropped on the other generates a set

void Form1::Label18_DragDrop(Control& source) {
    ClearIconBorder();
    if (source.tag() == "2") Command1_Click();
}

void Form1::Label19_DragDrop(Control& source) {
    ClearIconBorder();
    if (source.tag() == "1") Command1_Click();
}

void Form1::Panel777_Click() { ClearIconBorder(); }

// A left press starts the panel's own drag and drop; no press on the panels drags the window.
void Form1::Panel777_MouseDown(int button) {
    ClearIconBorder();
    if (button == vbRightButton) ProgramMenu();
}

void Form1::Panel777_MouseEnter(SSPanel& panel) { panel.setOuterBevel(0); }

void Form1::Panel777_MouseLeave(SSPanel& panel) { panel.setOuterBevel(5); }

void Form1::Panel777_MouseMove() { HelpLine("Drag Into Other 777"); }

}  // namespace pickory
