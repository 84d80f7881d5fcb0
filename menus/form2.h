// Form2: a hidden window that holds the program's three popup menus (Program, Hidden2, Hidden)
// and, shown as a window, the options dialog "Picko Advanced Options".
//   form2_menus.cpp     the menu tree's mark toggles, the encryption choice and "&Easy Move"
//   form2_commands.cpp  the commands of the menu items
//   form2_generate.cpp  "Generate xx Numbers"
//   form2_options.cpp   the options dialog
#pragma once

#include <optional>
#include <string>

#include "common/WebSite.h"
#include "common/forms/forms.h"

namespace pickory {

// Builds one object that serves as both menu store and dialog window. The popups are trees in
// which each item names its parent through container, and Form1 opens them by passing a root item
// such as Hidden2 to popupMenu. Marks and some captions are written from outside: Form1's click
// handlers call setChecked here, so the state shown in a menu follows the main window's boxes,
// options and timers. Showing the form itself gives the dialog, whose pages are the three tabs of
// SSTab1. The constructor attaches the handlers once the members exist.
class Pickory;

// Members are constructed in the order they are declared, so a container has to stand above the
// items that take its address: Program before Menu, Menu before Encrypt, SSTab1 before the
// controls on its pages. app_ comes last and is not yet bound while the initializers above it run,
// so none of them may use it.
class Form2 : public forms::Form {
public:
    // Constructs the base form, then the members in order, and calls the four wire functions last,
    // when both the controls and app_ are ready. The form keeps a reference to app, so app must
    // outlive it.
    explicit Form2(Pickory& app);

