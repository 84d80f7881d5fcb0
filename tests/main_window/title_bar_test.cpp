// The title bar: the roll-up and roll-down tick by tick, the "!" snap during a roll, the wide
// layout, the menu icon's border, the title panel's drag and author box, and the title buttons.
#include <string>
#include <vector>

#include "tests/support/fixture.h"

namespace {

using headless::click;
using headless::dblClick;
using headless::hover;
using headless::press;
using headless::release;
using testing_support::PickoryTest;

class TitleBarTest : public PickoryTest {
protected:
    // Every test starts with the program running. The sound record is emptied last, so the exact
    // call lists compared below hold only what the test itself causes.
    void SetUp() override {
        PickoryTest::SetUp();
        app->start();
        platform.soundService.clear();
    }
    // Sets the music icon without the music button: the roll tests look at what the roll does to it.
    void showMusicIcon(bool on) {
        // Image5 holds the music-on picture and Image6 the music-off one. Copying one of them into
        // Image2 switches the visible icon without touching Music, so the two can disagree on
        // purpose.
        event([&] { form1().Image2.setPicture(on ? form1().Image5.picture() : form1().Image6.picture()); });
    }
    // One tick is 50 ms, the interval that Timer7 and Timer8 have at the start, so a running roll
    // timer fires once per tick.
    void tick(int n = 1) { platform.advance(50LL * n); }
    // The sound service records full paths, so a bare file name has to go through here before it
    // is compared with a call.
    std::string file(const std::string& name) const { return path(name); }
};

// ---- the roll, both ways

struct RollCase {
    // Also the text that PrintTo writes for the row.
    const char* why;
    // Copied into Music before the roll; true is the value that silences it.
    bool music;
};
// Rows print as what they are about in test listings.
void PrintTo(const RollCase& c, std::ostream* os) { *os << c.why; }

class RollTest : public TitleBarTest, public ::testing::WithParamInterface<RollCase> {};

// A roll up takes 27 steps of 150, from 4500 to 450, and the 28th tick ends it at 315 rather than
// at 300. The roll down mirrors it: 315 + 27 * 150 = 4365, then the last tick lands on 4500 rather
// than on 4515.
TEST_P(RollTest, TwentyEightTicksEachWay) {
    const RollCase& c = GetParam();
    form1().Music = c.music;
    // The icon starts as on in both rows, so the check at the end can tell a roll that switched it
    // off from one that left it alone.
    showMusicIcon(true);

    click(form1().Label20);
    for (int k = 1; k <= 27; ++k) {
        tick();
        // The assertions in the loop are fatal, so a wrong step is reported once with its tick and
        // not again for each tick after it.
        ASSERT_EQ(form1().height(), 4500 - 150 * k) << "tick " << k;
        ASSERT_TRUE(form1().Timer7.enabled());
    }
    // The caption changes on the finishing tick and not at the click, so after 27 ticks it still
    // shows the state the roll started from.
    EXPECT_EQ(form1().Label20.caption(), "^");
    tick();
    EXPECT_EQ(form1().height(), 315);
    EXPECT_EQ(form1().Label20.caption(), "-");
    EXPECT_FALSE(form1().Timer7.enabled());

    // The same button starts the opposite roll; this one is driven by Timer8.
    click(form1().Label20);
    for (int k = 1; k <= 27; ++k) {
        tick();
        ASSERT_EQ(form1().height(), 315 + 150 * k) << "tick " << k;
    }
    tick();
    EXPECT_EQ(form1().height(), 4500);
    EXPECT_EQ(form1().Label20.caption(), "^");
    EXPECT_FALSE(form1().Timer8.enabled());

    // With Music true the list stays empty, and the size check below then demands complete
    // silence.
    std::vector<headless::SoundCall> expected;
    if (!c.music) {
        for (const char* end : {"small.wav", "big.wav"}) {
            // Each of the 28 ticks starts the looping popup sound again, the finishing tick
            // included. The closing sound follows without SND_LOOP, so it replaces the loop and
            // plays once. Both rolls together make 2 * (28 + 1) = 58 calls.
            for (int k = 0; k < 28; ++k) expected.push_back({file("popup.wav"), forms::SND_ASYNC | forms::SND_LOOP});
            expected.push_back({file(end), forms::SND_ASYNC | forms::SND_NODEFAULT});
        }
    }
    const auto& calls = platform.soundService.calls;
    // Fatal because the loop below uses the index of calls on expected as well, and would run past
    // its end if there were more calls.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t k = 0; k < calls.size(); ++k) {
        EXPECT_EQ(calls[k].path, expected[k].path) << "call " << k;
        EXPECT_EQ(calls[k].flags, expected[k].flags) << "call " << k;
    }
    EXPECT_EQ(form1().MusicIconOn(), c.music) << "the icon shows music off after a roll unless Music is true";
}

