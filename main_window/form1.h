// Form1, the main window: a small, borderless, always-on-top window with seven number boxes and
// every control around them. The design values of every control stand here, area by area, in the
// order of the window's design; the behaviour is spread over one file per area:
//   form1.cpp              the window itself, its status bar and the rules of all its surfaces
//   generator.cpp          Genwrite and Command1_Click
//   number_boxes.cpp       "Generate!" held for the menu, the number frame and boxes, idle letters, 777 panels
//   keeping.cpp            results file, clipboard, list hand-off, auto boxes
//   floating_integers.cpp  the two floating integers
//   lucky_number.cpp       lucky number, counting integer, small values and the speed options
//   title_bar.cpp          title panel, menu icon, title buttons, roll-up, wide layout
//   sounds.cpp             background music, hover sounds, exit prompt
//   web_panels.cpp         web panels, preferences and list buttons
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/WebSite.h"
#include "common/forms/forms.h"

namespace pickory {

class Pickory;

class Form1 : public forms::Form {
public:
    explicit Form1(Pickory& app);

    // Sizes the window's handlers compare with exactly.
    static constexpr forms::Twips NarrowWidth = 4680;
    static constexpr forms::Twips WideWidth = 6825;
    static constexpr forms::Twips FullHeight = 4500;
    static constexpr forms::Twips RolledHeight = 315;

    // ---- title panel (title_bar.cpp)
    forms::SSPanel Label1{*this, {.name = "Label1", .caption = "Pickory Final", .left = -15, .top = 0, .width = 4695, .height = 315,
        .font = {"Arial", 9, true}, .picture = "title_panel.png", .alignment = forms::Align::Center}};
    forms::Image Image1{*this, {.name = "Image1", .left = 45, .top = 45, .width = 240, .height = 225, .container = &Label1,
        .toolTip = "Menu - Click", .picture = "menu_icon.png", .borderStyle = 0, .stretch = true}};
    forms::SSCommand Label27{*this, {.name = "Label27", .caption = "H", .left = 3600, .top = 30, .width = 210, .height = 255,
        .container = &Label1, .font = {"Arial", 9.75, true}, .toolTip = "Hide"}};
    forms::SSCommand Label26{*this, {.name = "Label26", .caption = "!", .left = 3810, .top = 30, .width = 210, .height = 255,
        .container = &Label1, .font = {"Arial", 9.75, true}, .toolTip = "Refresh"}};
    forms::SSCommand Label20{*this, {.name = "Label20", .caption = "^", .left = 4230, .top = 30, .width = 210, .height = 255,
        .container = &Label1, .font = {"Arial", 11.25, true}, .toolTip = "Roll"}};
    forms::SSCommand Label17{*this, {.name = "Label17", .caption = "X", .left = 4440, .top = 30, .width = 210, .height = 255,
        .container = &Label1, .font = {"Arial", 9.75, true}, .toolTip = "Close"}};

    // ---- music button, inside the title panel (sounds.cpp)
    forms::SSCommand SSCommand1{*this, {.name = "SSCommand1", .left = 300, .top = 22, .width = 270, .height = 270,
        .container = &Label1, .toolTip = "Turn On/Off Background Music"}};
    forms::Image Image2{*this, {.name = "Image2", .left = 315, .top = 30, .width = 240, .height = 225, .container = &Label1,
        .toolTip = "Menu - Click", .stretch = true}};
    forms::Image Image5{*this, {.name = "Image5", .left = 630, .top = 30, .width = 240, .height = 225, .container = &Label1,
        .toolTip = "Menu - Click", .picture = "music_on.png", .visible = false, .stretch = true}};
    forms::Image Image6{*this, {.name = "Image6", .left = 885, .top = 30, .width = 240, .height = 225, .container = &Label1,
        .toolTip = "Menu - Click", .picture = "music_off.png", .visible = false, .stretch = true}};

