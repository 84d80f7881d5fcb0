// The two floating integers: single digits that their timers keep moving and that the generator
// reads from the two read-only boxes. The up-down controls set only the delays; Command4 stops and
// starts both, and its caption, not the timers, records which of the two it does next.
#include <string>

#include "app/pickory.h"
#include "main_window/form1.h"

namespace pickory {

using namespace forms;

void Form1::wireFloatingIntegers() {
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Command4.Click = [this] { Command4_Click(); };
    Command4.MouseDown = [this](int, int, float, float) { Command4_MouseDown(); };
    Command4.MouseMove = [this](int, int, float, float) { Command4_MouseMove(); };
    Command4.MouseEnter = [this] { Command4_MouseEnter(); };
    UpDown1.Change = [this] { UpDown1_Change(); };
    UpDown1.MouseMove = [this](int, int, float, float) { UpDown1_MouseMove(); };
    UpDown2.Change = [this] { UpDown2_Change(); };
    UpDown2.MouseMove = [this](int, int, float, float) { UpDown2_MouseMove(); };
    Text2.Click = [this] { Text2_Click(); };
    Text2.MouseDown = [this](int, int, float, float) { Text2_MouseDown(); };
    Text2.MouseMove = [this](int, int, float, float) { Text2_MouseMove(); };
    Text3.Click = [this] { Text3_Click(); };
    Text3.MouseDown = [this](int, int, float, float) { Text3_MouseDown(); };
    Text3.MouseMove = [this](int, int, float, float) { Text3_MouseMove(); };
}

// Shown first, then wrapped: the first cycle starts at 0, every later one at 2.
void Form1::Timer1_Timer() {
    Text2.setText(std::to_string(FloatCounter1));
    if (FloatCounter1 >= 9) FloatCounter1 = 1;
    FloatCounter1 += 1;
}

void Form1::Timer2_Timer() {
    Text3.setText(std::to_string(FloatCounter2));
    if (FloatCounter2 >= 9) FloatCounter2 = 1;
    FloatCounter2 += 1;
}

void Form1::Command4_Click() {
    ClearIconBorder();
    const bool stop = Command4.caption() == "&Stop";
    Timer1.setEnabled(!stop);
    Timer2.setEnabled(!stop);
    Command4.setCaption(stop ? "&Start" : "&Stop");
}

void Form1::Command4_MouseDown() { ClearIconBorder(); }
void Form1::Command4_MouseMove() { HelpLine("Stop The Floating Integers"); }
void Form1::Command4_MouseEnter() { HoverSound(); }

// A new delay while stopped starts nothing: the timer keeps it for the next start.
void Form1::UpDown1_Change() {
    Timer1.setInterval(UpDown1.value());
    HelpLine("Floating Integer(1) Delay: " + std::to_string(UpDown1.value()));
}

void Form1::UpDown1_MouseMove() { HelpLine("Floating Integer(1) Delay: " + std::to_string(UpDown1.value())); }

void Form1::UpDown2_Change() {
    Timer2.setInterval(UpDown2.value());
    HelpLine("Floating Integer(2) Delay: " + std::to_string(UpDown2.value()));
}

void Form1::UpDown2_MouseMove() { HelpLine("Floating Integer(2) Delay: " + std::to_string(UpDown2.value())); }

void Form1::Text2_Click() { ClearIconBorder(); }
void Form1::Text2_MouseDown() { ClearIconBorder(); }
void Form1::Text2_MouseMove() { UpDown1_MouseMove(); }
void Form1::Text3_Click() { ClearIconBorder(); }
void Form1::Text3_MouseDown() { ClearIconBorder(); }
void Form1::Text3_MouseMove() { UpDown2_MouseMove(); }

}  // namespace pickory
