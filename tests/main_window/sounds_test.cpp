// The music button and its two records, the hover sound of the main window's 3-D buttons, the
// exit prompt and the procedure that plays a sound to its end.
#include <functional>
#include <optional>
#include <string>

#include "common/PLYWAV32.h"
#include "tests/support/fixture.h"
#include "tests/support/watched_platform.h"

namespace {

using headless::click;
using headless::hover;
using headless::press;
using headless::release;
using testing_support::PickoryTest;

using testing_support::WatchedPlatform;

// Every test here runs the program on the watched platform; the fixture's own platform stays unused.
class SoundsTest : public PickoryTest {
protected:
    // The base SetUp comes first because `folder` is used here; the program is then put on
    // `watched` before start(), so what it plays or shows from its start on is recorded there.
    // Expectations in these tests must read `watched`, not the fixture's `platform`.
    void SetUp() override {
        PickoryTest::SetUp();
        app = newProgram(watched, folder);
        app->start();
    }

    const std::vector<headless::SoundCall>& calls() const { return watched.soundService.calls; }
    void clearSounds() { watched.soundService.clear(); }
    // Image2 is the picture the user sees; Image5 holds the music-on picture and Image6 the
    // music-off one. The icon's state is therefore read by comparison, apart from the form's Music
    // value.
    bool iconOn() { return form1().Image2.picture() == form1().Image5.picture(); }
    bool iconOff() { return form1().Image2.picture() == form1().Image6.picture(); }
    // Changes the picture alone. Music stays as it was, so a test can set the two records at odds.
    void showMusicOn() { event([&] { form1().Image2.setPicture(form1().Image5.picture()); }); }
    // Checks a call made through the ordinary sound service, hence toEnd false. A failed ASSERT
    // leaves only this helper and the test runs on, so callers also check the number of calls
    // themselves.
    void expectCall(size_t index, const std::string& name, unsigned flags) {
        ASSERT_GT(calls().size(), index);
        EXPECT_EQ(calls()[index].path, path(name));
        EXPECT_EQ(calls()[index].flags, flags);
        EXPECT_FALSE(calls()[index].toEnd);
    }
    // A stop is no call of its own kind: it is recorded as a play of the folder path with flags 3.
    // It takes a place in calls(), so the sound after it has the next index.
    void expectStopWave(size_t index) {
        ASSERT_GT(calls().size(), index);
        EXPECT_EQ(calls()[index].path, folder.string()) << "PlayWave of the program folder";
        EXPECT_EQ(calls()[index].flags, 3u);
    }

    WatchedPlatform watched;
};

// ---- the music button

TEST_F(SoundsTest, TheMusicButtonStartsAndStopsTheBackgroundMusic) {
    ASSERT_TRUE(iconOff());
    // Music has three states: empty until the button is first clicked, then true or false.
    ASSERT_FALSE(form1().Music.has_value());

    click(form1().SSCommand1);
    EXPECT_TRUE(iconOn());
    EXPECT_EQ(form1().Music, std::optional<bool>(true));
    ASSERT_EQ(calls().size(), 1u);
    expectCall(0, "background.wav", 9);
    EXPECT_EQ(watched.soundService.looping, path("background.wav"));
    // The click hands the focus on to Command1, whether it starts the music or, as below, stops
    // it.
    EXPECT_EQ(form1().activeControl(), &form1().Command1);

    click(form1().SSCommand1);
    EXPECT_TRUE(iconOff());
    EXPECT_EQ(form1().Music, std::optional<bool>(false));
    ASSERT_EQ(calls().size(), 2u);
    expectStopWave(1);
    EXPECT_EQ(watched.soundService.looping, "");
    EXPECT_EQ(form1().activeControl(), &form1().Command1);
}

// The restore icon and the options dialog set the icon to music off and leave Music alone.
TEST_F(SoundsTest, MusicMarkedButSilentStartsAgainByTheIcon) {
    click(form1().SSCommand1);
    // Builds the odd state by hand: the idle loop takes the place of the background music and the
    // icon goes off, while Music is still true from the click above.
    event([&] {
        pickory::LoopWave(*app, path("idle.wav"));
        form1().ShowMusicOff();
    });
    ASSERT_EQ(form1().Music, std::optional<bool>(true));
    clearSounds();

    hover(form1().Command1);
    hover(form1().SSCommand1);
    EXPECT_TRUE(calls().empty()) << "the buttons test Music, which is still true";
    EXPECT_TRUE(iconOff());

    // The click goes by the icon. Were it to go by Music, which is true here, it would stop the
    // sound instead of starting the background music.
    click(form1().SSCommand1);
    EXPECT_TRUE(iconOn());
    EXPECT_EQ(form1().Music, std::optional<bool>(true));
    ASSERT_EQ(calls().size(), 1u);
    expectCall(0, "background.wav", 9);
}

TEST_F(SoundsTest, PressesOnTheMusicButton) {
    event([&] { form1().Image1.setBorderStyle(1); });
    press(form1().SSCommand1);
    release(form1().SSCommand1);
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
    EXPECT_TRUE(watched.popups.empty());
    EXPECT_TRUE(watched.drags.empty());

    // The left press has already cleared the border, so it is set again; otherwise the check after
    // the right press would prove nothing.
    event([&] { form1().Image1.setBorderStyle(1); });
    press(form1().SSCommand1, forms::vbRightButton);
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
    ASSERT_EQ(watched.popups.size(), 1u);
    EXPECT_EQ(watched.popups[0].menu, "Program");
    EXPECT_FALSE(watched.popups[0].at.has_value()) << "at the pointer";
    EXPECT_EQ(watched.popups[0].defaultItem, "");
}

// ---- hover sounds

struct HoverCase {
    const char* what;
    // Takes the program as an argument because the rows are built outside any fixture, before a
    // test has a program of its own.
    std::function<void(pickory::Pickory&)> enter;
    // True when the sound starts while the icon still shows music on, false when the icon has been
    // switched off by then.
    bool soundFirst;
};
// Rows print as what they are about in test listings.
void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.what; }