    // ---- number frame and the seven number boxes (number_boxes.cpp)
    forms::SSFrame Frame1{*this, {.name = "Frame1", .caption = "Generated Numbers", .left = 75, .top = 330, .width = 4560,
        .height = 1005, .font = {"Broadway BT", 15.75, true}, .value = 0}};
    forms::Label Label2{*this, numberBox("Label2", "", 225)};
    forms::Label Label4{*this, numberBox("Label4", "P", 822)};
    forms::Label Label8{*this, numberBox("Label8", "I", 1419)};
    forms::Label Label9{*this, numberBox("Label9", "C", 2016)};
    forms::Label Label5{*this, numberBox("Label5", "K", 2613)};
    forms::Label Label6{*this, numberBox("Label6", "O", 3210)};
    forms::Label Label10{*this, numberBox("Label10", "", 3810, 0x000080FF, 0x00DDEFFD)};

    // ---- button row (keeping.cpp, number_boxes.cpp)
    forms::SSCommand Command13{*this, {.name = "Command13", .caption = "Copy to Clipboard", .left = 60, .top = 1425,
        .width = 2280, .height = 375, .font = {"Arial", 12, true}}};
    forms::SSCommand Command1{*this, {.name = "Command1", .caption = "Generate!", .left = 2340, .top = 1425, .width = 2280,
        .height = 375, .font = {"Broadway BT", 14.25, true}, .toolTip = "2-Sec Hold For Menu"}};

    // ---- hint panel (web_panels.cpp); its tooltip is the web address setting
    forms::SSPanel Text4{*this, {.name = "Text4", .caption = "Welcome to Pickory", .left = 60, .top = 1860, .width = 4560,
        .height = 360, .font = {"Arial", 9, true}, .toolTip = WebAddress(), .alignment = forms::Align::Center, .outerBevel = 2, .pressedLook = 2,
        .secondLook = 2}};

    // ---- 777 panels and auto boxes (number_boxes.cpp, keeping.cpp)
    forms::SSPanel Label18{*this, {.name = "Label18", .caption = "777 ", .left = 60, .top = 2190, .width = 1065, .height = 600,
        .font = {"Brush Script MT", 26.25, false, true}, .tag = "1", .alignment = forms::Align::Center, .dragAuto = true,
        .dragIcon = "drag777.png", .outerBevel = 5}};
    forms::SSCheck Check1{*this, {.name = "Check1", .caption = "Auto-Gather Numbers", .left = 1245, .top = 2280,
        .width = 2190, .height = 225, .font = {"Arial", 8.25, true}, .value = 1}};
    forms::SSCheck Check5{*this, {.name = "Check5", .caption = "Auto-Save Numbers", .left = 1245, .top = 2505,
        .width = 2190, .height = 225, .font = {"Arial", 8.25, true}, .value = 1}};
    forms::SSPanel Label19{*this, {.name = "Label19", .caption = "777 ", .left = 3555, .top = 2175, .width = 1065, .height = 600,
        .font = {"Brush Script MT", 26.25, false, true}, .tag = "2", .alignment = forms::Align::Center, .dragAuto = true,
        .dragIcon = "drag777.png", .outerBevel = 5}};

    // ---- lucky number (lucky_number.cpp) and its gradient bars
    forms::SSPanel Label3{*this, {.name = "Label3", .caption = "Your Lucky Number is: 40", .left = 60, .top = 2775,
        .width = 2820, .height = 240, .font = {"Arial", 8.25, true}}};
    forms::SSCheck Check2{*this, {.name = "Check2", .caption = "Auto-Scroll", .left = 2895, .top = 2775, .width = 1230,
        .height = 270, .font = {"Arial", 8.25, true}}};
    forms::FlatScrollBar HScroll1{*this, {.name = "HScroll1", .left = 120, .top = 3030, .width = 4080, .height = 240,
        .value = 40, .min = 0, .max = 45, .smallChange = 1, .largeChange = 5, .style = 0}};
    forms::Gradient Gradient9{*this, {.name = "Gradient9", .left = 2370, .top = 3270, .width = 1830, .height = 130,
        .foreColor = 0x000000C6, .backColor = 0x00BBE0FB, .style = 0}};
    forms::Gradient Gradient10{*this, {.name = "Gradient10", .left = 120, .top = 3270, .width = 2265, .height = 130,
        .foreColor = 0x00BBE0FB, .backColor = 0x000000C6, .style = 0}};

    // ---- layout button (title_bar.cpp)
    forms::SSCommand Command5{*this, {.name = "Command5", .caption = ">>", .left = 4275, .top = 2820, .width = 345,
        .height = 540, .font = {"Arial", 11.25, true}}};