    // ---- menu Program: the main window's context menu
    forms::MenuItem Program{*this, {.name = "Program", .caption = "&Program", .visible = false}};
    forms::MenuItem Menu{*this, {.name = "Menu", .caption = "Program", .container = &Program}};
    forms::MenuItem Encrypt{*this, {.name = "Encrypt", .caption = "&Encryption", .container = &Menu}};
    // Low and High work as a pair: Form1's Option3_Click marks Low, clears High and sets Timer4's
    // interval to 25, while Option4_Click does the reverse with an interval of 2. The start values
    // 0 and 1 belong to the second case.
    forms::MenuItem Low{*this, {.name = "Low", .caption = "&128-bit", .container = &Encrypt, .value = 0}};
    forms::MenuItem High{*this, {.name = "High", .caption = "&256-bit", .container = &Encrypt, .value = 1}};
    forms::MenuItem MenuSeparator1{*this, {.name = "MenuSeparator1", .caption = "-", .container = &Menu}};
    // Form1's title panel calls DragWindow directly, so this mark has no effect on a drag that
    // starts there.
    forms::MenuItem EasyMove{*this, {.name = "EasyMove", .caption = "&Easy Move", .container = &Menu, .value = 1}};
    forms::MenuItem HideMe{*this, {.name = "HideMe", .caption = "&Hide Me", .container = &Menu}};
    forms::MenuItem Refresh{*this, {.name = "Refresh", .caption = "&Refresh", .container = &Menu}};
    forms::MenuItem Roll{*this, {.name = "Roll", .caption = "Roll Up/Down", .container = &Menu}};
    forms::MenuItem MenuSeparator2{*this, {.name = "MenuSeparator2", .caption = "-", .container = &Menu}};
    forms::MenuItem About{*this, {.name = "About", .caption = "&About", .container = &Menu}};
    forms::MenuItem Orientation{*this, {.name = "Orientation", .caption = "&Orientation", .container = &Program}};
    forms::MenuItem Top{*this, {.name = "Top", .caption = "Align to Top", .container = &Orientation}};
    forms::MenuItem Bottom{*this, {.name = "Bottom", .caption = "Align to Bottom", .container = &Orientation}};
    forms::MenuItem OrientationSeparator1{*this, {.name = "OrientationSeparator1", .caption = "-", .container = &Orientation}};
    forms::MenuItem Left{*this, {.name = "Left", .caption = "Align to Left", .container = &Orientation}};
    forms::MenuItem Right{*this, {.name = "Right", .caption = "Align to Right", .container = &Orientation}};
    forms::MenuItem OrientationSeparator2{*this, {.name = "OrientationSeparator2", .caption = "-", .container = &Orientation}};
    forms::MenuItem Center{*this, {.name = "Center", .caption = "Align to Center", .container = &Orientation}};
    // Form1 hands this item to ProgramMenu on a right press on the title panel; the web panel does
    // the same with Website.
    forms::MenuItem Intro{*this, {.name = "Intro", .caption = "Introduction Sound", .container = &Program}};
    forms::MenuItem ProgramSeparator1{*this, {.name = "ProgramSeparator1", .caption = "-", .container = &Program}};
    forms::MenuItem Generate{*this, {.name = "Generate", .caption = "Generate Numbers", .container = &Program}};
    forms::MenuItem GenerateX2{*this, {.name = "GenerateX2", .caption = "Generate xx Numbers", .container = &Program}};
    forms::MenuItem CopyNum{*this, {.name = "CopyNum", .caption = "Copy Numbers to Clipboard", .container = &Program}};
    forms::MenuItem SaveNum{*this, {.name = "SaveNum", .caption = "Save Current Numbers", .container = &Program}};
    forms::MenuItem ProgramSeparator2{*this, {.name = "ProgramSeparator2", .caption = "-", .container = &Program}};
    forms::MenuItem AGather{*this, {.name = "AGather", .caption = "Auto-Gather Numbers", .container = &Program, .value = 1}};
    forms::MenuItem ASave{*this, {.name = "ASave", .caption = "Auto-Save Numbers", .container = &Program, .value = 1}};
    // Form1::Check2_Click sets this mark from the new state of Timer3, not from the box.
    forms::MenuItem ScrollLN{*this, {.name = "ScrollLN", .caption = "Auto-Scroll Lucky Number", .container = &Program}};
    // Form1::Check3_Click copies the state of its box to both Timer4 and this mark; Check4_Click
    // treats Timer9 and Kelv the same way.
    forms::MenuItem ScrollCI{*this, {.name = "ScrollCI", .caption = "Auto-Scroll Counting Integers", .container = &Program}};
    forms::MenuItem ProgramSeparator3{*this, {.name = "ProgramSeparator3", .caption = "-", .container = &Program}};
    forms::MenuItem Kelv{*this, {.name = "Kelv", .caption = "Kelv Technology", .container = &Program}};
    forms::MenuItem Options{*this, {.name = "Options", .caption = "Advanced Preferences", .container = &Program}};
    // The caption changes with the layout: Form1::Command5_Click writes "<< Less Options" after
    // widening the window and this text after narrowing it. A new wording must be changed there
    // too.
    forms::MenuItem Bigger{*this, {.name = "Bigger", .caption = "More Options >>", .container = &Program}};
    forms::MenuItem ProgramSeparator4{*this, {.name = "ProgramSeparator4", .caption = "-", .container = &Program}};
    forms::MenuItem Website{*this, {.name = "Website", .caption = "Corvane On the Web", .container = &Program}};
    forms::MenuItem ProgramSeparator5{*this, {.name = "ProgramSeparator5", .caption = "-", .container = &Program}};
    forms::MenuItem Exit{*this, {.name = "Exit", .caption = "E&xit", .container = &Program}};

    // ---- menu Hidden2: opens while "Generate!" is held
    forms::MenuItem Hidden2{*this, {.name = "Hidden2", .caption = "&Hidden2", .visible = false}};
    // Form1::Timer5_Timer passes this item along when it opens Hidden2 just below "Generate!", 25
    // twips to the left of the button's edge.
    forms::MenuItem Generate2{*this, {.name = "Generate2", .caption = "Generate Numbers", .container = &Hidden2}};
    forms::MenuItem GenerateX{*this, {.name = "GenerateX", .caption = "Generate xx Numbers", .container = &Hidden2}};
    forms::MenuItem AGather2{*this, {.name = "AGather2", .caption = "Auto-Gather Numbers", .container = &Hidden2, .value = 0}};
    forms::MenuItem ASave2{*this, {.name = "ASave2", .caption = "Auto-Save Numbers", .container = &Hidden2, .value = 1}};

    // ---- menu Hidden: the restore icon's menu
    forms::MenuItem Hidden{*this, {.name = "Hidden", .caption = "&Hidden", .visible = false}};
    forms::MenuItem ShowMe{*this, {.name = "ShowMe", .caption = "&Show", .container = &Hidden}};
    forms::MenuItem End{*this, {.name = "End", .caption = "E&xit", .container = &Hidden}};

