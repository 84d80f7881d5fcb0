// The menu commands: the placements, "Roll Up/Down", "&Refresh", the about and author boxes,
// "Save Current Numbers", "Corvane On the Web", "Advanced Preferences", hiding behind the restore
// icon and coming back, and the restore icon's "E&xit".
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/WebSite.h"
#include "tests/support/fixture.h"
#include "tests/support/watched_platform.h"

namespace {

using headless::click;
using testing_support::kResultsHeader;
using testing_support::PickoryTest;

using testing_support::WatchedPlatform;

// Runs each menu command against a freshly started program whose platform records what the program
// does: boxes, opened addresses, repaints and sounds. A test puts the windows into a known state,
// picks an item through choose(), then checks the windows and the records. Both live as long as
// one test, so commands chosen one after another in a test build on each other's state.
class MenuCommandsTest : public PickoryTest {
protected:
    // The base set-up runs first and app is assigned after it, so the tests drive the program
    // built on watched and not one on the fixture's own platform. Clearing the sound record after
    // start() means a test sees only what it caused itself.
    void SetUp() override {
        PickoryTest::SetUp();
        app = newProgram(watched, folder);
        app->start();
        watched.soundService.clear();
    }
    // The item chosen from the main window's Program menu, opened by a right press on its background.
    void choose(const std::string& item) {
        // A missing item fails here under its name. ASSERT_NE leaves only this helper, so the
        // calling test carries on and its later checks may fail as well.
        ASSERT_NE(headless::findItem(form2().Program, item), nullptr) << item;
        // The choice has to be set before the press, because the menu opens and is answered while
        // the mouse event is being handled.
        watched.choose(item);
        form1().userMouseDown(forms::vbRightButton);
    }
    // Gives Image1 a border in advance, so that a later check for border style 0 shows that the
    // command took it off. Without this step the check could pass on a command that never touches
    // the border.
    void withBorder() { event([&] { form1().Image1.setBorderStyle(1); }); }
    // The names in the order played since the last clear, so comparing the whole list also catches
    // an extra or a missing sound.
    std::vector<std::string> sounds() const { return watched.soundService.names(); }