    // ---- keep and list buttons (keeping.cpp, web_panels.cpp)
    forms::SSCommand Command14{*this, {.name = "Command14", .caption = "View Saved File", .left = 90, .top = 3405,
        .width = 1500, .height = 285, .font = {"Arial", 9, true}}};
    forms::SSCommand Command12{*this, {.name = "Command12", .caption = "Save Current Numbers to File", .left = 1755,
        .top = 3405, .width = 2865, .height = 240, .font = {"Arial", 9, true}}};
    forms::SSCommand Command2{*this, {.name = "Command2", .caption = "Save Current Numbers to List", .left = 1755,
        .top = 3645, .width = 2865, .height = 240, .font = {"Arial", 9, true}}};
    forms::SSCommand Command9{*this, {.name = "Command9", .caption = "View Virtual Listing of Numbers", .left = 1755,
        .top = 3885, .width = 2865, .height = 240, .font = {"Arial", 9, true}}};

    // ---- floating integers (floating_integers.cpp); the up-down range is ours: 10 to 2000 ms in steps of 10
    forms::UpDown UpDown1{*this, {.name = "UpDown1", .left = 90, .top = 3780, .width = 240, .height = 285, .value = 150,
        .min = 10, .max = 2000, .smallChange = 10}};
    forms::TextBox Text2{*this, floatingBox("Text2", "8", 330)};
    forms::TextBox Text3{*this, floatingBox("Text3", "7", 540)};
    forms::UpDown UpDown2{*this, {.name = "UpDown2", .left = 750, .top = 3780, .width = 240, .height = 285, .value = 100,
        .min = 10, .max = 2000, .smallChange = 10}};
    forms::SSCommand Command4{*this, {.name = "Command4", .caption = "&Stop", .left = 1050, .top = 3780, .width = 540,
        .height = 300, .font = {"Arial", 8.25, true}}};

    // ---- status bar (form1.cpp): its first panel is the help line
    forms::StatusBar StatusBar1{*this, {.name = "StatusBar1", .caption = "Pickory", .left = 45, .top = 4155, .width = 4575,
        .height = 285}};

    // ---- wide area, top (web_panels.cpp)
    forms::SSPanel Label21{*this, {.name = "Label21", .caption = "Visit Us On the Web", .left = 4680, .top = 0,
        .width = 2145, .height = 315, .font = {"Arial", 8.25, true, false, true}, .foreColor = 0x00FF0000,
        .picture = "web_panel.png", .alignment = forms::Align::Center}};

    // ---- wide area, values (lucky_number.cpp) and the gradient bars between the scroll bars
    forms::SSPanel Label22{*this, {.name = "Label22", .caption = "Counting Integer:", .left = 4905, .top = 405,
        .width = 1515, .height = 225, .font = {"Arial", 8.25, true}}};
    forms::SSPanel Number{*this, {.name = "Number", .caption = "25", .left = 6375, .top = 400, .width = 315, .height = 225,
        .font = {"Arial", 8.25, true}, .alignment = forms::Align::Center}};
    forms::FlatScrollBar VScroll1{*this, {.name = "VScroll1", .left = 5640, .top = 660, .width = 390, .height = 1575,
        .value = 25, .min = 0, .max = 45, .smallChange = 1, .largeChange = 5, .style = 1}};
    forms::FlatScrollBar VScroll2{*this, {.name = "VScroll2", .left = 5115, .top = 660, .width = 300, .height = 1365,
        .value = 2, .min = 1, .max = 8, .smallChange = 1, .largeChange = 1, .style = 1}};
    forms::FlatScrollBar VScroll3{*this, {.name = "VScroll3", .left = 6255, .top = 660, .width = 300, .height = 1365,
        .value = 2, .min = 1, .max = 8, .smallChange = 1, .largeChange = 1, .style = 1}};
    forms::SSPanel Label23{*this, {.name = "Label23", .caption = "2", .left = 5175, .top = 2055, .width = 150,
        .height = 210, .font = {"Arial", 8.25, true}, .alignment = forms::Align::Center}};
    forms::SSPanel Label24{*this, {.name = "Label24", .caption = "2", .left = 6322, .top = 2055, .width = 150,
        .height = 210, .font = {"Arial", 8.25, true}, .alignment = forms::Align::Center}};
    forms::Gradient Gradient1{*this, bar("Gradient1", 4980, 1320, 135)};
    forms::Gradient Gradient5{*this, bar("Gradient5", 4980, 660, 135)};
    forms::Gradient Gradient2{*this, bar("Gradient2", 5415, 1320, 225)};
    forms::Gradient Gradient3{*this, bar("Gradient3", 5415, 660, 225)};
    forms::Gradient Gradient4{*this, bar("Gradient4", 6030, 1320, 225)};
    forms::Gradient Gradient6{*this, bar("Gradient6", 6030, 660, 225)};
    forms::Gradient Gradient7{*this, bar("Gradient7", 6555, 1320, 135)};
    forms::Gradient Gradient8{*this, bar("Gradient8", 6555, 660, 135)};

