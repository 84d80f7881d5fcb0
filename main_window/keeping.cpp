// Keeping a set: the results file, the clipboard and the hand-off to the ticket list, and the two
// auto boxes that make every generation keep its set. The seven number boxes are the only store
// of the current set; an empty Label2 means no set has been drawn yet.
#include <string>
#include <vector>

#include "common/OnTop1.h"
#include "app/pickory.h"
#include "main_window/form1.h"
#include "menus/form2.h"
#include "menus/form4.h"

namespace pickory {

using namespace forms;

void Form1::wireKeeping() {
    Command12.Click = [this] { Command12_Click(); };
    Command12.MouseDown = [this](int, int, float, float) { Command12_MouseDown(); };
    Command12.MouseMove = [this](int, int, float, float) { Command12_MouseMove(); };
    Command12.MouseEnter = [this] { Command12_MouseEnter(); };
    Command13.Click = [this] { Command13_Click(); };
    Command13.MouseDown = [this](int, int, float, float) { Command13_MouseDown(); };
    Command13.MouseMove = [this](int, int, float, float) { Command13_MouseMove(); };
    Command13.MouseEnter = [this] { Command13_MouseEnter(); };
    Command2.Click = [this] { Command2_Click(); };
    Command2.MouseDown = [this](int, int, float, float) { Command2_MouseDown(); };
    Command2.MouseMove = [this](int, int, float, float) { Command2_MouseMove(); };
    Command2.MouseEnter = [this] { Command2_MouseEnter(); };
    Command14.Click = [this] { Command14_Click(); };
    Command14.MouseDown = [this](int, int, float, float) { Command14_MouseDown(); };
    Command14.MouseEnter = [this] { Command14_MouseEnter(); };
    Check1.Click = [this] { Check1_Click(); };
    Check1.MouseDown = [this](int, int, float, float) { Check1_MouseDown(); };
    Check1.MouseMove = [this](int, int, float, float) { Check1_MouseMove(); };
    Check5.Click = [this] { Check5_Click(); };
    Check5.MouseDown = [this](int, int, float, float) { Check5_MouseDown(); };
    Check5.MouseMove = [this](int, int, float, float) { Check5_MouseMove(); };
    Text1.Click = [this] { Text1_Click(); };
    Command6.Click = [this] { Command6_Click(); };
}

std::string Form1::NumberLine() {
    return Label2.caption() + " - " + Label4.caption() + " - " + Label8.caption() + " - " + Label9.caption() + " - " +
           Label5.caption() + " - " + Label6.caption() + " - " + Label10.caption();
}

// Each keep opens and closes the file itself, so nothing stays open between the keeps of a long
// run of generations. A line lands whole or not at all, and a new file appears with its header or
// not at all, even on a full disk or with a second copy of the program keeping at the same moment.
// A file that cannot be written throws, and the dispatcher reports it.
void Form1::Command12_Click() {
    static const std::vector<std::string> header{" Below Are The Requested And Saved Numbers", "",
                                                 std::string(43, '='), ""};
    const std::string line = NumberLine();
    if (Label2.caption().empty()) return;
    appendLine(File("Results.txt"), line, header);
}

// The clipboard is not cleared first: where the platform keeps other formats, they stay.
void Form1::Command13_Click() {
    const std::string line = NumberLine();
    if (!Label2.caption().empty()) app_.setClipboardText(line);
}

// The first use of Form4 loads it, and its load hides this window: hence the show at the end.
void Form1::Command2_Click() {
    ClearIconBorder();
    Command1.setDefault(true);
    if (Label2.caption().empty()) return;
    Text1.setText(NumberLine());
    app_.form4().List1.addItem(Text1.text());
    show();
}

void Form1::Command14_Click() {
    SetNotOnTop(*this);
    app_.form4().Command6_Click();
    if (!visible()) show();
    SetOnTop(*this);
}

void Form1::Command6_Click() { Text1.setText(""); }

void Form1::Text1_Click() {
    ClearIconBorder();
    Text1.setSelection(0, 168);
}

void Form1::Check1_Click() {
    app_.form2().AGather.setChecked(Check1.checked());
    app_.form2().AGather2.setChecked(Check1.checked());
    ClearIconBorder();
}

void Form1::Check5_Click() {
    app_.form2().ASave.setChecked(Check5.checked());
    app_.form2().ASave2.setChecked(Check5.checked());
    ClearIconBorder();
}

// ---- pointer handlers: a press of any button only clears the icon border

void Form1::Command12_MouseDown() { ClearIconBorder(); }
void Form1::Command12_MouseMove() { HelpLine("Save Generated Numbers to File"); }
void Form1::Command12_MouseEnter() { HoverSound(); }
void Form1::Command13_MouseDown() { ClearIconBorder(); }
void Form1::Command13_MouseMove() { HelpLine("Save Generated Numbers to Clipboard"); }
void Form1::Command13_MouseEnter() { HoverSound(); }
void Form1::Command2_MouseDown() { ClearIconBorder(); }
void Form1::Command2_MouseMove() { HelpLine("Save Current Generated Numbers"); }
void Form1::Command2_MouseEnter() { HoverSound(); }
void Form1::Command14_MouseDown() { ClearIconBorder(); }
void Form1::Command14_MouseEnter() { HoverSound(); }
void Form1::Check1_MouseDown() { ClearIconBorder(); }
void Form1::Check1_MouseMove() { HelpLine("Auto Saves Generated Numbers to List"); }
void Form1::Check5_MouseDown() { ClearIconBorder(); }
void Form1::Check5_MouseMove() { HelpLine("Auto Saves Generated Numbers to File"); }

}  // namespace pickory