    WatchedPlatform watched;
};

// ---- placements

struct PlacementCase {
    // Names the case in the test output through PrintTo.
    const char* why;
    const char* item;
    forms::Twips width, height;    // the main window's size when the command runs
    forms::Twips screenW, screenH;
    // A value of 1000 or 2000 here means that the command must leave that coordinate alone.
    forms::Twips left, top;        // where the window stands afterwards; it starts at 1000, 2000
};

// GoogleTest finds this overload by the argument's type and prints the text instead of the raw
// bytes of the struct.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.why; }

class PlacementTest : public MenuCommandsTest, public ::testing::WithParamInterface<PlacementCase> {};

// Top and Left give 0, Right gives screen width less window width, and Bottom leaves a further 415
// twips free: 11520 - 4500 - 415 = 6605. Nothing is clamped, so a window of 6825 on a screen of
// 6000 lands at -825. Center halves the difference and drops the fraction toward zero: 101 gives
// 50, -101 gives -50, and (15360 - 6825) / 2 = 4267.5 gives 4267.
TEST_P(PlacementTest, MovesOnlyTheNamedCoordinateAndKeepsTheSize) {
    const PlacementCase& c = GetParam();
    // The screen size must be in place before the command runs, since the expected right, bottom
    // and center positions follow from it.
    watched.screenW = c.screenW;
    watched.screenH = c.screenH;
    event([&] { form1().move(1000, 2000, c.width, c.height); });
    withBorder();
    choose(c.item);
    EXPECT_EQ(form1().left(), c.left);
    EXPECT_EQ(form1().top(), c.top);
    EXPECT_EQ(form1().width(), c.width);
    EXPECT_EQ(form1().height(), c.height);
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
}

// 15360 x 11520 twips is a screen of 1024 x 768 pixels.
INSTANTIATE_TEST_SUITE_P(
    Orientation, PlacementTest,
    ::testing::Values(
        PlacementCase{"top, narrow", "Top", 4680, 4500, 15360, 11520, 1000, 0},
        PlacementCase{"top, rolled up", "Top", 4680, 315, 15360, 11520, 1000, 0},
        PlacementCase{"bottom, narrow", "Bottom", 4680, 4500, 15360, 11520, 1000, 11520 - 4500 - 415},
        PlacementCase{"bottom, rolled up", "Bottom", 4680, 315, 15360, 11520, 1000, 11520 - 315 - 415},
        PlacementCase{"bottom, larger than the screen", "Bottom", 4680, 4500, 3000, 3000, 1000, 3000 - 4500 - 415},
        PlacementCase{"left, wide and rolled up", "Left", 6825, 315, 15360, 11520, 0, 2000},
        PlacementCase{"right, narrow", "Right", 4680, 4500, 15360, 11520, 15360 - 4680, 2000},
        PlacementCase{"right, wide", "Right", 6825, 4500, 15360, 11520, 15360 - 6825, 2000},
        PlacementCase{"right, larger than the screen", "Right", 6825, 4500, 6000, 11520, -825, 2000},
        PlacementCase{"center, even differences", "Center", 4680, 4500, 15360, 11520, 5340, 3510},
        PlacementCase{"center, differences of 101", "Center", 4680, 4500, 4781, 4601, 50, 50},
        PlacementCase{"center, differences of -101", "Center", 4680, 4500, 4579, 4399, -50, -50},
        PlacementCase{"center, wide and rolled up", "Center", 6825, 315, 15360, 11520, 4267, 5602}));

// The placement cases all start with a visible window, so this one hides it first.
TEST_F(MenuCommandsTest, CenterShowsTheMainWindowFirst) {
    event([&] { form1().hide(); });
    choose("Center");
    EXPECT_TRUE(form1().visible());
}

// ---- "Roll Up/Down"

struct RollCase {
    // Height before the command; together with the height afterwards it tells which way the window
    // rolled.
    forms::Twips from;
    const char* sound;
    forms::Twips to;
    // What Label20 shows afterwards: "_" when rolled up, "^" when rolled down.
    const char* caption;
};

void PrintTo(const RollCase& c, std::ostream* os) { *os << "from " << c.from; }

class RollTest : public MenuCommandsTest, public ::testing::WithParamInterface<RollCase> {};

// From 4500 the window goes to 315 with small.wav; from 315 it goes to 4500 with big.wav. The
// height 2000 is neither end position and rolls down to 4500, so an in-between height is not
// treated as open.
TEST_P(RollTest, RollsInOneStepOnceTheSoundHasEnded) {
    const RollCase& c = GetParam();
    event([&] { form1().setHeight(c.from); });
    withBorder();
    std::vector<forms::Twips> heightAtSound;
    // The hook notes the height just before a sound plays. Comparing the list with the single
    // starting height proves that nothing had moved by then and that the hook ran once.
    watched.beforeSound = [&](const std::string&) { heightAtSound.push_back(form1().height()); };
    choose("Roll");
    EXPECT_EQ(form1().height(), c.to);
    EXPECT_EQ(form1().Label20.caption(), c.caption);
    // Must stop the test on failure, because the next lines index the first call.
    ASSERT_EQ(watched.soundService.calls.size(), 1u);
    EXPECT_EQ(sounds()[0], c.sound);
    EXPECT_TRUE(watched.soundService.calls[0].toEnd) << "played to its end";
    EXPECT_EQ(heightAtSound, std::vector<forms::Twips>{c.from}) << "the height changes after the sound";
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
    // Neither timer may be left running, or it could go on changing the window after the command
    // has returned.
    EXPECT_FALSE(form1().Timer7.enabled());
    EXPECT_FALSE(form1().Timer8.enabled());
}

INSTANTIATE_TEST_SUITE_P(Heights, RollTest,
                         ::testing::Values(RollCase{4500, "small.wav", 315, "_"}, RollCase{315, "big.wav", 4500, "^"},
                                           RollCase{2000, "big.wav", 4500, "^"}));

// The window starts open, so the three rolls go up, down, up. The default button is empty until
// the roll down sets it to Command1, and the last roll up must not take it away again.
TEST_F(MenuCommandsTest, RollPlaysWithTheMusicOnAndMakesGenerateTheDefaultFromTheFirstRollDown) {
    click(form1().SSCommand1);
    ASSERT_TRUE(form1().MusicIsOn());
    ASSERT_EQ(form1().defaultButton(), nullptr);
    // Drops what the click on the music button played, so the list below holds the rolls alone.
    watched.soundService.clear();
    choose("Roll");
    EXPECT_EQ(form1().defaultButton(), nullptr) << "rolling up changes no default";
    choose("Roll");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"small.wav", "big.wav"}));
    EXPECT_EQ(form1().defaultButton(), &form1().Command1);
    choose("Roll");
    EXPECT_EQ(form1().defaultButton(), &form1().Command1) << "and stays so";
}

