// The lucky number, the counting integer and the two small values: four scroll bars that the
// generator reads, the panels that show them, the two auto-scroll boxes with their timers, the two
// speed options of the counting integer and the "Use Kelv " progress bar. Each click handler
// also marks its item in Form2's Program menu. The layer raises these clicks when a menu command
// sets a box or an option from code, so a command has the same effect as a click.
#include <string>

#include "app/pickory.h"
#include "main_window/form1.h"
#include "menus/form2.h"

namespace pickory {

using namespace forms;

void Form1::wireLuckyNumber() {
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll1.Scroll = [this] { HScroll1_Scroll(); };
    Timer3.Tick = [this] { Timer3_Timer(); };
    Label3.Click = [this] { Label3_Click(); };
    Label3.MouseDown = [this](int button, int, float, float) { Label3_MouseDown(button); };
    Label3.MouseMove = [this](int, int, float, float) { Label3_MouseMove(); };
    Check2.Click = [this] { Check2_Click(); };
    Check2.MouseDown = [this](int, int, float, float) { Check2_MouseDown(); };
    Check2.MouseMove = [this](int, int, float, float) { Check2_MouseMove(); };

    VScroll1.Change = [this] { VScroll1_Change(); };
    VScroll1.Scroll = [this] { VScroll1_Scroll(); };
    Timer4.Tick = [this] { Timer4_Timer(); };
    Label22.Click = [this] { Label22_Click(); };
    Label22.MouseDown = [this](int button, int, float, float) { Label22_MouseDown(button); };
    Number.Click = [this] { Number_Click(); };
    Number.MouseDown = [this](int button, int, float, float) { Number_MouseDown(button); };
    Check3.Click = [this] { Check3_Click(); };
    Check3.MouseDown = [this](int, int, float, float) { Check3_MouseDown(); };
    Check3.MouseMove = [this](int, int, float, float) { Check3_MouseMove(); };
    Option3.Click = [this] { Option3_Click(); };
    Option3.MouseDown = [this](int, int, float, float) { Option3_MouseDown(); };
    Option3.MouseMove = [this](int, int, float, float) { Option3_MouseMove(); };
    Option4.Click = [this] { Option4_Click(); };
    Option4.MouseDown = [this](int, int, float, float) { Option4_MouseDown(); };
    Option4.MouseMove = [this](int, int, float, float) { Option4_MouseMove(); };

    VScroll2.Change = [this] { VScroll2_Change(); };
    VScroll2.Scroll = [this] { VScroll2_Scroll(); };
    VScroll3.Change = [this] { VScroll3_Change(); };
    VScroll3.Scroll = [this] { VScroll3_Scroll(); };
    Label23.Click = [this] { Label23_Click(); };
    Label23.MouseDown = [this](int button, int, float, float) { Label23_MouseDown(button); };
    Label24.Click = [this] { Label24_Click(); };
    Label24.MouseDown = [this](int button, int, float, float) { Label24_MouseDown(button); };

    Check4.Click = [this] { Check4_Click(); };
    Check4.MouseDown = [this](int, int, float, float) { Check4_MouseDown(); };
    Check4.MouseMove = [this](int, int, float, float) { Check4_MouseMove(); };
    Timer9.Tick = [this] { Timer9_Timer(); };
    ProgressBar1.MouseDown = [this](int button, int, float, float) { ProgressBar1_MouseDown(button); };
    ProgressBar1.MouseMove = [this](int, int, float, float) { ProgressBar1_MouseMove(); };
}

void Form1::ValuePanelPress(int button, bool drags) {
    ClearIconBorder();
    if (button == vbRightButton) {
        ProgramMenu();
    } else if (drags) {
        BodyDrag();
    }
}

// ---- lucky number

void Form1::HScroll1_Change() {
    Command1.setDefault(true);
    Label3.setCaption("Your Lucky Number is: " + std::to_string(HScroll1.value()));
}

void Form1::HScroll1_Scroll() { Label3.setCaption("Your Lucky Number is: " + std::to_string(HScroll1.value())); }

// Put in first, then wrapped at 45 to 4 and counted on: 0 ... 45 once, then 5 ... 45 over and
// over. The counter does not follow a value the user set by hand.
void Form1::Timer3_Timer() {
    HScroll1.setValue(LuckyCounter);
    if (LuckyCounter >= 45) LuckyCounter = 4;
    LuckyCounter += 1;
}

void Form1::Label3_Click() { ClearIconBorder(); }
void Form1::Label3_MouseDown(int button) { ValuePanelPress(button, true); }
void Form1::Label3_MouseMove() { HelpLine("Pickory Deluxe - Right Click Menu"); }

// Decided by the timer, not by the box: the box has already changed when its click runs.
void Form1::Check2_Click() {
    const bool start = !Timer3.enabled();
    Timer3.setEnabled(start);
    app_.form2().ScrollLN.setChecked(start);
    ClearIconBorder();
}

void Form1::Check2_MouseDown() { ClearIconBorder(); }
void Form1::Check2_MouseMove() { HelpLine("Varies The Lucky Number Below Automatically"); }

// ---- counting integer and its speed

void Form1::VScroll1_Change() { Number.setCaption(std::to_string(VScroll1.value())); }
void Form1::VScroll1_Scroll() { Number.setCaption(std::to_string(VScroll1.value())); }

// Wrapped at 40, so the auto-scroll never reaches 41 to 45; only the user can set those.
void Form1::Timer4_Timer() {
    VScroll1.setValue(CountingCounter);
    if (CountingCounter >= 40) CountingCounter = 4;
    CountingCounter += 1;
}

void Form1::Label22_Click() { ClearIconBorder(); }
void Form1::Label22_MouseDown(int button) { ValuePanelPress(button, true); }
void Form1::Number_Click() { ClearIconBorder(); }
void Form1::Number_MouseDown(int button) { ValuePanelPress(button, true); }

void Form1::Check3_Click() {
    ClearIconBorder();
    const bool on = Check3.checked();
    Timer4.setEnabled(on);
    app_.form2().ScrollCI.setChecked(on);
}

void Form1::Check3_MouseDown() { ClearIconBorder(); }
void Form1::Check3_MouseMove() { HelpLine("Varies The Counting Integer Above Automatically"); }

// The options set only the speed; the auto-scroll keeps running or stopped as it was.
void Form1::Option3_Click() {
    ClearIconBorder();
    Timer4.setInterval(25);
    app_.form2().Low.setChecked(true);
    app_.form2().High.setChecked(false);
}

void Form1::Option3_MouseDown() { ClearIconBorder(); }
void Form1::Option3_MouseMove() { HelpLine("Use 128-bit Encrypted Generation"); }

void Form1::Option4_Click() {
    ClearIconBorder();
    Timer4.setInterval(2);
    app_.form2().Low.setChecked(false);
    app_.form2().High.setChecked(true);
}

void Form1::Option4_MouseDown() { ClearIconBorder(); }
void Form1::Option4_MouseMove() { HelpLine("Use 256-bit Encrypted Generation"); }

// ---- small values: a thumb drag shows the value only; the change at its release clears the border

void Form1::VScroll2_Change() {
    ClearIconBorder();
    Label23.setCaption(std::to_string(VScroll2.value()));
}

void Form1::VScroll2_Scroll() { Label23.setCaption(std::to_string(VScroll2.value())); }

void Form1::VScroll3_Change() {
    ClearIconBorder();
    Label24.setCaption(std::to_string(VScroll3.value()));
}

void Form1::VScroll3_Scroll() { Label24.setCaption(std::to_string(VScroll3.value())); }

void Form1::Label23_Click() { ClearIconBorder(); }
void Form1::Label23_MouseDown(int button) { ValuePanelPress(button, false); }
void Form1::Label24_Click() { ClearIconBorder(); }
void Form1::Label24_MouseDown(int button) { ValuePanelPress(button, false); }

// ---- "Use Kelv " and its progress bar, which feed no input of the generator

void Form1::Check4_Click() {
    ClearIconBorder();
    const bool on = Check4.checked();
    app_.form2().Kelv.setChecked(on);
    Timer9.setEnabled(on);
}

void Form1::Check4_MouseDown() { ClearIconBorder(); }
void Form1::Check4_MouseMove() { HelpLine("Uses 3x the Amount of Floating Integers"); }

// Wrapped to 0 and counted on, so later cycles run 1 ... 100; a stop leaves the bar where it is.
void Form1::Timer9_Timer() {
    ProgressBar1.setValue(ProgressCounter);
    if (ProgressCounter >= 100) ProgressCounter = 0;
    ProgressCounter += 1;
}

void Form1::ProgressBar1_MouseDown(int button) { ValuePanelPress(button, true); }
void Form1::ProgressBar1_MouseMove() { HelpLine("Auto-Increments the Auto-Scroll Counter"); }

}  // namespace pickory
