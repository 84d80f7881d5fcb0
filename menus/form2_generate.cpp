// "Generate xx Numbers": asks how many sets to make, from 1 to 3000, and runs the main window's
// generate procedure that many times in a row, inside this one handler, so nothing else runs and
// no timer ticks meanwhile. Every generation keeps its own set (the auto boxes); nothing is
// buffered between them.
#include <cmath>
#include <optional>
#include <string>

#include "common/OnTop1.h"
#include "app/pickory.h"
#include "main_window/form1.h"
#include "menus/form2.h"

namespace pickory {

using namespace forms;

namespace {

constexpr int kMostTickets = 3000;

bool blank(char c) { return c == ' ' || c == '\t'; }

// A decimal number as a user types it: blanks around it, an optional sign, digits with an
// optional fraction. Read the same whatever the user's locale says. Anything else is no number.
std::optional<double> ReadNumber(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    std::size_t k = b;
    bool negative = false;
    if (k < e && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
    double whole = 0;
    int digits = 0;
    for (; k < e && text[k] >= '0' && text[k] <= '9'; ++k, ++digits) whole = whole * 10 + (text[k] - '0');
    double fraction = 0;
    if (k < e && text[k] == '.') {
        double scale = 0.1;
        for (++k; k < e && text[k] >= '0' && text[k] <= '9'; ++k, ++digits, scale /= 10) fraction += (text[k] - '0') * scale;
    }
    if (digits == 0 || k != e) return std::nullopt;
    const double value = whole + fraction;
    return negative ? -value : value;
}

}  // namespace

void Form2::wireGenerate() {
    GenerateX.Click = [this] { GenerateX_Click(); };
    GenerateX2.Click = [this] { GenerateX_Click(); };
}

void Form2::GenerateX_Click() {
    Form1& main = app_.form1();
    for (;;) {
        SetNotOnTop(main);
        main.ClearIconBorder();
        try {
            main.setMousePointer(vbHourglass);
            Amount = app_.inputBox("How many tickets do you wish to generate?", "How Many?");
            if (Amount->empty()) {
                main.setMousePointer(vbDefault);
                SetOnTop(main);
                return;
            }
            const std::optional<double> answer = ReadNumber(*Amount);
            if (!answer) throw Error(13, "Type mismatch");
            // Above the range the pointer comes back first; below it, or short of a whole number,
            // the hourglass stays while the warning shows.
            if (*answer > kMostTickets) {
                main.setMousePointer(vbDefault);
                app_.msgBox("Please enter a valid integer between 1-3000", vbExclamation);
                continue;
            }
            if (*answer <= 0 || *answer != std::floor(*answer)) {
                app_.msgBox("Please enter a valid integer between 1-3000", vbExclamation);
                continue;
            }
            const int count = static_cast<int>(*answer);
            for (int n = 0; n < count; ++n) main.Command1_Click();
            main.setMousePointer(vbDefault);
            main.ClearIconBorder();
            app_.msgBox("Successfully generated " + *Amount + " tickets", vbInformation, "Successful");
            SetOnTop(main);
            return;
        } catch (const Error&) {
            // Sets made before the failure stay where they were kept.
            SetOnTop(main);
            main.setMousePointer(vbDefault);
            main.ClearIconBorder();
            return;
        }
    }
}

}  // namespace pickory
