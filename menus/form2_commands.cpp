// The commands of the menu items. Most hand over to the main window's public procedures; the
// others move or roll the main window, show information boxes, open the maker's site, hide the
// program behind the restore icon and bring it back, or end the program.
#include <cmath>
#include <string>

#include "app/pickory.h"
#include "common/OnTop1.h"
#include "common/PLYWAV32.h"
#include "common/WebSite.h"
#include "main_window/form1.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "menus/form5.h"
#include "startup/frmsplash.h"

namespace pickory {

using namespace forms;

namespace {

// "Align to Bottom" leaves this much between the window's bottom edge and the screen's.
constexpr Twips kBottomMargin = 415;

// The about boxes, in the order they are shown.
struct InfoBox {
    const char* text;
    const char* title;
};
const InfoBox kAboutBoxes[] = {
    {"Pickory, Designed and written by Dorrin Velk, Its purpose is to generate winning lottery numbers, it can "
     "generate up to 7 numbers at a time.  HELP: The 2 scrolling numbers at the lower left corner are called floating "
     "integers, thus providing a wider range of random integers for the program and can generate with up to 30% more "
     "accuracy than before.  The scroll bar asking for your lucky number is also used for more accurate generation.  "
     "Then Auto-Scroll Lucky Number Option can be enabled and will automatically scroll the lucky numbers from 1-90 "
     "allowing an even more accurate generation.  You can click the button to generate new numbers or you can just "
     "drag the 7's onto each other to generate.  Clicking the Gather Numbers button will capture the currently "
     "generated numbers into the Number DataBase, and you can view them by clicking the List Current Lottery Numbers "
     "Button."
     "The 128 and 256 bit encryptions are used for higher levels of generation.",
     "About Picko"},
    {"Clicking on the Preferences Button will Display an options menu allowing the user to change several options.  "
     "Using the New Kelv Technology Will Allow Triple the Amount of Floating and Counting Integers Currently Active "
     "Instead of Double With the Quib Technology Before, Thus Increasing Accuracy.  This Version Also Has a Nifty Menu, "
     "To Access It, Right-Click Anywhere in the Program.  This Version has a new Hide option which allows the user to "
     "store the program in a mini icon while not in use.  This version also includes an Align Option, which allows you "
     "to customize the location of the window.  This Version Includes a Copy to Clipboard option which lets you copy "
     "the current numbers to the clipboard.  Includes also a Save to File button which lets you save the current "
     "numbers to a file.  The Auto-Save Option is used to Automatically Do this as your Generate.",
     "About Picko Continued..."},
    {"The Generate xx Option is used to generate a specified number of tickets.  This option is best utilized if it is "
     "used with the Auto-Gather Numbers option.  Version 4.2 adds about over 30 different improvements thoughout the "
     "program.  The biggest change as you will notice is that the range of numbers has decreased from 1-99 down to "
     "1-54.  This is the standard range of numbers used in N.Y.  It can also be compatible with non-NY lottos.  A new "
     "Easy-Move feature has been added.  With this feature, you can drag Pickory to anywhere you like on the screen.  "
     "Many new improvements have been made, I think you will notice them as you use this program.",
     "About Picko Continued..."},
};

// Half of a difference of twips: rounded to whole twips first (a half to the even neighbour),
// then halved with the remainder dropped toward zero, so -101 gives -50.
Twips Halved(double difference) { return static_cast<Twips>(std::nearbyint(difference)) / 2; }

}  // namespace

void Form2::wireCommands() {
    Generate.Click = [this] { app_.form1().Command1_Click(); };
    Generate2.Click = [this] { app_.form1().Command1_Click(); };
    CopyNum.Click = [this] { app_.form1().Command13_Click(); };
    SaveNum.Click = [this] { SaveNum_Click(); };
    Options.Click = [this] { Options_Click(); };
    Bigger.Click = [this] { app_.form1().Command5_Click(); };
    Website.Click = [this] { Website_Click(); };
    Exit.Click = [this] { Exit_Click(); };
    Intro.Click = [this] { Intro_Click(); };
    HideMe.Click = [this] { HideMe_Click(); };
    Refresh.Click = [this] { Refresh_Click(); };
    Roll.Click = [this] { Roll_Click(); };
    About.Click = [this] { About_Click(); };
    Top.Click = [this] { Top_Click(); };
    Bottom.Click = [this] { Bottom_Click(); };
    Left.Click = [this] { Left_Click(); };
    Right.Click = [this] { Right_Click(); };
    Center.Click = [this] { Center_Click(); };
    ShowMe.Click = [this] { ShowMe_Click(); };
    End.Click = [this] { End_Click(); };
}

// The set is kept by the main window's own "Save Current Numbers to File", so the results file
// is written one way only. A file step that fails ends the command quietly.
void Form2::SaveNum_Click() {
    Form1& main = app_.form1();
    main.ClearIconBorder();
    main.show();
    if (main.Label2.caption().empty()) return;
    try {
        main.Command12_Click();
    } catch (const Error&) {
        main.ClearIconBorder();
        main.show();
    }
}

// Unlike the main window's own "Advanced Preferences", this leaves the main window on top.
void Form2::Options_Click() {
    Form1& main = app_.form1();
    main.setEnabled(false);
    main.ClearIconBorder();
    show();
}

void Form2::Website_Click() {
    Form1& main = app_.form1();
    main.ClearIconBorder();
    main.show();
    OpenWebSite(main);
}

void Form2::Exit_Click() { app_.form1().Command3_Click(); }

// The title panel's double-click shows the same box but decides the sound by Music; this
// command decides by the music icon.
void Form2::Intro_Click() {
    Form1& main = app_.form1();
    SetNotOnTop(main);
    if (main.MusicIconOff()) PlayWave(app_, main.File("theme.wav"));
    main.ClearIconBorder();
    app_.msgBox("", vbInformation, "About the Author");
    main.ClearIconBorder();
    SetOnTop(main);
}

// The same windows as the main window's "H". Hiding a window that is not loaded (the splash,
// closed at the end of the start-up) loads it hidden, which shows nothing.
void Form2::HideMe_Click() {
    Form1& main = app_.form1();
    main.hide();
    app_.form5().show();
    hide();
    app_.form4().hide();
    app_.splash().hide();
    main.ClearIconBorder();
}

// Unlike the title button "!", the window keeps whatever height it has.
void Form2::Refresh_Click() {
    Form1& main = app_.form1();
    main.ClearIconBorder();
    main.show();
    main.hide();
    main.show();
    main.refresh();
    main.ClearIconBorder();
    main.show();
}

// The height changes in one step once the sound has played to its end, music or not; rolled up,
// the title button reads "_", where the animated roll leaves "-".
void Form2::Roll_Click() {
    Form1& main = app_.form1();
    main.ClearIconBorder();
    if (main.height() == Form1::FullHeight) {
        main.sndPlaySound(main.File("small.wav"));
        main.setHeight(Form1::RolledHeight);
        main.Label20.setCaption("_");
    } else {
        main.Command1.setDefault(true);
        main.sndPlaySound(main.File("big.wav"));
        main.setHeight(Form1::FullHeight);
        main.Label20.setCaption("^");
    }
    main.ClearIconBorder();
}

// The main window stays in the topmost band while the boxes are shown.
void Form2::About_Click() {
    Form1& main = app_.form1();
    main.ClearIconBorder();
    main.show();
    for (const InfoBox& box : kAboutBoxes) app_.msgBox(box.text, vbInformation, box.title);
    main.ClearIconBorder();
    main.show();
}

// ---- placements: nothing keeps the window on the screen

void Form2::Top_Click() {
    Form1& main = app_.form1();
    main.setTop(0);
    main.ClearIconBorder();
}

void Form2::Bottom_Click() {
    Form1& main = app_.form1();
    main.setTop(app_.screenHeight() - main.height() - kBottomMargin);
    main.ClearIconBorder();
}

void Form2::Left_Click() {
    Form1& main = app_.form1();
    main.setLeft(0);
    main.ClearIconBorder();
}

void Form2::Right_Click() {
    Form1& main = app_.form1();
    main.setLeft(app_.screenWidth() - main.width());
    main.ClearIconBorder();
}

void Form2::Center_Click() {
    Form1& main = app_.form1();
    main.show();
    main.ClearIconBorder();
    main.move(Halved(app_.screenWidth() - main.width()), Halved(app_.screenHeight() - main.height()));
}

// The restore icon's idle sound goes on; only its double-click stops it.
void Form2::ShowMe_Click() {
    Form1& main = app_.form1();
    main.ClearIconBorder();
    main.show();
    app_.form5().hide();
    main.show();
}

// Unlike the main window's exit prompt, this one neither stops nor plays a sound.
void Form2::End_Click() {
    if (app_.msgBox("Are You Sure You Want to Exit?", vbQuestion | vbYesNo, "Exit?") == vbYes) app_.end();
}

}  // namespace pickory
