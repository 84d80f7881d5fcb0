// The number generator: six small whole numbers from the window and eight uniform draws make a
// set of seven numbers. Single-precision roundings stand exactly where S(...) stands; every other
// step is a double-precision operation, left to right (built with -ffp-contract=off).
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/PLYWAV32.h"
#include "app/pickory.h"
#include "main_window/form1.h"

namespace pickory {

using namespace forms;

namespace {

double S(double x) { return static_cast<double>(static_cast<float>(x)); }

// The floating integers only ever hold digits; anything else reads as 0.
double number(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0.0 : v;
}

std::string floorText(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

}  // namespace

void Form1::wireGenerator() {
    Command1.Click = [this] { Command1_Click(); };
}

void Form1::Command1_Click() {
    Genwrite();
    Frame1.setMark(3);
}

void Form1::Genwrite() {
    if (!MusicIsOn()) {
        ShowMusicOff();
        PlayWave(app_, File("click.wav"));
    }
    Timer6.setEnabled(false);

    const bool gather = Check1.checked();
    const bool save = Check5.checked();
    if (gather && save) {
        Text4.setCaption("Click View Virtual Listing of Numbers...");
    } else if (gather) {
        Text4.setCaption("Click View Numbers or Save Numbers to File...");
    } else if (save) {
        Text4.setCaption("Click Save Numbers to List...");
    } else {
        Text4.setCaption("Click Save Numbers to List or File...");
    }

    (void)app_.rnd();  // the first draw feeds nothing

    const double H = HScroll1.value();
    const double V1 = VScroll1.value();
    const double V2 = VScroll2.value();
    const double V3 = VScroll3.value();
    const double F1 = number(Text2.text());
    const double F2 = number(Text3.text());
    auto r = [this] { return static_cast<double>(app_.rnd()); };

    // The draws go to the boxes in this order, not in screen order.
    Label2.setCaption(floorText(V1 * r() + F1 - F2));
    Label4.setCaption(floorText(S(S(V1 * r()) + V2) - V3 + F1 - 2));
    Label5.setCaption(floorText(S(S(V1 * r()) + H) - V1 + 6 - F1));
    Label6.setCaption(floorText(H * r() + F2 - F1 + V2 - V3 + H - V1));
    Label8.setCaption(floorText(V1 * r() + F2 - V2 + V3 - F1 + 1 - V2));
    Label9.setCaption(floorText(S(S(H * r()) + H) - V1 + F2 - F1 + F2 - V2 - V3));
    Label10.setCaption(floorText(V1 * r() + F1 - F2 + V3 - V2 - F2 + F1));

    struct Box {
        Label& label;
        const char* substitute;
    };
    const Box boxes[] = {{Label2, "16"}, {Label4, "7"}, {Label5, "23"}, {Label6, "11"},
                         {Label8, "3"},  {Label9, "4"}, {Label10, "36"}};
    for (const Box& b : boxes) b.label.setCaption(std::to_string(std::llabs(std::stoll(b.label.caption()))));
    for (const Box& b : boxes) {
        if (b.label.caption() == "0") b.label.setCaption(b.substitute);
    }

    if (save) Command12_Click();
    if (gather) Command2_Click();
}

}  // namespace pickory