INSTANTIATE_TEST_SUITE_P(Music, RollTest,
                         ::testing::Values(RollCase{"Music empty: the roll sounds", false},
                                           RollCase{"Music true: the roll is silent", true}));

// A second click must neither start the opposite timer nor disturb the first. The schedule stays
// that of an untouched roll: 5 + 22 = 27 ticks reach 450, and one more ends it at 315.
TEST_F(TitleBarTest, ClickDuringARollStartsNothing) {
    click(form1().Label20);
    tick(5);
    click(form1().Label20);
    EXPECT_FALSE(form1().Timer8.enabled());
    tick(22);
    EXPECT_EQ(form1().height(), 4500 - 27 * 150);
    tick();
    EXPECT_EQ(form1().height(), 315);
    EXPECT_FALSE(form1().Timer7.enabled());
    EXPECT_FALSE(form1().Timer8.enabled());
}

// Five ticks bring the height to 3750, and "!" then sets it to 315 while Timer7 keeps running. The
// next tick finds no room for another step of 150, so it finishes the roll: the caption changes
// and the timer stops.
TEST_F(TitleBarTest, RefreshDuringARollUpSnapsAndTheNextTickEndsIt) {
    click(form1().Label20);
    tick(5);
    click(form1().Label26);
    EXPECT_EQ(form1().height(), 315);
    EXPECT_EQ(form1().Label20.caption(), "^") << "\"!\" leaves the caption alone";
    EXPECT_TRUE(form1().visible());
    // The click on "!" hands the focus to Command1 and does not keep it.
    EXPECT_EQ(form1().activeControl(), &form1().Command1);
    tick();
    EXPECT_EQ(form1().height(), 315);
    EXPECT_EQ(form1().Label20.caption(), "-");
    EXPECT_FALSE(form1().Timer7.enabled());
}

// The roll down goes by the current height, not by a count of ticks. Three ticks give 315 + 450 =
// 765 and the snap goes back to 315, after which a whole roll of 28 ticks is still needed, so it
// takes 31 in all.
TEST_F(TitleBarTest, RefreshDuringARollDownSnapsAndTheRollGoesOnFromThere) {
    click(form1().Label20);
    tick(28);
    click(form1().Label20);
    tick(3);
    ASSERT_EQ(form1().height(), 765);
    click(form1().Label26);
    EXPECT_EQ(form1().height(), 315);
    tick(27);
    EXPECT_EQ(form1().height(), 4365);
    EXPECT_TRUE(form1().Timer8.enabled());
    tick();
    EXPECT_EQ(form1().height(), 4500);
    EXPECT_EQ(form1().Label20.caption(), "^");
}

// The full height is the one that "!" leaves as it is. A height of 2000 is neither end of a roll
// and goes to 315, so the window is never rounded up to the full size here.
TEST_F(TitleBarTest, RefreshKeepsTheFullHeightAndSnapsAnyOther) {
    click(form1().Label26);
    EXPECT_EQ(form1().height(), 4500);
    event([&] { form1().setHeight(2000); });
    click(form1().Label26);
    EXPECT_EQ(form1().height(), 315);
}