class HoverTest : public SoundsTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HoverTest, PopupPlaysUnlessMusicIsTrueInItsOwnOrder) {
    const HoverCase& c = GetParam();
    // Empty and false must act alike: only a Music that is true silences the hover.
    for (std::optional<bool> music : {std::optional<bool>(), std::optional<bool>(false)}) {
        SCOPED_TRACE(music.has_value() ? "Music false" : "Music empty");
        event([&] { form1().Music = music; });
        // The icon has to start as on. If it were off already, the switch to off could not be seen
        // and the two orders would look the same.
        showMusicOn();
        clearSounds();
        // Stays empty if no sound starts, which matches neither expected value below.
        std::optional<bool> iconOnAtSound;
        watched.beforeSound = [&](const std::string&) {
            iconOnAtSound = form1().Image2.pictureState() == form1().Image5.pictureState();
        };
        c.enter(*app);
        // The hook holds a reference to a local of this loop turn, so it is removed before that
        // local goes away.
        watched.beforeSound = nullptr;
        ASSERT_EQ(calls().size(), 1u);
        expectCall(0, "popup.wav", 3);
        EXPECT_EQ(iconOnAtSound, std::optional<bool>(c.soundFirst)) << "the icon when the sound starts";
        EXPECT_TRUE(iconOff());
    }

    // While Music is true nothing sounds and the icon keeps whichever picture it shows.
    for (bool showsOn : {true, false}) {
        SCOPED_TRACE(showsOn ? "Music true, icon on" : "Music true, icon off");
        event([&] {
            form1().Music = true;
            form1().Image2.setPicture(showsOn ? form1().Image5.picture() : form1().Image6.picture());
        });
        clearSounds();
        c.enter(*app);
        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(iconOn(), showsOn);
    }
}

