// The menus' mark toggles: the mirrors of the main window's option boxes, the encryption choice
// and "&Easy Move". A box changed from here runs the box's own click handler, as a user's click
// does; that handler sets what only it sets (the Hidden2 marks, the Kelv timer).
#include "app/pickory.h"
#include "main_window/form1.h"
#include "menus/form2.h"

namespace pickory {

using namespace forms;

void Form2::wireMenus() {
    AGather.Click = [this] { AGather_Click(); };
    AGather2.Click = [this] { AGather2_Click(); };
    ASave.Click = [this] { ASave_Click(); };
    ASave2.Click = [this] { ASave2_Click(); };
    ScrollLN.Click = [this] { ScrollLN_Click(); };
    ScrollCI.Click = [this] { ScrollCI_Click(); };
    Kelv.Click = [this] { Kelv_Click(); };
    Low.Click = [this] { Low_Click(); };
    High.Click = [this] { High_Click(); };
    EasyMove.Click = [this] { EasyMove_Click(); };
}

void Form2::ToggleBox(SSCheck& box, Timer* timer, MenuItem& mark, bool showMain) {
    Form1& main = app_.form1();
    main.ClearIconBorder();
    if (showMain) main.show();
    const bool on = !box.checked();
    box.setChecked(on);
    if (timer != nullptr) timer->setEnabled(on);
    mark.setChecked(on);
    if (showMain) {
        main.ClearIconBorder();
        main.show();
    }
}

// Both items of a pair set the Program item's mark; the Hidden2 item's own mark follows through
// the box's click handler.
void Form2::AGather_Click() { ToggleBox(app_.form1().Check1, nullptr, AGather, true); }
void Form2::AGather2_Click() { ToggleBox(app_.form1().Check1, nullptr, AGather, true); }
void Form2::ASave_Click() { ToggleBox(app_.form1().Check5, nullptr, ASave, true); }
void Form2::ASave2_Click() { ToggleBox(app_.form1().Check5, nullptr, ASave, true); }
void Form2::ScrollLN_Click() { ToggleBox(app_.form1().Check2, &app_.form1().Timer3, ScrollLN, true); }
void Form2::ScrollCI_Click() { ToggleBox(app_.form1().Check3, &app_.form1().Timer4, ScrollCI, true); }

// Only the border is cleared, and the main window does not come forward.
void Form2::Kelv_Click() { ToggleBox(app_.form1().Check4, nullptr, Kelv, false); }

// The option button's own click handler clears the border and sets the counting integer's speed.
void Form2::Low_Click() {
    app_.form1().Option3.setValue(true);
    Low.setChecked(true);
    High.setChecked(false);
}

void Form2::High_Click() {
    app_.form1().Option4.setValue(true);
    High.setChecked(true);
    Low.setChecked(false);
}

void Form2::EasyMove_Click() {
    app_.form1().ClearIconBorder();
    EasyMove.setChecked(!EasyMove.checked());
}

}  // namespace pickory