// The roll itself writes only "^" and "-". A caption of "_" on a window of 315 must still make the
// click roll down, and the finished roll puts the usual "^" back.
TEST_F(TitleBarTest, RollDownFromTheMenusRolledUpCaption) {
    event([&] {
        form1().setHeight(315);
        form1().Label20.setCaption("_");
    });
    click(form1().Label20);
    tick(28);
    EXPECT_EQ(form1().height(), 4500);
    EXPECT_EQ(form1().Label20.caption(), "^");
}

// ---- narrow and wide

struct LayoutCase {
    const char* why;
    // The width before the switch.
    int width;
    int expectedWidth;
    // Half of the 2145 between the two widths, with the fraction dropped: 1072. It is negative
    // when the window widens, so the window grows to both sides.
    int shift;  // of the left edge
    // The captions below are those after the switch, here that of Command5.
    const char* button;
    const char* hint;
    // The matching button on form2, which has to follow the layout of the main window.
    const char* bigger;
    // The one sound the switch may make.
    const char* sound;
};
// Rows print as what they are about in test listings.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.why; }

class LayoutTest : public TitleBarTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, Command5SwitchesTheLayout) {
    const LayoutCase& c = GetParam();
    // The form is hidden first, so that finding it visible later proves the handler shows it. The
    // position is read only after the width is set, so the shift measured is the handler's own.
    event([&] {
        form1().setWidth(c.width);
        form1().hide();
    });
    const int left = form1().left();
    const int top = form1().top();
    event([&] { form1().Command5_Click(); });
    EXPECT_EQ(form1().width(), c.expectedWidth);
    EXPECT_EQ(form1().left(), left + c.shift);
    EXPECT_EQ(form1().top(), top);
    EXPECT_EQ(form1().height(), 4500);
    EXPECT_EQ(form1().Command5.caption(), c.button);
    EXPECT_EQ(form1().Text4.caption(), c.hint);
    EXPECT_EQ(form2().Bigger.caption(), c.bigger);
    EXPECT_TRUE(form1().visible());
    EXPECT_EQ(platform.soundService.names(), std::vector<std::string>{c.sound});
}

// Only a width of exactly 4680 widens. The 5000 row shows that any other width is treated as wide:
// it loses just 320, yet the left edge still moves by the fixed 1072.
INSTANTIATE_TEST_SUITE_P(
    Widths, LayoutTest,
    ::testing::Values(LayoutCase{"narrow widens", 4680, 6825, -1072, "<<", "Click Preferences to Change...",
                                 "<< Less Options", "big.wav"},
                      LayoutCase{"wide narrows", 6825, 4680, 1072, ">>", "Welcome to Pickory", "More Options >>",
                                 "small.wav"},
                      LayoutCase{"any other width narrows", 5000, 4680, 1072, ">>", "Welcome to Pickory",
                                 "More Options >>", "small.wav"}));

// The two shifts are equal and opposite, so the dropped fraction leaves no drift and the left edge
// returns exactly.
TEST_F(TitleBarTest, TwoClicksOnTheLayoutButtonRestoreEverything) {
    const int left = form1().left();
    form1().Music = true;
    click(form1().Command5);
    EXPECT_EQ(form1().width(), 6825);
    click(form1().Command5);
    EXPECT_EQ(form1().width(), 4680);
    EXPECT_EQ(form1().left(), left);
    EXPECT_EQ(form1().Command5.caption(), ">>");
    EXPECT_EQ(form1().Text4.caption(), "Welcome to Pickory");
    EXPECT_EQ(form2().Bigger.caption(), "More Options >>");
    EXPECT_TRUE(platform.soundService.calls.empty()) << "silent while Music is true";
}