// The first two rows call HoverSound directly to cover both orders; the other two reach it as a
// user would, and both buttons switch the icon first.
INSTANTIATE_TEST_SUITE_P(
    Buttons, HoverTest,
    ::testing::Values(
        HoverCase{"IconFirst", [](pickory::Pickory& a) { a.dispatch([&] { a.form1().HoverSound(false); }); }, false},
        HoverCase{"SoundFirst", [](pickory::Pickory& a) { a.dispatch([&] { a.form1().HoverSound(true); }); }, true},
        HoverCase{"Generate", [](pickory::Pickory& a) { hover(a.form1().Command1); }, false},
        HoverCase{"MusicButton", [](pickory::Pickory& a) { hover(a.form1().SSCommand1); }, false}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- the exit prompt

struct NoCase {
    const char* what;
    std::function<void(pickory::Pickory&)> before;
    // Whether the background music is started again after the answer "No".
    bool resumes;
};
// Rows print as what they are about in test listings.
void PrintTo(const NoCase& c, std::ostream* os) { *os << c.what; }

class ExitNoTest : public SoundsTest, public ::testing::WithParamInterface<NoCase> {};

TEST_P(ExitNoTest, AnsweredNoTheMusicResumesOnlyWhenTheIconShowsMusicOn) {
    const NoCase& c = GetParam();
    c.before(*app);
    clearSounds();
    bool askedInSilence = false;
    bool askedOffTop = false;
    // Runs while the box is open, the only time these two can be seen: by the time the click
    // returns, the window is topmost again and the music may be back.
    watched.answerBox(forms::vbNo, [&](const headless::BoxCall&) {
        askedInSilence = watched.soundService.looping.empty();
        askedOffTop = !form1().state().topmost;
    });
    click(form1().Command3);

    ASSERT_EQ(watched.boxes.size(), 1u);
    EXPECT_EQ(watched.boxes[0].text, "Are You Sure You Want to Exit?");
    EXPECT_EQ(watched.boxes[0].title, "Exit?");
    EXPECT_EQ(watched.boxes[0].style, forms::vbYesNo | forms::vbQuestion);
    EXPECT_TRUE(askedInSilence);
    EXPECT_TRUE(askedOffTop);
    EXPECT_TRUE(form1().topmost()) << "back in the topmost band";
    EXPECT_FALSE(watched.ended);

    // The stop is expected in every row, even where nothing was playing. MusicOn thus gives two
    // calls, the stop and the restart, and NeverStarted gives one.
    expectStopWave(0);
    if (c.resumes) {
        ASSERT_EQ(calls().size(), 2u);
        expectCall(1, "background.wav", 9);
        EXPECT_EQ(watched.soundService.looping, path("background.wav"));
    } else {
        EXPECT_EQ(calls().size(), 1u);
        EXPECT_EQ(watched.soundService.looping, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, ExitNoTest,
    ::testing::Values(
        NoCase{"MusicOn", [](pickory::Pickory& a) { click(a.form1().SSCommand1); }, true},
        NoCase{"NeverStarted", [](pickory::Pickory&) {}, false},
        NoCase{"IdleLoopPlaying", [](pickory::Pickory& a) { a.dispatch([&] { pickory::LoopWave(a, a.file("idle.wav")); }); }, false},
        NoCase{"MusicMarkedButIconOff",
               [](pickory::Pickory& a) {
                   // Leaves Music true with the icon off, the row that tells the two records
                   // apart: the music stays silent, so the icon decides.
                   click(a.form1().SSCommand1);
                   a.dispatch([&] { a.form1().ShowMusicOff(); });
               },
               false},
        NoCase{"MusicStoppedAgain",
               [](pickory::Pickory& a) {
                   click(a.form1().SSCommand1);
                   click(a.form1().SSCommand1);
               },
               false}),
    [](const auto& info) { return std::string(info.param.what); });

// The parameter says whether bye.wav is there to be played.
class ExitYesTest : public SoundsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExitYesTest, AnsweredYesByePlaysToItsEndBeforeTheProgramEnds) {
    const bool byePresent = GetParam();
    if (!byePresent) std::filesystem::remove(folder / "bye.wav");
    // With the music on, a restart after the answer would show up as a third call.
    click(form1().SSCommand1);
    clearSounds();
    bool runningAtBye = false;
    watched.beforeSound = [&](const std::string& p) {
        // The stop passes through the sound service too, so the path picks out the moment of the
        // bye sound. The flag stays false if that sound never comes.
        if (p == path("bye.wav")) runningAtBye = !app->ended() && form1().isLoaded();
    };
    watched.answerBox(forms::vbYes);
    click(form1().Command3);

    ASSERT_EQ(calls().size(), 2u) << "nothing runs after the end";
    expectStopWave(0);
    expectCall(1, "bye.wav", 0);
    EXPECT_EQ(calls()[1].defaultSound, !byePresent) << "flags 0 give the default sound for a missing file";
    EXPECT_TRUE(runningAtBye);
    EXPECT_TRUE(watched.ended);
    EXPECT_TRUE(app->ended());
    EXPECT_FALSE(form1().state().loaded) << "every window closed";
}

INSTANTIATE_TEST_SUITE_P(ByeWave, ExitYesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Present" : "Missing"; });

TEST_F(SoundsTest, TheExitPromptIsReachedFromBothButtonsAndTheEscKey) {
    struct Case {
        const char* what;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"Command3", [&] { click(form1().Command3); }},
        {"Command7, the cancel button", [&] { click(form1().Command7); }},
        {"Esc on the main window", [&] { form1().userKey(forms::vbKeyEscape, 0, 27); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        watched.boxes.clear();
        // "No" keeps the program running, so the next way to the prompt can be tried on the same
        // window.
        watched.answerBox(forms::vbNo);
        c.ask();
        ASSERT_EQ(watched.boxes.size(), 1u);
        EXPECT_EQ(watched.boxes[0].text, "Are You Sure You Want to Exit?");
    }
    EXPECT_FALSE(watched.ended);
}

// ---- playing to the end

TEST_F(SoundsTest, PlayToTheEndUsesItsOwnPlayerAndIsSilentForAFileItCannotOpen) {
    // Gives the service a running loop, so that the check of `looping` below can show it was left
    // undisturbed.
    click(form1().SSCommand1);
    // Both names expect the same record: the call is noted with toEnd set even when the file
    // cannot be opened, and no error box appears.
    for (const char* name : {"big.wav", "missing.wav"}) {
        SCOPED_TRACE(name);
        clearSounds();
        event([&] { form1().sndPlaySound(path(name)); });
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0].path, path(name));
        EXPECT_TRUE(calls()[0].toEnd);
        EXPECT_EQ(watched.soundService.looping, path("background.wav")) << "the current sound plays on";
        EXPECT_TRUE(watched.boxes.empty());
    }
}

}  // namespace
