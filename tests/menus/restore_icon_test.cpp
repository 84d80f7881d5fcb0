// The restore icon: hiding the program behind it ("H" and "&Hide Me"), its idle loop on every
// showing, the double-click and the Hidden menu that bring the main window back, its drags,
// the exit from its menu, and the close request it ignores.
#include <string>
#include <vector>

#include "tests/support/fixture.h"

namespace {

using headless::click;
using headless::dblClick;
using headless::press;
using testing_support::PickoryTest;

// Every test begins with the program started, the main window showing and the icon loaded but
// hidden. Most then hide the main window themselves and look at what the icon does.
class RestoreIconTest : public PickoryTest {
protected:
    void SetUp() override {
        PickoryTest::SetUp();
        app->start();
    }
    void hideWithH() { click(form1().Label27); }
    // Checks the icon and the Music flag separately, because hiding the program drives them apart:
    // the icon goes off while the flag stays true.
    void musicPlaying() {
        click(form1().SSCommand1);
        ASSERT_TRUE(form1().MusicIconOn());
        ASSERT_EQ(form1().Music, std::optional<bool>(true));
    }
    std::string looping() const { return platform.soundService.looping; }
};

// ---- hiding, both ways

struct HideCase {
    const char* why;
    // Gets the platform as well as the window, since the menu way has to lodge its choice before
    // the press that opens the menu. The button way has no use for it.
    void (*hide)(headless::HeadlessPlatform&, pickory::Form1&);
};
// Rows print as what they are about in test listings.
void PrintTo(const HideCase& c, std::ostream* os) { *os << c.why; }

class HideTest : public RestoreIconTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(HideTest, OnlyTheRestoreIconShows) {
    musicPlaying();
    // Establishes that neither window is loaded yet, so the loads checked below must come from the
    // hiding.
    ASSERT_FALSE(form2().isLoaded());
    ASSERT_FALSE(form4().isLoaded());
    GetParam().hide(platform, form1());

    EXPECT_FALSE(form1().visible());
    EXPECT_TRUE(form5().visible());
    EXPECT_EQ(form5().left(), 200);
    EXPECT_EQ(form5().top(), 200);
    EXPECT_TRUE(form5().topmost());
    // Asked before visible(), because merely reading visible() can load a window and would make
    // this check pass by itself.
    EXPECT_TRUE(form2().isLoaded());
    EXPECT_FALSE(form2().visible());
    EXPECT_TRUE(form4().isLoaded());
    EXPECT_FALSE(form4().visible());