TEST_F(TitleBarTest, LayoutButtonHelpLineAndPresses) {
    hover(form1().Command5);
    EXPECT_EQ(form1().StatusBar1.panelText(), "More Options");
    // A border is put on the menu icon by hand so that the 0 below shows the press removed it; it
    // has none at the start. The other press tests do the same.
    event([&] { form1().Image1.setBorderStyle(1); });
    press(form1().Command5, forms::vbRightButton);
    EXPECT_TRUE(platform.popups.empty()) << "no menu on the layout button";
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
    click(form1().Command5);
    // The window is wide by now, and the help line names what the next click would do. The move
    // makes the button write its text again.
    form1().Command5.userMouseMove();
    EXPECT_EQ(form1().StatusBar1.panelText(), "Less Options");
}

// ---- menu icon

TEST_F(TitleBarTest, IconPressOpensTheMenuUnderItWithItsBorder) {
    platform.dismissMenu();
    press(form1().Image1, forms::vbRightButton);
    ASSERT_EQ(platform.popups.size(), 1u);
    const headless::PopupCall& menu = platform.popups[0];
    EXPECT_EQ(menu.owner, "Form1");
    EXPECT_EQ(menu.menu, "Program");
    // A position is given for the icon's menu; the menus opened by a right press elsewhere have
    // none and appear at the pointer.
    ASSERT_TRUE(menu.at.has_value());
    EXPECT_EQ(menu.at->x, 45);
    EXPECT_EQ(menu.at->y, 270);
    EXPECT_EQ(menu.defaultItem, "Exit");
    EXPECT_EQ(form1().Image1.borderStyle(), 1) << "the border stays after the menu closes";

    // The border decides what a press does. With a border the press only removes it and refreshes,
    // and without one it opens the menu. That is why the third press opens the second menu.
    const int refreshes = platform.refreshes;
    press(form1().Image1);
    EXPECT_EQ(platform.popups.size(), 1u) << "a press on the bordered icon opens no menu";
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
    EXPECT_GT(platform.refreshes, refreshes);

    press(form1().Image1);
    EXPECT_EQ(platform.popups.size(), 2u);
    release(form1().Image1);
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
}

TEST_F(TitleBarTest, IconDoubleClickRunsTheExitPromptAndComesBackOnNo) {
    // The callback runs while the box is up, the one moment at which the window can be seen to
    // have left the topmost band. The answer No must put it back.
    platform.answerBox(forms::vbNo, [&](const headless::BoxCall&) { EXPECT_FALSE(form1().topmost()); });
    dblClick(form1().Image1);
    // Fatal because back() on an empty vector is undefined.
    ASSERT_FALSE(platform.boxes.empty());
    EXPECT_EQ(platform.boxes.back().text, "Are You Sure You Want to Exit?");
    EXPECT_FALSE(platform.ended);
    EXPECT_TRUE(form1().topmost());
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
}

TEST_F(TitleBarTest, IconHelpLine) {
    hover(form1().Image1);
    EXPECT_EQ(form1().StatusBar1.panelText(), "Menu");
}

// ---- title panel

TEST_F(TitleBarTest, TitlePanelDragsWhateverEasyMoveSays) {
    // Both settings are tried on the title panel and then on the background, so the second press
    // shows that the setting really was in force.
    for (const bool easyMove : {true, false}) {
        SCOPED_TRACE(easyMove ? "Easy Move checked" : "Easy Move clear");
        event([&] { form2().EasyMove.setChecked(easyMove); });
        platform.drags.clear();
        event([&] { form1().Image1.setBorderStyle(1); });
        press(form1().Label1);
        EXPECT_EQ(platform.drags, std::vector<std::string>{"Form1"});
        EXPECT_EQ(form1().Image1.borderStyle(), 0);
        platform.drags.clear();
        form1().userMouseDown(forms::vbLeftButton);
        EXPECT_EQ(platform.drags.size(), easyMove ? 1u : 0u) << "the background drags only with Easy Move";
    }
}