    // ---- wide area, options (lucky_number.cpp, web_panels.cpp)
    forms::SSCheck Check3{*this, {.name = "Check3", .caption = "Auto-Scroll", .left = 5198, .top = 2370, .width = 1245,
        .height = 285, .font = {"Arial", 8.25, true}}};
    forms::SSOption Option3{*this, {.name = "Option3", .caption = "128-bit Encryption", .left = 4905, .top = 2745,
        .width = 1785, .height = 240, .font = {"Arial", 8.25, true}, .value = 1}};
    forms::SSOption Option4{*this, {.name = "Option4", .caption = "256-bit Encryption", .left = 4905, .top = 3045,
        .width = 1785, .height = 240, .font = {"Arial", 8.25, true}, .value = 0}};
    forms::SSCommand Command8{*this, {.name = "Command8", .caption = "Advanced Preferences", .left = 5182, .top = 3405,
        .width = 1230, .height = 435, .font = {"Arial", 8.25, true}}};
    forms::SSCheck Check4{*this, {.name = "Check4", .caption = "Use Kelv ", .left = 5250, .top = 3900, .width = 1080,
        .height = 285, .font = {"Arial", 8.25, true}}};
    forms::ProgressBar ProgressBar1{*this, {.name = "ProgressBar1", .left = 4868, .top = 4230, .width = 1845, .height = 165,
        .value = 0, .min = 0, .max = 100}};

    // ---- dividers
    forms::Line Line1{*this, {.name = "Line1", .left = 4695, .top = -60, .foreColor = 0x00808080, .x2 = 4695, .y2 = 5315,
        .lineWidth = 2}};
    forms::Line Line2{*this, {.name = "Line2", .left = 4680, .top = 120, .foreColor = 0x00FFFFFF, .x2 = 4680, .y2 = 5300,
        .lineWidth = 1}};

    // ---- below the full height and outside the window: never seen (keeping.cpp, sounds.cpp)
    forms::TextBox Text1{*this, {.name = "Text1", .left = 165, .top = 4575, .width = 4515, .height = 225,
        .foreColor = 0x00000080, .backColor = 0x00C0E0FF, .alignment = forms::Align::Center, .locked = true}};
    forms::CommandButton Command6{*this, {.name = "Command6", .caption = "<< Clear Text", .left = 4860, .top = 4530,
        .width = 1140, .height = 240}};
    forms::CommandButton Command7{*this, {.name = "Command7", .caption = "Exit", .left = 6000, .top = 4650, .width = 540,
        .height = 255, .isCancel = true}};
    forms::CommandButton Command3{*this, {.name = "Command3", .left = 10830, .top = 3555, .width = 165, .height = 150}};

    // ---- timers
    forms::Timer Timer1{*this, {.name = "Timer1", .enabled = true, .interval = 150}};
    forms::Timer Timer2{*this, {.name = "Timer2", .enabled = true, .interval = 100}};
    forms::Timer Timer3{*this, {.name = "Timer3", .enabled = false, .interval = 40}};
    forms::Timer Timer4{*this, {.name = "Timer4", .enabled = false, .interval = 40}};
    forms::Timer Timer5{*this, {.name = "Timer5", .enabled = false, .interval = 50}};
    forms::Timer Timer6{*this, {.name = "Timer6", .enabled = true, .interval = 220}};
    forms::Timer Timer7{*this, {.name = "Timer7", .enabled = false, .interval = 50}};
    forms::Timer Timer8{*this, {.name = "Timer8", .enabled = false, .interval = 50}};
    forms::Timer Timer9{*this, {.name = "Timer9", .enabled = false, .interval = 50}};