    EXPECT_EQ(looping(), path("idle.wav")) << "the idle loop replaces the music";
    EXPECT_EQ(platform.soundService.calls.back().flags, forms::SND_ASYNC | forms::SND_LOOP);
    EXPECT_TRUE(form1().MusicIconOff());
    EXPECT_EQ(form1().Music, std::optional<bool>(true)) << "Music is not changed";
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HideTest,
    ::testing::Values(HideCase{"the H button",
                               [](headless::HeadlessPlatform&, pickory::Form1& f) {
                                   click(f.Label27);
                               }},
                      HideCase{"Hide Me from the menu",
                               [](headless::HeadlessPlatform& p, pickory::Form1& f) {
                                   p.choose("HideMe");
                                   f.userMouseDown(forms::vbRightButton);
                               }}));

TEST_F(RestoreIconTest, HButtonMovesTheFocusToGenerate) {
    hideWithH();
    EXPECT_EQ(form1().activeControl(), &form1().Command1);
}

TEST_F(RestoreIconTest, EveryShowingStartsTheLoopAgain) {
    hideWithH();
    dblClick(form5().Image1);
    // Forgets the first showing and the stop that came with the double-click. What remains is the
    // single start made by the second showing.
    platform.soundService.clear();
    hideWithH();
    EXPECT_EQ(platform.soundService.names(), std::vector<std::string>{"idle.wav"});
    EXPECT_EQ(looping(), path("idle.wav"));
}

TEST_F(RestoreIconTest, AMissingIdleSoundGivesTheDefaultSound) {
    std::filesystem::remove(folder / "idle.wav");
    hideWithH();
    ASSERT_FALSE(platform.soundService.calls.empty());
    EXPECT_TRUE(platform.soundService.calls.back().defaultSound);
    // The missing file must not bring up a message either.
    EXPECT_TRUE(platform.boxes.empty());
}

// ---- coming back

TEST_F(RestoreIconTest, DoubleClickBringsTheMainWindowBackInSilence) {
    musicPlaying();
    hideWithH();
    dblClick(form5().Image1);
    EXPECT_TRUE(form1().visible());
    EXPECT_FALSE(form5().visible());
    EXPECT_EQ(platform.soundService.calls.back().path, app->path()) << "StopWave";
    EXPECT_EQ(looping(), "");
    EXPECT_TRUE(form1().MusicIconOff());
    // The flag survives hiding and return although nothing plays any more, so it cannot be read as
    // a sign that music is sounding.
    EXPECT_EQ(form1().Music, std::optional<bool>(true));
}

TEST_F(RestoreIconTest, RightPressOpensTheHiddenMenuThenDrags) {
    hideWithH();
    // Lodges a dismissal, so the menu closes without a command and the press goes on to its drag.
    platform.dismissMenu();
    press(form5().Image1, forms::vbRightButton);
    ASSERT_EQ(platform.popups.size(), 1u);
    EXPECT_EQ(platform.popups[0].owner, "Form5");
    EXPECT_EQ(platform.popups[0].menu, "Hidden");
    EXPECT_FALSE(platform.popups[0].at.has_value()) << "at the pointer";
    EXPECT_EQ(platform.popups[0].defaultItem, "ShowMe");
    EXPECT_EQ(platform.drags, std::vector<std::string>{"Form5"});
    EXPECT_TRUE(form5().visible()) << "a dismissed menu runs nothing";
    EXPECT_FALSE(form1().visible());
}

TEST_F(RestoreIconTest, ShowFromTheMenuKeepsTheIdleLoopAndTheDragFollows) {
    hideWithH();
    bool mainShownAtDrag = false;
    // The state is sampled at the moment the drag begins. Checked only after the press, it could
    // not tell whether the command ran before the drag or after it.
    platform.onDrag = [&](forms::Form&) { mainShownAtDrag = form1().state().visible; };
    platform.choose("ShowMe");
    press(form5().Image1, forms::vbRightButton);
    EXPECT_TRUE(form1().visible());
    EXPECT_FALSE(form5().visible());
    EXPECT_EQ(looping(), path("idle.wav")) << "\"&Show\" does not stop the loop";
    EXPECT_TRUE(mainShownAtDrag) << "the drag starts only after the menu's command has run";
}

TEST_F(RestoreIconTest, LeftPressesDragTheIconAndItShowsAgainWhereItWasLeft) {
    hideWithH();
    // Stands in for the user's hand: each drag leaves the icon at 3000, 4500. Hiding the program
    // again must show it there and not back at its first place of 200, 200.
    platform.onDrag = [](forms::Form& f) { f.move(3000, 4500); };
    press(form5().Image1);
    EXPECT_TRUE(platform.popups.empty());
    EXPECT_EQ(platform.drags, std::vector<std::string>{"Form5"});
    form5().userMouseDown(forms::vbRightButton);  // the strip beside the panel, any button
    EXPECT_EQ(platform.drags, (std::vector<std::string>{"Form5", "Form5"}));
    EXPECT_TRUE(platform.popups.empty());

    dblClick(form5().Image1);
    hideWithH();
    EXPECT_EQ(form5().left(), 3000);
    EXPECT_EQ(form5().top(), 4500);
}

TEST_F(RestoreIconTest, SingleClickDoesNothing) {
    hideWithH();
    // The panel reacts to the double-click alone, so a stray click cannot bring the main window
    // back.
    form5().Image1.userClick();
    EXPECT_TRUE(form5().visible());
    EXPECT_FALSE(form1().visible());
}

// ---- leaving

TEST_F(RestoreIconTest, ExitFromTheMenuAsksAndEndsOnYes) {
    hideWithH();
    // Removes the start of the idle loop from the log, so that an empty log after the question
    // shows it made no sound call.
    platform.soundService.clear();
    platform.choose("End");
    platform.answerBox(forms::vbNo);
    press(form5().Image1, forms::vbRightButton);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Are You Sure You Want to Exit?");
    EXPECT_EQ(platform.boxes[0].title, "Exit?");
    EXPECT_EQ(platform.boxes[0].style, forms::vbQuestion | forms::vbYesNo);
    EXPECT_FALSE(platform.ended);
    EXPECT_TRUE(form5().visible()) << "No leaves the program behind the icon";
    EXPECT_FALSE(form1().visible());
    EXPECT_TRUE(platform.soundService.calls.empty()) << "the question neither stops nor plays a sound";

    // The first round may have logged a drag after its menu closed. With the list emptied, the
    // check after Yes shows that the drag which otherwise follows the menu no longer happens.
    platform.drags.clear();
    platform.choose("End");
    platform.answerBox(forms::vbYes);
    press(form5().Image1, forms::vbRightButton);
    EXPECT_TRUE(platform.ended);
    EXPECT_TRUE(platform.drags.empty()) << "nothing runs after the end";
}

TEST_F(RestoreIconTest, CloseRequestIsIgnored) {
    hideWithH();
    // Unlike the options dialog, where the same request acts as Exit, the icon must stay: with the
    // main window hidden it is the way back into the program.
    form5().userClose();
    EXPECT_TRUE(form5().isLoaded());
    EXPECT_TRUE(form5().visible());
}

// Nothing is hidden in this test, so starting the program is enough to load and place the icon.
// The loop belongs to its showing, which is why it is still silent here.
TEST_F(RestoreIconTest, LoadsAtItsPlaceOnTopAndHidden) {
    EXPECT_EQ(form5().left(), 200);
    EXPECT_EQ(form5().top(), 200);
    EXPECT_TRUE(form5().topmost());
    EXPECT_FALSE(form5().visible());
    EXPECT_EQ(looping(), "") << "no activation while hidden";
}

}  // namespace
