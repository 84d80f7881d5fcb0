// The options dialog "Picko Advanced Options": its window and start state, the three buttons,
// "Restore" and the options that arm it, the picture panel's idle loop and what ends it, the
// buttons' hover sound, the heading's colour rule and the web link.
#include <filesystem>
#include <string>
#include <vector>

#include "common/WebSite.h"
#include "tests/support/fixture.h"

namespace {

using headless::click;
using headless::hover;
using headless::press;
using headless::release;
using testing_support::PickoryTest;

// Every test here runs against a started program with the dialog still closed. A test calls open()
// itself, so it can first arrange the date, the music or the files that the load or a later click
// will depend on.
class OptionsDialogTest : public PickoryTest {
protected:
    void SetUp() override {
        PickoryTest::SetUp();
        app->start();
    }
    // Goes in through the main window's own button, so the load and the locking of the main window
    // take place as they do in use. A failed ASSERT leaves only this helper, not the calling test:
    // the clearing below is then skipped and the test carries on.
    void open() {
        click(form1().Command8);
        ASSERT_TRUE(form2().visible());
        // Drops what was logged up to the opening, so tests can count calls from zero.
        // PictureTwiceStartsAndStopsTheLoop relies on it when it expects exactly two.
        platform.soundService.clear();
    }
    // The button is a switch, so this must be called only while the music is off. A click with the
    // music playing would stop it, and the ASSERT would fail.
    void musicOn() {
        click(form1().SSCommand1);
        ASSERT_TRUE(form1().MusicIsOn());
    }
    // The seven options, in the order of the page.
    std::vector<bool> options() {
        // Positions matter to the expected lists below: 0 and 1 are the two option buttons of one
        // group, 2 and 3 SSCheck1 and SSCheck2, 4 and 5 Check1 and Check2, 6 SSCheck3.
        pickory::Form2& d = form2();
        return {d.Option3.value(), d.Option4.value(), d.SSCheck1.checked(), d.SSCheck2.checked(),
                d.Check1.checked(), d.Check2.checked(), d.SSCheck3.checked()};
    }
    // The state at load, and also what Restore puts back. The other expected lists differ from it
    // only at the positions a test has clicked.
    const std::vector<bool> kStart = {true, false, true, true, true, false, true};
    std::string looping() const { return platform.soundService.looping; }
};

// ---- window and start state

TEST_F(OptionsDialogTest, TheWindowAsDesigned) {
    open();
    const forms::FormState& s = form2().state();
    EXPECT_EQ(form2().caption(), "Picko Advanced Options");
    EXPECT_EQ(s.design.borderStyle, 1);
    EXPECT_TRUE(s.design.titleBar);
    EXPECT_FALSE(s.design.controlBox);
    EXPECT_FALSE(s.design.showInTaskbar);
    EXPECT_TRUE(s.design.insideSize) << "the buttons at its foot show whole";
    EXPECT_EQ(form2().width(), 5175);
    EXPECT_EQ(form2().height(), 3915);
    EXPECT_EQ(form2().left(), (platform.screenW - 5175) / 2);
    EXPECT_EQ(form2().top(), (platform.screenH - 3915) / 2);
    EXPECT_TRUE(form2().topmost());
    EXPECT_EQ(form2().Label1.caption(),
              "The Recommended Settings for these terms have been preset, Click \"Restore\" to reset the values to the "
              "factory defaults.");
    // In a Windows caption a single ampersand marks the access key, so the doubled one is what
    // shows as one "&".
    EXPECT_EQ(form2().Command1.caption(), "Save && Exit");
    EXPECT_EQ(form2().Label2.caption(), pickory::WebAddress());
    EXPECT_EQ(form2().Label2.toolTip(), "Corvane Corporation WEbsite");
}

TEST_F(OptionsDialogTest, FirstOpeningShowsTheStartState) {
    // Dates are whole numbers of year, month and day: 2027 * 10000 + 3 * 100 + 14 gives 20270314.
    // Today must be set before open(), because the load is what reads it.
    platform.todayValue = 20270314;
    open();
    EXPECT_EQ(form2().SSTab1.tab(), 0) << "the page Pickory";
    EXPECT_EQ(options(), kStart);
    EXPECT_EQ(form2().MonthView1.value(), 20270314);
    // Change and Sound can also be empty. Comparing with a filled optional demands a real false,
    // so a flag that nobody has set would fail here.
    EXPECT_EQ(form2().Change, std::optional<bool>(false));
    EXPECT_EQ(form2().Sound, std::optional<bool>(false));
    EXPECT_FALSE(form2().SSPanel1.on());
    EXPECT_EQ(form2().defaultButton(), nullptr);
}

TEST_F(OptionsDialogTest, TheDateIsTheOneOfTheLoadNotOfTheOpening) {
    platform.todayValue = 20261221;
    // Reading visible() is enough to load the window without showing it. The calendar takes
    // 20261221 at that point, and the later opening finds the window already loaded and leaves the
    // date as it is.
    event([&] { (void)form2().visible(); });  // a menu loads the window first
    platform.todayValue = 20270101;
    open();
    EXPECT_EQ(form2().MonthView1.value(), 20261221);
}

TEST_F(OptionsDialogTest, LoadWithTheMusicOnShowsTheMusicIconOn) {
    musicOn();
    // The icon is put out of step with the playing music on purpose. It can be on at the end only
    // because opening the dialog turned it on again.
    event([&] { form1().ShowMusicOff(); });
    open();
    EXPECT_TRUE(form1().MusicIconOn());
}

// ---- the closing buttons

TEST_F(OptionsDialogTest, ExitGivesTheMainWindowBack) {
    open();
    ASSERT_FALSE(form1().enabled());
    ASSERT_FALSE(form1().topmost());
    click(form1().Command1);
    EXPECT_EQ(form1().Label2.caption(), "") << "no input while the dialog is open";
    click(form2().Command3);
    EXPECT_FALSE(form2().visible());
    EXPECT_TRUE(form1().enabled());
    EXPECT_TRUE(form1().visible());
    EXPECT_TRUE(form1().topmost());
}

TEST_F(OptionsDialogTest, SaveAndExitSetsTheMusicIconByMusic) {
    struct Case {
        const char* why;
        bool startMusic;
        bool stopMusic;
        bool iconOn;
    };
    // One running program serves all three rounds, so the order counts. The empty state exists
    // only until the first click on the music button and therefore has to be tested first; the
    // later rounds leave Music true or false.
    for (const Case& c : {Case{"Music empty", false, false, false}, Case{"Music true", true, false, true},
                          Case{"Music false", true, true, false}}) {
        SCOPED_TRACE(c.why);
        if (c.startMusic) musicOn();
        if (c.stopMusic) click(form1().SSCommand1);
        open();
        // The icon first gets the picture opposite to the expected one. Without this step a button
        // that never touched the icon could pass.
        event([&] { form1().Image2.setPicture(c.iconOn ? form1().Image6.picture() : form1().Image5.picture()); });
        click(form2().Command1);
        EXPECT_EQ(form1().MusicIconOn(), c.iconOn);
        EXPECT_TRUE(form1().enabled());
        EXPECT_TRUE(form1().topmost());
        // Only the second round leaves the music playing. It is switched off here because the
        // third round calls musicOn(), whose click would otherwise stop the music and fail its
        // check.
        if (c.startMusic && !c.stopMusic) click(form1().SSCommand1);
    }
}

TEST_F(OptionsDialogTest, ExitLeavesTheMusicIcon) {
    musicOn();
    open();
    // Music is still true here, so this is the situation in which "Save && Exit" would turn the
    // icon on. That it stays off tells the two buttons apart.
    event([&] { form1().ShowMusicOff(); });
    click(form2().Command3);
    EXPECT_TRUE(form1().MusicIconOff());
}

TEST_F(OptionsDialogTest, AWindowManagersCloseActsAsExit) {
    open();
    form2().userClose();
    EXPECT_FALSE(form2().visible());
    EXPECT_TRUE(form1().enabled());
    EXPECT_TRUE(form1().topmost());
}

// ---- "Restore"

TEST_F(OptionsDialogTest, RestoreActsOnlyAfterAnOptionWithAClickHandler) {
    open();
    click(form2().Command2);
    EXPECT_EQ(form2().defaultButton(), nullptr) << "right after opening: nothing";
    // These three boxes change without setting Change, so Restore finds nothing to do. The list
    // below is kStart with positions 2, 3 and 6 turned to false, which shows that the clicks
    // themselves took effect.
    for (forms::SSCheck* box : {&form2().SSCheck1, &form2().SSCheck2, &form2().SSCheck3}) click(*box);
    click(form2().Command2);
    EXPECT_EQ(options(), (std::vector<bool>{true, false, false, false, true, false, false}));
    EXPECT_EQ(form2().Change, std::optional<bool>(false));
    EXPECT_EQ(form2().defaultButton(), nullptr);
}

TEST_F(OptionsDialogTest, RestoreBringsEveryOptionBackOnce) {
    open();
    form2().SSTab1.userSelectTab(1);
    // Three kinds of change at once: Check2 goes on, Option4 takes the selection from Option3, and
    // SSCheck2 goes off. At least one of them must have a handler that sets Change, or Restore
    // would do nothing.
    click(form2().Check2);
    click(form2().Option4);
    click(form2().SSCheck2);
    EXPECT_FALSE(form2().Option3.value()) << "one group";
    EXPECT_EQ(form2().Change, std::optional<bool>(true));
    click(form2().Command2);
    EXPECT_EQ(options(), kStart);
    EXPECT_EQ(form2().Change, std::optional<bool>(false)) << "cleared after the options' own clicks";
    EXPECT_EQ(form2().defaultButton(), &form2().Command1);
    EXPECT_EQ(form2().SSTab1.tab(), 1) << "the page shown is not touched";

    // Change is false after the first Restore, and a click on SSCheck1 does not set it again. The
    // box therefore stays as the click left it.
    click(form2().SSCheck1);
    click(form2().Command2);
    EXPECT_FALSE(form2().SSCheck1.checked()) << "a second Restore does nothing";
}

TEST_F(OptionsDialogTest, RestoreLeavesTheDate) {
    open();
    event([&] { form2().MonthView1.setValue(20300101); });
    // Arms Restore. Without an option that sets Change the button would do nothing at all, and the
    // unchanged date would prove nothing.
    click(form2().Check1);
    click(form2().Command2);
    EXPECT_EQ(form2().MonthView1.value(), 20300101);
}

TEST_F(OptionsDialogTest, OptionsLastWhileTheProgramRuns) {
    open();
    click(form2().Check2);
    click(form2().SSCheck3);
    form2().SSTab1.userSelectTab(2);
    click(form2().Command3);
    click(form1().Command8);
    // Leaving the dialog only hides it, so the same window comes back. Against kStart, position 5
    // went on with Check2 and position 6 went off with SSCheck3; Change was set by Check2 and is
    // still true, so Restore remains armed.
    EXPECT_EQ(options(), (std::vector<bool>{true, false, true, true, true, true, false}));
    EXPECT_EQ(form2().SSTab1.tab(), 2);
    EXPECT_EQ(form2().Change, std::optional<bool>(true));
}

// ---- the picture panel and its idle loop

TEST_F(OptionsDialogTest, PictureReplacesTheMusicAndSaveAndExitEndsIt) {
    musicOn();
    open();
    click(form2().SSPanel1);
    EXPECT_EQ(looping(), path("idle.wav"));
    // In the Windows sound call the loop flag needs the asynchronous one beside it. Together they
    // let the click return at once while the sound repeats until another call ends it.
    EXPECT_EQ(platform.soundService.calls.back().flags, forms::SND_ASYNC | forms::SND_LOOP);
    EXPECT_TRUE(form1().MusicIconOff());
    EXPECT_EQ(form2().Sound, std::optional<bool>(true));
    EXPECT_TRUE(form2().SSPanel1.on());
    EXPECT_EQ(form1().Music, std::optional<bool>(true)) << "Music is not changed";

    platform.soundService.clear();
    for (forms::SSCommand* b : {&form2().Command1, &form2().Command2, &form2().Command3}) hover(*b);
    EXPECT_TRUE(platform.soundService.calls.empty()) << "the buttons are silent while the loop plays";

    click(form2().Command1);
    EXPECT_EQ(looping(), "");
    EXPECT_EQ(platform.soundService.calls.back().path, app->path()) << "StopWave";
    EXPECT_TRUE(form1().MusicIconOn()) << "Music is still true, though no music plays";
    EXPECT_FALSE(form2().SSPanel1.on());
    EXPECT_EQ(form2().Sound, std::optional<bool>(false));
}

TEST_F(OptionsDialogTest, PictureTwiceStartsAndStopsTheLoop) {
    open();
    click(form2().SSPanel1);
    click(form2().SSPanel1);
    ASSERT_EQ(platform.soundService.calls.size(), 2u);
    EXPECT_EQ(platform.soundService.calls[0].path, path("idle.wav"));
    EXPECT_EQ(platform.soundService.calls[1].path, app->path()) << "StopWave";
    EXPECT_EQ(looping(), "");
    EXPECT_TRUE(form1().MusicIconOff());
    EXPECT_FALSE(form2().SSPanel1.on());
    EXPECT_EQ(form2().Sound, std::optional<bool>(false));
}

TEST_F(OptionsDialogTest, AnotherPageEndsTheLoop) {
    musicOn();
    open();
    form2().SSTab1.userSelectTab(1);
    EXPECT_TRUE(platform.soundService.calls.empty()) << "no loop, nothing to end";
    form2().SSTab1.userSelectTab(0);
    click(form2().SSPanel1);
    form2().SSTab1.userSelectTab(2);
    ASSERT_FALSE(platform.soundService.calls.empty());
    // This path tells the ways of stopping apart: a change of page logs an empty path, while the
    // panel's second click and "Save && Exit" log the program's own path.
    EXPECT_EQ(platform.soundService.calls.back().path, "") << "stopped by an empty path";
    EXPECT_EQ(looping(), "");
    EXPECT_TRUE(form1().MusicIconOff());
    EXPECT_FALSE(form2().SSPanel1.on());
    EXPECT_EQ(form2().Sound, std::optional<bool>(false));
}

TEST_F(OptionsDialogTest, AnotherPageChosenByKeyEndsTheLoopToo) {
    open();
    // The arrow keys below are sent to the form, not to the tabs, so the tabs must hold the focus
    // for a key to change the page.
    form2().SSTab1.userFocus();
    click(form2().SSPanel1);
    ASSERT_TRUE(form2().SSPanel1.on());
    // Left on page 0 changes no page, so the loop must go on. Right moves to page 1 and ends it;
    // two more presses reach page 2 and stay there.
    form2().userKey(forms::vbKeyLeft);
    EXPECT_EQ(form2().SSTab1.tab(), 0) << "no page before the first";
    EXPECT_TRUE(form2().SSPanel1.on());
    form2().userKey(forms::vbKeyRight);
    EXPECT_EQ(form2().SSTab1.tab(), 1);
    EXPECT_FALSE(form2().SSPanel1.on());
    EXPECT_EQ(looping(), "");
    form2().userKey(forms::vbKeyRight);
    form2().userKey(forms::vbKeyRight);
    EXPECT_EQ(form2().SSTab1.tab(), 2) << "no page after the last";
}

TEST_F(OptionsDialogTest, ExitWhileTheLoopPlaysEndsIt) {
    open();
    click(form2().SSPanel1);
    click(form2().Command3);
    EXPECT_EQ(looping(), "");
    EXPECT_TRUE(form1().MusicIconOff());
    EXPECT_FALSE(form2().SSPanel1.on());
}

TEST_F(OptionsDialogTest, AMissingIdleSoundGivesTheDefaultSound) {
    // The file has to be gone before the click that plays it. Windows answers a missing sound file
    // with the default sound unless a flag forbids it, and the loop is started without that flag.
    std::filesystem::remove(folder / "idle.wav");
    open();
    click(form2().SSPanel1);
    ASSERT_FALSE(platform.soundService.calls.empty());
    EXPECT_TRUE(platform.soundService.calls.back().defaultSound);
}

TEST_F(OptionsDialogTest, PictureLooksPressedWhileHeld) {
    open();
    press(form2().SSPanel1, forms::vbRightButton);
    EXPECT_EQ(form2().SSPanel1.pressedLook(), 1);
    release(form2().SSPanel1, forms::vbRightButton);
    EXPECT_EQ(form2().SSPanel1.pressedLook(), 0);
}

// ---- hover, heading and link

// Music starts empty; the music button then makes it true, and false again.
TEST_F(OptionsDialogTest, ButtonsHoverSoundFollowsMusic) {
    // Runs one whole visit, from opening to Exit, so the main window is enabled again for the next
    // click on the music button. The icon is switched off before the hover, which sets it against
    // Music in the true round and shows that the sound goes by Music and not by the icon.
    auto hoverSounds = [&] {
        open();
        event([&] { form1().ShowMusicOff(); });
        platform.soundService.clear();
        hover(form2().Command2);
        const std::vector<std::string> names = platform.soundService.names();
        EXPECT_TRUE(form1().MusicIconOff()) << "the icon is not changed";
        click(form2().Command3);
        return names;
    };
    const std::vector<std::string> popup = {"popup.wav"};
    EXPECT_EQ(hoverSounds(), popup) << "Music empty";
    // The music button decides by the icon's picture. With the icon off its click makes Music
    // true; further down the on picture is put back first, so that the next click makes Music
    // false.
    event([&] { form1().ShowMusicOff(); });
    click(form1().SSCommand1);
    ASSERT_EQ(form1().Music, std::optional<bool>(true));
    EXPECT_EQ(hoverSounds(), std::vector<std::string>{}) << "Music true";
    event([&] { form1().Image2.setPicture(form1().Image5.picture()); });
    click(form1().SSCommand1);
    ASSERT_EQ(form1().Music, std::optional<bool>(false));
    EXPECT_EQ(hoverSounds(), popup) << "Music false";
}

TEST_F(OptionsDialogTest, TheHeadingTurnsFiveCaptionsBlack) {
    open();
    // A sample from before the mouse moves, taken while the captions still have the system's
    // button text colour. It shows that the black found below comes from the heading.
    for (forms::Control* c : std::vector<forms::Control*>{&form2().Option3, &form2().SSCheck1, &form2().Check2}) {
        EXPECT_EQ(c->foreColor(), forms::kButtonText) << c->name();
    }
    form2().Label1.userMouseMove();
    for (forms::Control* c : std::vector<forms::Control*>{&form2().SSCheck3, &form2().Option3, &form2().Option4,
                                                          &form2().Check1, &form2().Check2}) {
        EXPECT_EQ(c->foreColor(), 0u) << c->name();
    }
    // SSCheck1 and SSCheck2 are the two options the heading leaves alone, so they keep the system
    // colour while the other five turn to plain black, which is 0.
    EXPECT_EQ(form2().SSCheck1.foreColor(), forms::kButtonText);
    EXPECT_EQ(form2().SSCheck2.foreColor(), forms::kButtonText);
}

TEST_F(OptionsDialogTest, TheLinkIsRedWhileHeldThenOpensTheSite) {
    open();
    EXPECT_EQ(form2().Label2.foreColor(), forms::rgb(0, 0, 192));
    press(form2().Label2);
    EXPECT_EQ(form2().Label2.foreColor(), forms::rgb(255, 0, 0));
    // The press only changes the colour. Opening the site belongs to the click, so nothing may be
    // logged before the release.
    EXPECT_TRUE(platform.urls.empty());
    release(form2().Label2);  // the release over the link is its click
    EXPECT_EQ(form2().Label2.foreColor(), forms::rgb(0, 0, 192));
    EXPECT_EQ(platform.urls, std::vector<std::string>{pickory::WebAddress()});
    EXPECT_TRUE(form2().visible()) << "the dialog stays open";
}

}  // namespace