    // ---- public members: the window's interface to the others
    std::int16_t i = 0;           // tick count of the hold timer
    std::optional<bool> Music;    // empty until the music button is first used
    void Genwrite();
    void Command1_Click();
    void Command12_Click();
    void Command13_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void sndPlaySound(const std::string& path);
    void Timer5_Timer();

    // ---- rules for all surfaces (form1.cpp)
    void ClearIconBorder();
    void HelpLine(const std::string& text);
    void ProgramMenu(forms::MenuItem* defaultItem = nullptr);  // the Program popup at the pointer
    void BodyDrag();                                            // drags the window while "&Easy Move" is checked
    // The music icon: which picture it shows, and giving it the music-off picture.
    bool MusicIconOn();
    bool MusicIconOff();
    void ShowMusicOff();
    // The hover sound of the window's 3-D buttons; soundFirst for the two that play before the icon.
    void HoverSound(bool soundFirst = false);
    bool MusicIsOn() const { return Music.value_or(false); }
    std::string File(const std::string& name);  // a file in the program folder

private:
    forms::Design numberBox(const char* name, const char* letter, forms::Twips left, forms::Color fore = 0x000000C6,
                            forms::Color back = 0x00BBE0FB);
    static forms::Design floatingBox(const char* name, const char* text, forms::Twips left);
    static forms::Design bar(const char* name, forms::Twips left, forms::Twips top, forms::Twips width);

    // Each area file assigns the events of its controls to its handlers.
    void wireWindow();
    void wireGenerator();
    void wireNumberBoxes();
    void wireKeeping();
    void wireFloatingIntegers();
    void wireLuckyNumber();
    void wireTitleBar();
    void wireSounds();
    void wireWebPanels();

    // ---- form1.cpp
    void Form_Load();
    void Form_Click();
    void Form_GotFocus();
    void Form_LostFocus();
    void Form_KeyPress(int& keyAscii);
    void Form_MouseDown(int button);
    void Form_MouseMove();
    void Form_Unload();
    void Form_QueryUnload();
    void StatusBar1_MouseDown(int button);
    void StatusBar1_Click();

    // ---- number_boxes.cpp: handlers declared by that file's author below this line
    void Command1_MouseDown(int button);
    void Command1_MouseUp();
    void Command1_MouseMove();
    void Command1_MouseEnter();
    void Frame1_Click();
    void Frame1_MouseDown(int button);
    void Frame1_MouseEnter();
    void Frame1_MouseMove();
    // The seven number boxes share one set of handlers.
    void NumberBox_Click();
    void NumberBox_MouseDown(int button);
    void NumberBox_MouseMove();
    void Timer6_Timer();
    void Label18_DragDrop(forms::Control& source);
    void Label19_DragDrop(forms::Control& source);
    // The two "777 " panels share the rest of their handlers.
    void Panel777_Click();
    void Panel777_MouseDown(int button);
    void Panel777_MouseEnter(forms::SSPanel& panel);
    void Panel777_MouseLeave(forms::SSPanel& panel);
    void Panel777_MouseMove();
    bool NoSetYet();                  // no set while the caption of Label2 is empty
    void SwitchIdleLetters();
    std::int16_t SpellCounter = 0;    // kept from one tick of Timer6 to the next, never reset
    // (end number_boxes.cpp)

    // ---- keeping.cpp
    std::string NumberLine();
    void Command12_MouseDown();
    void Command12_MouseMove();
    void Command12_MouseEnter();
    void Command13_MouseDown();
    void Command13_MouseMove();
    void Command13_MouseEnter();
    void Command2_MouseDown();
    void Command2_MouseMove();
    void Command2_MouseEnter();
    void Command14_Click();
    void Command14_MouseDown();
    void Command14_MouseEnter();
    void Check1_Click();
    void Check1_MouseDown();
    void Check1_MouseMove();
    void Check5_Click();
    void Check5_MouseDown();
    void Check5_MouseMove();
    void Text1_Click();
    void Command6_Click();
    // (end keeping.cpp)