    // ---- the options dialog, on the window itself (form2_options.cpp)
    forms::Label Label1{*this, {.name = "Label1",
        .caption = "The Recommended Settings for these terms have been preset, Click \"Restore\" to reset the values to "
                   "the factory defaults.",
        .left = 90, .top = 30, .width = 5010, .height = 435, .font = {"Times New Roman", 9}, .transparent = true}};
    // Controls with this container are placed relative to the tab control, not the window:
    // SSPanel2 has top 390 although the tab control itself starts at 600. Their tabPage counts
    // from 0 in the order of items, so 2 is "Ticket Drawing Date".
    forms::SSTab SSTab1{*this, {.name = "SSTab1", .left = 60, .top = 600, .width = 5070, .height = 2790, .value = 0,
        .items = {"Pickory", "General Configuration", "Ticket Drawing Date"}}};
    // The doubled ampersand shows as a single one; a lone "&" would mark an access key instead.
    // The button row ends at 3495 + 330 = 3825, which fits the height of 3915 only because the
    // constructor applies that size to the inside of the window.
    forms::SSCommand Command1{*this, {.name = "Command1", .caption = "Save && Exit", .left = 495, .top = 3495,
        .width = 1350, .height = 330, .font = {"Arial", 8.25, true}}};
    forms::SSCommand Command2{*this, {.name = "Command2", .caption = "Restore", .left = 1905, .top = 3495,
        .width = 1350, .height = 330, .font = {"Arial", 8.25, true}}};
    forms::SSCommand Command3{*this, {.name = "Command3", .caption = "Exit", .left = 3330, .top = 3495,
        .width = 1350, .height = 330, .font = {"Arial", 8.25, true}}};

    // ---- page "Pickory"
    forms::SSPanel SSPanel2{*this, {.name = "SSPanel2", .caption = "You are using Pickory Final Edition", .left = 143,
        .top = 390, .width = 4815, .height = 345, .container = &SSTab1, .tabPage = 0, .font = {"MS Sans Serif", 8.25, true},
        .alignment = forms::Align::Center, .outerBevel = 1}};
    forms::SSPanel SSPanel1{*this, {.name = "SSPanel1", .left = 630, .top = 810, .width = 3840, .height = 1590,
        .container = &SSTab1, .tabPage = 0, .picture = "options_picture.png", .outerBevel = 1}};
    // WebAddress() is called once, during construction, so the caption keeps the text it returned
    // then.
    forms::Label Label2{*this, {.name = "Label2", .caption = WebAddress(), .left = 1230, .top = 2475, .width = 2655,
        .height = 240, .container = &SSTab1, .tabPage = 0, .font = {"MS Sans Serif", 8.25, true, false, true},
        .foreColor = forms::rgb(0, 0, 192), .toolTip = "Corvane Corporation WEbsite", .alignment = forms::Align::Center,
        .transparent = true, .mousePointer = 99, .mouseIcon = "link_pointer.png"}};

    // ---- page "General Configuration"; the option captions keep the button-text colour until
    // the pointer crosses the heading
    forms::SSOption Option3{*this, optionBox("Option3", "Do Not Partition Data But Locate Buffer Origins for Values",
        525, 4485, 1)};
    // optionBox runs here while the form is still being constructed. That works because it uses
    // nothing but its arguments and the address of SSTab1, which is declared above.
    forms::SSOption Option4{*this, optionBox("Option4", "Partition Data in Original Sequencing Values", 837, 3465, 0)};
    forms::SSCheck SSCheck1{*this, optionBox("SSCheck1", "Use Extended Format When Saving Results", 1149, 3465, 1)};
    forms::SSCheck SSCheck2{*this, optionBox("SSCheck2", "Synchronize Data Transmittion", 1461, 2505, 1)};
    forms::SSCheck Check1{*this, optionBox("Check1", "Reload Cache Data For Faster Refresh Rates", 1773, 3540, 1)};
    // Not the Check2 of Form1, which switches the lucky number's auto-scroll. The two classes
    // share several control names, so check which form a handler belongs to.
    forms::SSCheck Check2{*this, optionBox("Check2", "Allow Cache Purging when above 640k", 2085, 3465, 0)};
    // The last row that fits: it ends at 2400 + 270 = 2670 of the tab control's 2790, so another
    // row at the same spacing would run past the foot.
    forms::SSCheck SSCheck3{*this, optionBox("SSCheck3", "Use System Write-Back Cache to Synchronize Counter", 2400,
        4290, 1)};

