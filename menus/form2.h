// Form2: a hidden window that holds the program's three popup menus (Program, Hidden2, Hidden)
// and, shown as a window, the options dialog "Picko Advanced Options".
//   form2_menus.cpp     the menu tree's mark toggles, the encryption choice and "&Easy Move"
//   form2_commands.cpp  the commands of the menu items
#pragma once

#include <optional>
#include <string>

#include "common/forms/forms.h"

namespace pickory {

class Pickory;

class Form2 : public forms::Form {
public:
    explicit Form2(Pickory& app);

    // ---- menu Program: the main window's context menu
    forms::MenuItem Program{*this, {.name = "Program", .caption = "&Program", .visible = false}};
    forms::MenuItem Menu{*this, {.name = "Menu", .caption = "Program", .container = &Program}};
    forms::MenuItem Encrypt{*this, {.name = "Encrypt", .caption = "&Encryption", .container = &Menu}};
    forms::MenuItem Low{*this, {.name = "Low", .caption = "&128-bit", .container = &Encrypt, .value = 0}};
    forms::MenuItem High{*this, {.name = "High", .caption = "&256-bit", .container = &Encrypt, .value = 1}};
    forms::MenuItem MenuSeparator1{*this, {.name = "MenuSeparator1", .caption = "-", .container = &Menu}};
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
    forms::MenuItem Intro{*this, {.name = "Intro", .caption = "Introduction Sound", .container = &Program}};
    forms::MenuItem ProgramSeparator1{*this, {.name = "ProgramSeparator1", .caption = "-", .container = &Program}};
    forms::MenuItem Generate{*this, {.name = "Generate", .caption = "Generate Numbers", .container = &Program}};
    forms::MenuItem GenerateX2{*this, {.name = "GenerateX2", .caption = "Generate xx Numbers", .container = &Program}};
    forms::MenuItem CopyNum{*this, {.name = "CopyNum", .caption = "Copy Numbers to Clipboard", .container = &Program}};
    forms::MenuItem SaveNum{*this, {.name = "SaveNum", .caption = "Save Current Numbers", .container = &Program}};
    forms::MenuItem ProgramSeparator2{*this, {.name = "ProgramSeparator2", .caption = "-", .container = &Program}};
    forms::MenuItem AGather{*this, {.name = "AGather", .caption = "Auto-Gather Numbers", .container = &Program, .value = 1}};
    forms::MenuItem ASave{*this, {.name = "ASave", .caption = "Auto-Save Numbers", .container = &Program, .value = 1}};
    forms::MenuItem ScrollLN{*this, {.name = "ScrollLN", .caption = "Auto-Scroll Lucky Number", .container = &Program}};
    forms::MenuItem ScrollCI{*this, {.name = "ScrollCI", .caption = "Auto-Scroll Counting Integers", .container = &Program}};
    forms::MenuItem ProgramSeparator3{*this, {.name = "ProgramSeparator3", .caption = "-", .container = &Program}};
    forms::MenuItem Kelv{*this, {.name = "Kelv", .caption = "Kelv Technology", .container = &Program}};
    forms::MenuItem Options{*this, {.name = "Options", .caption = "Advanced Preferences", .container = &Program}};
    forms::MenuItem Bigger{*this, {.name = "Bigger", .caption = "More Options >>", .container = &Program}};
    forms::MenuItem ProgramSeparator4{*this, {.name = "ProgramSeparator4", .caption = "-", .container = &Program}};
    forms::MenuItem Website{*this, {.name = "Website", .caption = "Corvane On the Web", .container = &Program}};
    forms::MenuItem ProgramSeparator5{*this, {.name = "ProgramSeparator5", .caption = "-", .container = &Program}};
    forms::MenuItem Exit{*this, {.name = "Exit", .caption = "E&xit", .container = &Program}};

    // ---- menu Hidden2: opens while "Generate!" is held
    forms::MenuItem Hidden2{*this, {.name = "Hidden2", .caption = "&Hidden2", .visible = false}};
    forms::MenuItem Generate2{*this, {.name = "Generate2", .caption = "Generate Numbers", .container = &Hidden2}};
    forms::MenuItem GenerateX{*this, {.name = "GenerateX", .caption = "Generate xx Numbers", .container = &Hidden2}};
    forms::MenuItem AGather2{*this, {.name = "AGather2", .caption = "Auto-Gather Numbers", .container = &Hidden2, .value = 0}};
    forms::MenuItem ASave2{*this, {.name = "ASave2", .caption = "Auto-Save Numbers", .container = &Hidden2, .value = 1}};

    // ---- menu Hidden: the restore icon's menu
    forms::MenuItem Hidden{*this, {.name = "Hidden", .caption = "&Hidden", .visible = false}};
    forms::MenuItem ShowMe{*this, {.name = "ShowMe", .caption = "&Show", .container = &Hidden}};
    forms::MenuItem End{*this, {.name = "End", .caption = "E&xit", .container = &Hidden}};

    // ---- public members
    std::optional<bool> Change;  // an option of the dialog clicked since load or the last "Restore"
    std::optional<std::string> Amount;  // the last answer of "Generate xx Numbers"
    std::optional<bool> Sound;  // the dialog's looping idle sound is on
    void ShowMe_Click();

private:
    void wireMenus();
    void wireCommands();

    // ---- form2_menus.cpp
    // One box toggle: the box decides, never the mark; showMain runs the steps around it.
    void ToggleBox(forms::SSCheck& box, forms::Timer* timer, forms::MenuItem& mark, bool showMain);
    void AGather_Click();
    void AGather2_Click();
    void ASave_Click();
    void ASave2_Click();
    void ScrollLN_Click();
    void ScrollCI_Click();
    void Kelv_Click();
    void Low_Click();
    void High_Click();
    void EasyMove_Click();
    // (end form2_menus.cpp)

    // ---- form2_commands.cpp
    void HideMe_Click();
    void Exit_Click();
    void End_Click();
    // (end form2_commands.cpp)

    Pickory& app_;
};

}  // namespace pickory
