// First, "Pickory - User Information": asks for the processor class and speed, the birthday and
// the full name, confirms them with the user and writes them to "User.inf" as four lines. The
// start-up work shows it over the disabled main window whenever that file is missing.
#pragma once

#include <string>

#include "common/forms/forms.h"

namespace pickory {

class Pickory;

class First : public forms::Form {
public:
    explicit First(Pickory& app);

    forms::Label Label1{*this, label("Label1", "Getting Started...  Select the best answers below:", 195, 195, 5520,
        270, {.bold = true})};
    forms::Label Label3{*this, label("Label3", "CPU Class/Type:", 315, 825, 1320, 195)};
    forms::ComboBox Combo1{*this, {.name = "Combo1", .left = 1605, .top = 765, .width = 1860, .height = 315,
        .value = -1, .style = 2, .items = {"4x86", "5x86", "6x86", "Pentium", "Pentium MMX", "Pentium Pro",
        "Pentium II", "Pentium II Celeron", "Pentium II Xeon", "Other..."}}};
    forms::Label Label2{*this, label("Label2", "@ Speed:", 3540, 825, 825, 195)};
    forms::TextBox Text1{*this, box("Text1", "000", 4335, 780, 450, 3, forms::Align::Left)};
    forms::Label Label4{*this, label("Label4", "Mhz", 4830, 825, 300, 195)};
    forms::Label Label5{*this, label("Label5", "Your Birthday:", 315, 1290, 1050, 195)};
    forms::TextBox Text2{*this, box("Text2", "00", 1380, 1260, 315, 2, forms::Align::Center)};
    forms::Label Label6{*this, label("Label6", "/", 1725, 1305, 75, 195)};
    forms::TextBox Text3{*this, box("Text3", "00", 1845, 1260, 315, 2, forms::Align::Center)};
    forms::Label Label8{*this, label("Label8", "/", 2190, 1305, 75, 195)};
    forms::TextBox Text4{*this, box("Text4", "00", 2310, 1260, 315, 2, forms::Align::Center)};
    forms::Label Label9{*this, label("Label9", "M", 1455, 1575, 150, 195, {}, forms::Align::Center)};
    forms::Label Label10{*this, label("Label10", "D", 1942, 1575, 120, 195, {}, forms::Align::Center)};
    forms::Label Label11{*this, label("Label11", "Y", 2407, 1575, 120, 195, {}, forms::Align::Center)};
    forms::Label Label12{*this, label("Label12", "Full Name:", 2940, 1290, 810, 195)};
    forms::TextBox Text5{*this, box("Text5", "Pat Sample", 3735, 1260, 1695, 0, forms::Align::Left)};
    forms::Label Label13{*this, label("Label13", "First / M.I. / Last", 3982, 1575, 1200, 195, {},
        forms::Align::Center)};
    forms::Label Label7{*this, label("Label7", "Pickory will automatically apply the changes to the program", 60,
        1875, 5655, 435, {}, forms::Align::Center, 0x00000080)};
    forms::SSCommand SSCommand1{*this, {.name = "SSCommand1", .caption = "Start Using Pickory", .left = 1260,
        .top = 2355, .width = 3255, .height = 360, .font = {.bold = true}, .isDefault = true}};

    // The four lines of "User.inf", empty until the user confirms.
    std::string CPUClass;
    std::string Speed;
    std::string Birthday;
    std::string FullName;

private:
    static forms::Design label(const char* name, const char* caption, forms::Twips left, forms::Twips top,
                               forms::Twips width, forms::Twips height, forms::Font font = {},
                               forms::Align alignment = forms::Align::Left,
                               forms::Color colour = forms::kDefaultColor);
    static forms::Design box(const char* name, const char* text, forms::Twips left, forms::Twips top,
                             forms::Twips width, int maxLength, forms::Align alignment);
    void wire();

    // ---- first.cpp
    void Form_Load();
    void Combo1_Click();
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Text4_Change();
    void Text1_GotFocus();
    void Text2_GotFocus();
    void Text3_GotFocus();
    void Text4_GotFocus();
    void Text5_GotFocus();
    void SSCommand1_Click();
    void SSCommand1_MouseEnter();
    // (end first.cpp)

    // Writes the four lines; a failure is told to the user and the values stay for this run.
    void SaveUserInformation();

    Pickory& app_;
};

}  // namespace pickory