// With the file removed the sound step fails, yet the height must still change: the roll may wait
// for the sound but must not depend on it.
TEST_F(MenuCommandsTest, RollRollsEvenWhenTheSoundCannotBePlayed) {
    std::filesystem::remove(folder / "small.wav");
    choose("Roll");
    EXPECT_EQ(form1().height(), 315);
}

// ---- "&Refresh"

TEST_F(MenuCommandsTest, RefreshRepaintsAndKeepsAnyHeight) {
    // 2000 lies between the rolled-up 315 and the open 4500, so a snap to either would show.
    event([&] { form1().setHeight(2000); });
    withBorder();
    // Repaints may already have been counted during start-up and the steps above, so the test
    // compares with this count instead of expecting a fixed number.
    const int before = watched.refreshes;
    choose("Refresh");
    EXPECT_EQ(form1().height(), 2000) << "unlike the title button, no snap";
    EXPECT_TRUE(form1().visible());
    EXPECT_GT(watched.refreshes, before);
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
}

// ---- about and author boxes

// The three texts as the user reads them, sentences two blanks apart; the first runs into its
// last sentence without a blank.
struct AboutBox {
    const char* text;
    const char* title;
};
// In the order the boxes appear. Texts and titles are compared character for character, so a
// change of wording, spacing or spelling in the program has to be made here too. The compiler
// joins neighbouring literals without adding a blank, so each blank between two pieces must stand
// inside the quotes.
const AboutBox kAbout[] = {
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

TEST_F(MenuCommandsTest, AboutShowsThreeBoxesWithTheirTextsAndTitles) {
    withBorder();
    choose("About");
    // Stops the test if the number differs, since the loop below indexes three boxes.
    ASSERT_EQ(watched.boxes.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(watched.boxes[k].text, kAbout[k].text);
        EXPECT_EQ(watched.boxes[k].title, kAbout[k].title);
        EXPECT_EQ(watched.boxes[k].style, forms::vbInformation);
    }
    // Pins the join without a blank on its own, so that tidying both the table and the program's
    // text would still fail here.
    EXPECT_NE(watched.boxes[0].text.find("Numbers Button.The 128"), std::string::npos);
    EXPECT_TRUE(form1().topmost()) << "the main window stays on top";
    EXPECT_TRUE(form1().visible());
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
}

struct IntroCase {
    const char* why;
    bool musicOn;   // the music button was used to start the music
    bool iconOff;   // the icon shows music off when the command runs
    // Whether theme.wav is expected to play.
    bool theme;
};

void PrintTo(const IntroCase& c, std::ostream* os) { *os << c.why; }

class IntroTest : public MenuCommandsTest, public ::testing::WithParamInterface<IntroCase> {};

// The third case separates the two possible causes: the music was started, but the icon shows it
// off, and the theme plays. The command therefore goes by the icon and not by whether music was
// started.
TEST_P(IntroTest, DecidesTheSoundByTheMusicIcon) {
    const IntroCase& c = GetParam();
    event([&] { (void)form2().visible(); });  // loaded before the music starts, as after any earlier menu
    if (c.musicOn) click(form1().SSCommand1);
    // Has to follow the click, which would otherwise set the icon to on again.
    if (c.iconOff) event([&] { form1().ShowMusicOff(); });
    watched.soundService.clear();
    // Starts as true so that the check below fails if the box never appears and the callback never
    // runs.
    bool onTopWhileShown = true;
    watched.answerBox(forms::vbOK, [&](const headless::BoxCall&) { onTopWhileShown = form1().topmost(); });
    choose("Intro");
    ASSERT_EQ(watched.boxes.size(), 1u);
    EXPECT_EQ(watched.boxes[0].text, "");
    EXPECT_EQ(watched.boxes[0].title, "About the Author");
    EXPECT_EQ(watched.boxes[0].style, forms::vbInformation);
    EXPECT_EQ(sounds(), c.theme ? std::vector<std::string>{"theme.wav"} : std::vector<std::string>{});
    EXPECT_FALSE(onTopWhileShown) << "the author box is bracketed";
    EXPECT_TRUE(form1().topmost());
}

INSTANTIATE_TEST_SUITE_P(Icon, IntroTest,
                         ::testing::Values(IntroCase{"music never started", false, true, true},
                                           IntroCase{"music on", true, false, false},
                                           IntroCase{"music on, icon set off by another window", true, true, true}));

// ---- "Save Current Numbers"

TEST_F(MenuCommandsTest, SaveBeforeAnySetWritesNothing) {
    event([&] { form1().hide(); });
    choose("SaveNum");
    EXPECT_FALSE(exists("Results.txt"));
    EXPECT_TRUE(watched.boxes.empty());
    EXPECT_TRUE(form1().visible());
}

TEST_F(MenuCommandsTest, SaveKeepsTheSetByTheMainWindowsSteps) {
    // With the automatic boxes ticked, the click on Command1 would already keep the set, and the
    // file would hold a line that the menu command did not write.
    event([&] {
        form1().Check5.setValue(0);
        form1().Check1.setValue(0);
    });
    click(form1().Command1);
    const std::string first = numbers();
    withBorder();
    choose("SaveNum");
    EXPECT_EQ(readFile("Results.txt"), kResultsHeader + first + "\r\n");
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
    // Saving the same set again appends a second copy: duplicates are kept, and the header is not
    // repeated.
    choose("SaveNum");
    EXPECT_EQ(readFile("Results.txt"), kResultsHeader + first + "\r\n" + first + "\r\n");
}

// Four lines come from three routes: the auto-save, the menu item and the save button each write
// the first set, then the next auto-save writes the second. One header at the top shows that they
// share the file and append to it.
TEST_F(MenuCommandsTest, SaveMixesWithTheSaveButtonAndAnAutoSave) {
    click(form1().Command1);  // auto-save: creates the file
    const std::string first = numbers();
    choose("SaveNum");
    click(form1().Command12);
    click(form1().Command1);
    const std::string second = numbers();
    EXPECT_EQ(readFile("Results.txt"),
              kResultsHeader + first + "\r\n" + first + "\r\n" + first + "\r\n" + second + "\r\n");
}

TEST_F(MenuCommandsTest, SaveThatCannotWriteEndsQuietly) {
    // Check5 is the auto-save; left on, Command1 would create Results.txt as a file and the
    // directory could not take its name.
    event([&] { form1().Check5.setValue(0); });
    click(form1().Command1);
    // A directory under the results file's name makes opening it for writing fail.
    std::filesystem::create_directory(folder / "Results.txt");
    withBorder();
    event([&] { form1().hide(); });
    choose("SaveNum");
    EXPECT_TRUE(watched.boxes.empty()) << "no message";
    EXPECT_TRUE(form1().visible());
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
    // Once the obstacle is gone the same set saves normally. A header and one line show that the
    // failed attempt neither lost the set nor left anything to be written later.
    std::filesystem::remove(folder / "Results.txt");
    choose("SaveNum");
    EXPECT_EQ(readFile("Results.txt"), kResultsHeader + numbers() + "\r\n") << "no file was left open";
}

// ---- the web site and the options dialog

TEST_F(MenuCommandsTest, WebsiteShowsTheMainWindowAndOpensTheAddress) {
    event([&] { form1().hide(); });
    withBorder();
    choose("Website");
    EXPECT_TRUE(form1().visible());
    // Compared with WebAddress() itself, so a changed address needs no edit here. The one-element
    // list also proves that it was opened once.
    EXPECT_EQ(watched.urls, std::vector<std::string>{pickory::WebAddress()});
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
}

// The dialog disables the main window while it is open, and Command3 closes it and enables the
// main window again. Staying topmost is checked while the dialog is still up.
TEST_F(MenuCommandsTest, AdvancedPreferencesLeavesTheMainWindowOnTop) {
    withBorder();
    choose("Options");
    EXPECT_TRUE(form2().visible());
    EXPECT_FALSE(form1().enabled());
    EXPECT_TRUE(form1().topmost()) << "unlike the main window's own button";
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
    click(form2().Command3);
    EXPECT_TRUE(form1().enabled());
    EXPECT_FALSE(form2().visible());
}

// 6825 is the width that the placement and roll-up cases call wide; the caption turns into the
// offer to go back.
TEST_F(MenuCommandsTest, MoreOptionsSwitchesTheLayout) {
    choose("Bigger");
    EXPECT_EQ(form1().width(), 6825);
    EXPECT_EQ(form2().Bigger.caption(), "<< Less Options");
}

// ---- hiding and coming back

TEST_F(MenuCommandsTest, HideThenShowBringsTheMainWindowBackAndTheIdleLoopGoesOn) {
    choose("HideMe");
    EXPECT_FALSE(form1().visible());
    EXPECT_TRUE(form5().visible());
    EXPECT_FALSE(form2().visible());
    EXPECT_EQ(watched.soundService.looping, path("idle.wav"));
    // Set directly on the platform, because the choose() helper would press on the main window,
    // which is hidden; this menu opens from the icon on form5.
    watched.choose("ShowMe");
    form5().Image1.userMouseDown(forms::vbRightButton);
    EXPECT_TRUE(form1().visible());
    EXPECT_FALSE(form5().visible());
    EXPECT_EQ(watched.soundService.looping, path("idle.wav")) << "only the double-click stops it";
}

TEST_F(MenuCommandsTest, ExitFromTheRestoreIconAnsweredNoLeavesTheProgramHidden) {
    choose("HideMe");
    // Hiding starts the idle loop, so its record is dropped here to let the last check speak for
    // the exit question alone.
    watched.soundService.clear();
    // The answer and the menu choice are both set before the press, since the menu and the
    // question it leads to run inside that one mouse event.
    watched.answerBox(forms::vbNo);
    watched.choose("End");
    form5().Image1.userMouseDown(forms::vbRightButton);
    ASSERT_EQ(watched.boxes.size(), 1u);
    EXPECT_EQ(watched.boxes[0].text, "Are You Sure You Want to Exit?");
    EXPECT_EQ(watched.boxes[0].title, "Exit?");
    EXPECT_EQ(watched.boxes[0].style, forms::vbQuestion | forms::vbYesNo);
    EXPECT_FALSE(watched.ended);
    EXPECT_FALSE(form1().visible());
    EXPECT_TRUE(form5().visible());
    EXPECT_TRUE(sounds().empty()) << "neither stops nor plays a sound";
}

}  // namespace