    // ---- page "Ticket Drawing Date"
    forms::Label Label3{*this, {.name = "Label3",
        .caption = "Please choose the drawing date for your lottery ticket in the box to the right:", .left = 90,
        .top = 435, .width = 2145, .height = 1005, .container = &SSTab1, .tabPage = 2, .font = {"Arial", 9.75, true},
        .foreColor = forms::rgb(0, 0, 64), .alignment = forms::Align::Center, .transparent = true}};
    forms::Label Label4{*this, {.name = "Label4",
        .caption = "If you are unsure of the drawing date, please set it to today's date.", .left = 90, .top = 1530,
        .width = 2145, .height = 1005, .container = &SSTab1, .tabPage = 2, .font = {"Arial", 9.75, true, true},
        .foreColor = forms::rgb(128, 0, 0), .alignment = forms::Align::Center, .transparent = true}};
    forms::MonthView MonthView1{*this, {.name = "MonthView1", .left = 2310, .top = 375, .width = 2730, .height = 2370,
        .container = &SSTab1, .tabPage = 2}};

    // ---- public members
    std::optional<bool> Change;  // an option of the dialog clicked since load or the last "Restore"
    // Without a value until an answer is stored, which differs from a stored empty string. Test
    // for a value before reading it.
    std::optional<std::string> Amount;  // the last answer of "Generate xx Numbers"
    // Has three states: unset, false and true. A plain if (Sound) asks whether a value is present
    // and also passes for a stored false, so compare the value itself.
    std::optional<bool> Sound;  // the dialog's looping idle sound is on
    // Public, unlike the other click handlers, so code outside the class can run this command
    // directly.
    void ShowMe_Click();

private:
    // One option of the "General Configuration" page: Arial 8.25 at left 210, in the button-text colour.
    forms::Design optionBox(const char* name, const char* caption, forms::Twips top, forms::Twips width, int value);

    void wireMenus();
    void wireCommands();
    void wireGenerate();
    void wireOptions();

    // ---- form2_menus.cpp
    // One box toggle: the box decides, never the mark; showMain runs the steps around it.
    void ToggleBox(forms::SSCheck& box, forms::Timer* timer, forms::MenuItem& mark, bool showMain);
    void AGather_Click();
    void AGather2_Click();
    void ASave_Click();
    void ASave2_Click();
    // Form1::Check2_Click flips Timer3 each time it runs, so the number of clicks raised matters:
    // a second one undoes the first. Check3_Click and Check4_Click read their box, and repeating
    // them changes nothing.
    void ScrollLN_Click();
    void ScrollCI_Click();
    void Kelv_Click();
    void Low_Click();
    void High_Click();
    void EasyMove_Click();
    // (end form2_menus.cpp)

    // ---- form2_commands.cpp
    void SaveNum_Click();
    void Options_Click();
    void Website_Click();
    void Exit_Click();
    void Intro_Click();
    void HideMe_Click();
    void Refresh_Click();
    void Roll_Click();
    void About_Click();
    void Top_Click();
    void Bottom_Click();
    void Left_Click();
    void Right_Click();
    void Center_Click();
    void End_Click();
    // (end form2_commands.cpp)

    // ---- form2_generate.cpp
    void GenerateX_Click();
    // (end form2_generate.cpp)

    // ---- form2_options.cpp
    void Form_Load();
    // Belongs to the dialog's "Save && Exit"; Form1 has a Command1_Click of its own that generates
    // a set.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // Form1::Command8_Click takes the main window out of the topmost band, disables it and returns
    // without waiting for the dialog. Closing therefore has to undo both steps, or the main window
    // would stay unusable. The dialog has no control box, so its own buttons are the way out.
    void CloseDialog();  // what both closing buttons do
    void OptionButton_HoverSound();
    void Option_Click();  // Check1, Check2, Option3, Option4
    void SSPanel1_Click();
    void SSPanel1_MouseDown();
    void SSPanel1_MouseUp();
    // previousTab is the page being left, counted from 0 like tabPage; the page now showing has to
    // be read from SSTab1.
    void SSTab1_Click(int previousTab);
    void Label1_MouseMove();
    void Label2_Click();
    void Label2_MouseDown();
    void Label2_MouseUp();
    // (end form2_options.cpp)

    Pickory& app_;
};

}  // namespace pickory
