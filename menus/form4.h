// Form4, the "Current Ticket List" window: the sets kept during this run, one line per item,
// with delete commands and the two commands on the results file.
#pragma once

#include "common/forms/forms.h"

namespace pickory {

// Builds the window from member controls and ties their events to private handlers that work on
// List1 or on "Results.txt", never on both. Loading hides the main window, so both closing
// handlers must show and enable it again as they hide this one. The window itself is only hidden,
// so List1 keeps its lines.
class Pickory;

class Form4 : public forms::Form {
public:
    explicit Form4(Pickory& app);

    forms::Label Label1{*this, {.name = "Label1", .caption = "Current Ticket List", .left = 60, .top = 90, .width = 5790,
        .height = 495, .font = {"Broadway", 20.25, true, false, false, 900}, .foreColor = forms::rgb(192, 0, 0),
        .alignment = forms::Align::Center, .transparent = true}};
    forms::ListBox List1{*this, {.name = "List1", .left = 165, .top = 645, .width = 5565, .height = 3150,
        .font = {"Tahoma", 11.25, true}, .foreColor = forms::rgb(192, 0, 0), .backColor = forms::rgb(0, 113, 181),
        .style = 1}};
    forms::SSCommand Command1{*this, button("Command1", "Go Back", 165, 3915, 975)};
    forms::SSCommand Command2{*this, button("Command2", "Delete Last", 1215, 3915, 1290)};
    forms::SSCommand Command3{*this, button("Command3", "Delete First", 2580, 3915, 1410)};
    forms::SSCommand Command5{*this, button("Command5", "Delete Selected", 4065, 3915, 1665)};
    forms::SSCommand Command6{*this, button("Command6", "View Saved Results", 165, 4380, 2040)};
    forms::SSCommand Command7{*this, button("Command7", "Purge Saved Results", 2280, 4380, 2175)};
    forms::SSCommand Command4{*this, button("Command4", "Delete All", 4545, 4380, 1185, true)};
    // Its click handler also answers the form's CloseRequest.
    forms::SSCommand Label2{*this, {.name = "Label2", .caption = "X", .left = 5625, .top = 90, .width = 210, .height = 255,
        .font = {"Arial", 9.75, true}}};

    // Opens the file for reading first, so a missing one ends in the "no saved results" message
    // before the viewer starts.
    void Command6_Click();
    void Command7_Click();

private:
    // Static, since the member initializers call it while the form is still being built.
    static forms::Design button(const char* name, const char* caption, forms::Twips left, forms::Twips top,
                                forms::Twips width, bool isDefault = false);
    void wire();

    // ---- form4.cpp
    void Form_Load();
    void Form_Unload();
    void Form_MouseDown(int button);
    void Label1_MouseDown(int button);
    void List1_KeyDown(int& keyCode, int shift);
    void Command1_Click();
    // An empty list gives position 0 - 1 = -1; the resulting Error is swallowed.
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Label2_Click();
    void HoverSound();
    // (end form4.cpp)

    Pickory& app_;
};

}  // namespace pickory