    // ---- floating_integers.cpp
    void Timer1_Timer();
    void Timer2_Timer();
    void Command4_Click();
    void Command4_MouseDown();
    void Command4_MouseMove();
    void Command4_MouseEnter();
    void UpDown1_Change();
    void UpDown1_MouseMove();
    void UpDown2_Change();
    void UpDown2_MouseMove();
    void Text2_Click();
    void Text2_MouseDown();
    void Text2_MouseMove();
    void Text3_Click();
    void Text3_MouseDown();
    void Text3_MouseMove();
    // Kept for the window's whole life: stopping the floating integers does not reset them.
    std::int16_t FloatCounter1 = 0;
    std::int16_t FloatCounter2 = 0;
    // (end floating_integers.cpp)

    // ---- lucky_number.cpp
    void HScroll1_Change();
    void HScroll1_Scroll();
    void Timer3_Timer();
    void Label3_Click();
    void Label3_MouseDown(int button);
    void Label3_MouseMove();
    void Check2_Click();
    void Check2_MouseDown();
    void Check2_MouseMove();
    void VScroll1_Change();
    void VScroll1_Scroll();
    void Timer4_Timer();
    void Label22_Click();
    void Label22_MouseDown(int button);
    void Number_Click();
    void Number_MouseDown(int button);
    void Check3_Click();
    void Check3_MouseDown();
    void Check3_MouseMove();
    void Option3_Click();
    void Option3_MouseDown();
    void Option3_MouseMove();
    void Option4_Click();
    void Option4_MouseDown();
    void Option4_MouseMove();
    void VScroll2_Change();
    void VScroll2_Scroll();
    void VScroll3_Change();
    void VScroll3_Scroll();
    void Label23_Click();
    void Label23_MouseDown(int button);
    void Label24_Click();
    void Label24_MouseDown(int button);
    void Check4_Click();
    void Check4_MouseDown();
    void Check4_MouseMove();
    void Timer9_Timer();
    void ProgressBar1_MouseDown(int button);
    void ProgressBar1_MouseMove();
    // The panels that open the Program menu on a right press and drag the window otherwise.
    void ValuePanelPress(int button, bool drags);
    // The next values the timers put in; kept for the window's whole life, never reset by a stop.
    std::int16_t LuckyCounter = 0;
    std::int16_t CountingCounter = 0;
    std::int16_t ProgressCounter = 0;
    // (end lucky_number.cpp)

    // ---- title_bar.cpp
    void Label1_Click();
    void Label1_DblClick();
    void Label1_MouseDown(int button);
    void Label1_MouseMove();
    void Image1_DblClick();
    void Image1_MouseDown();
    void Image1_MouseUp();
    void Image1_MouseMove();
    void Label27_Click();
    void Label27_MouseDown(int button);
    void Label27_MouseEnter();
    void Label26_Click();
    void Label26_MouseDown(int button);
    void Label26_MouseEnter();
    void Label20_Click();
    void Label20_MouseDown(int button);
    void Label20_MouseEnter();
    void Label17_Click();
    void Label17_MouseDown(int button);
    void Label17_MouseEnter();
    void Command5_MouseDown();
    void Command5_MouseMove();
    void Command5_MouseEnter();
    void Timer7_Timer();
    void Timer8_Timer();
    // (end title_bar.cpp)

    // ---- sounds.cpp
    void SSCommand1_Click();
    void SSCommand1_MouseDown(int button);
    void SSCommand1_MouseEnter();
    // (end sounds.cpp)

    // ---- web_panels.cpp
    void Label21_Click();
    void Label21_MouseDown(int button);
    void Label21_MouseUp();
    void Text4_Click();
    void Text4_MouseDown();
    void Text4_MouseUp();
    void Text4_MouseEnter();
    void Command8_Click();
    void Command8_MouseDown();
    void Command8_MouseMove();
    void Command8_MouseEnter();
    void Command9_Click();
    void Command9_MouseDown();
    void Command9_MouseMove();
    void Command9_MouseEnter();
    // (end web_panels.cpp)

    Pickory& app_;
};

}  // namespace pickory