// The right press takes the menu path and must not start a drag as well.
TEST_F(TitleBarTest, TitlePanelRightPressOpensTheMenuWithIntroduction) {
    press(form1().Label1, forms::vbRightButton);
    ASSERT_EQ(platform.popups.size(), 1u);
    EXPECT_EQ(platform.popups[0].menu, "Program");
    EXPECT_FALSE(platform.popups[0].at.has_value()) << "at the pointer";
    EXPECT_EQ(platform.popups[0].defaultItem, "Intro");
    EXPECT_TRUE(platform.drags.empty());
    hover(form1().Label1);
    EXPECT_EQ(form1().StatusBar1.panelText(), "Pickory Deluxe - Right Click Menu");
}

TEST_F(TitleBarTest, AuthorBoxOnDoubleClick) {
    for (const bool music : {false, true}) {
        SCOPED_TRACE(music ? "Music true" : "Music empty");
        // An empty Music, its state at the start, lets the sound play; true suppresses it.
        form1().Music = music ? std::optional<bool>(true) : std::nullopt;
        platform.soundService.clear();
        platform.boxes.clear();
        platform.answerBox(forms::vbOK, [&](const headless::BoxCall&) { EXPECT_FALSE(form1().topmost()); });
        // Only the double click event is raised, without the presses that would drag the window.
        form1().Label1.userDblClick();
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, "");
        EXPECT_EQ(platform.boxes[0].title, "About the Author");
        EXPECT_EQ(platform.boxes[0].style, forms::vbInformation);
        const std::vector<std::string> sounds = music ? std::vector<std::string>{} : std::vector<std::string>{"theme.wav"};
        EXPECT_EQ(platform.soundService.names(), sounds);
        EXPECT_TRUE(form1().topmost());
    }
}

// ---- title buttons

TEST_F(TitleBarTest, TitleButtonsRightPressOpensTheMenuAndHoverSounds) {
    // The buttons that start with the captions "H", "!", "^" and "X".
    forms::SSCommand* buttons[] = {&form1().Label27, &form1().Label26, &form1().Label20, &form1().Label17};
    for (forms::SSCommand* b : buttons) {
        SCOPED_TRACE(b->name());
        platform.popups.clear();
        platform.soundService.clear();
        event([&] { form1().Image1.setBorderStyle(1); });
        press(*b, forms::vbRightButton);
        ASSERT_EQ(platform.popups.size(), 1u);
        EXPECT_EQ(platform.popups[0].menu, "Program");
        EXPECT_EQ(platform.popups[0].defaultItem, "");
        EXPECT_FALSE(platform.popups[0].at.has_value());
        EXPECT_EQ(form1().Image1.borderStyle(), 0);

        // The hover sound and the icon go together: with Music empty the pointer's entry plays
        // popup.wav and turns the icon off, and with Music true it does neither.
        form1().Music = std::nullopt;
        showMusicIcon(true);
        b->userEnter();
        EXPECT_EQ(platform.soundService.names(), std::vector<std::string>{"popup.wav"});
        EXPECT_TRUE(form1().MusicIconOff());
        form1().Music = true;
        showMusicIcon(true);
        b->userEnter();
        // The record is not cleared between the two entries, so a count still at 1 means the
        // second one added nothing.
        EXPECT_EQ(platform.soundService.calls.size(), 1u) << "silent while Music is true";
        EXPECT_TRUE(form1().MusicIconOn());
        b->userMouseMove();
        EXPECT_EQ(form1().StatusBar1.panelText(), "Pickory") << "no help line";
    }
}

TEST_F(TitleBarTest, CloseButtonRunsTheExitPrompt) {
    platform.answerBox(forms::vbNo, [&](const headless::BoxCall&) { EXPECT_FALSE(form1().topmost()); });
    click(form1().Label17);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Are You Sure You Want to Exit?");
    // The clicked button does not keep the focus; it goes to Command1.
    EXPECT_EQ(form1().activeControl(), &form1().Command1);
    EXPECT_TRUE(form1().topmost()) << "the prompt's No puts the window back on top";
    EXPECT_FALSE(platform.ended);
}

}  // namespace
