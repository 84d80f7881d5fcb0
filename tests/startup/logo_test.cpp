// The logo window: the colour check of its load, "theme.wav", and the hand-over to the splash.
#include "tests/startup/startup_fixture.h"

namespace {

using namespace testing_support;
using pickory::Pickory;

constexpr const char* kConflict =
    "Pickory requires at least 16-bit High Color to run normally, you are no running under 16-bit High Color +, "
    "do you wish to continue under these conditions?";

class LogoTest : public StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        // With this file in place the start-up runs through to the main window without the
        // user-information dialog. It must be written before the program starts.
        writeFile("User.inf", kUserInf);
    }
    // Looks at the program's whole list of forms, so it also notices a window that a test does not
    // name.
    bool anyWindowShown() const {
        for (const forms::Form* f : app->forms()) {
            if (shown(*f)) return true;
        }
        return false;
    }
};

TEST_F(LogoTest, ShowsTopmostWithTheHourglassAndStartsTheTheme) {
    // No time passes, so what is checked here comes from the load and not from a tick.
    startUntil(0);
    EXPECT_TRUE(shown(corvLogo()));
    EXPECT_TRUE(corvLogo().state().topmost);
    EXPECT_EQ(corvLogo().state().mousePointer, forms::vbHourglass);
    EXPECT_EQ(platform.soundService.names(), std::vector<std::string>{"theme.wav"});
    EXPECT_TRUE(platform.boxes.empty()) << "enough colours: no question";
    EXPECT_FALSE(splash().isLoaded());
    EXPECT_FALSE(form1().isLoaded()) << "the main window is created by the splash, later";
}

// The counter goes 0, 2, ..., 48 on the first 25 ticks; the 26th finds 50 and hands over once.
TEST_F(LogoTest, HandsOverOnThe26thTickAndNeverAgain) {
    // Ticks come 25 apart and each adds 2, so after 25 of them the counter stands at 50 and no
    // tick has found that value yet.
    startUntil(25 * 25);
    EXPECT_EQ(corvLogo().LogoCounter, 50);
    EXPECT_FALSE(splash().isLoaded());
    EXPECT_TRUE(shown(corvLogo()));

    runUntil(kHandOver);
    // The tick that hands over still adds its 2, hence 52 and not 50.
    EXPECT_EQ(corvLogo().LogoCounter, 52);
    EXPECT_FALSE(shown(corvLogo()));
    EXPECT_FALSE(corvLogo().Timer1.state().enabled);
    EXPECT_EQ(corvLogo().state().mousePointer, forms::vbDefault);
    ASSERT_TRUE(shown(splash()));
    // The splash's timers start after its load and show, from the logo's tick.
    EXPECT_TRUE(splash().Timer1.runningState());
    EXPECT_TRUE(splash().Timer2.runningState());
    EXPECT_EQ(splash().StartupCounter, 0);
    EXPECT_EQ(splash().FrameCounter, 0);

    runUntil(kHandOver + 10000);
    EXPECT_EQ(corvLogo().LogoCounter, 52) << "the logo's timer never runs again";
    EXPECT_FALSE(shown(corvLogo()));
    // The record has not been cleared since the start, so a count of 1 covers the whole run,
    // including the ten seconds after the hand-over.
    const auto logoRaises = std::count(platform.raised.begin(), platform.raised.end(), "CorvLogo");
    EXPECT_EQ(logoRaises, 1);
    const auto splashRaises = std::count(platform.raised.begin(), platform.raised.end(), "frmSplash");
    EXPECT_EQ(splashRaises, 1);
}

TEST_F(LogoTest, CloseRequestIsIgnored) {
    startUntil(100);
    corvLogo().userClose();
    EXPECT_TRUE(shown(corvLogo()));
    // The refused close leaves the timer alone, so the splash still comes at its usual moment.
    runUntil(kHandOver);
    EXPECT_TRUE(shown(splash()));
}

// ---- the colour check

struct ColourCase {
    const char* why;
    // Wide enough for the case of 2 to the power of 32, which an int of 32 bits cannot hold.
    long long colours;
    bool asks;
};

class ColourCheckTest : public LogoTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourCheckTest, AsksBelow65535) {
    // Must be set before the start, because the check is made while the logo window loads.
    platform.colours = GetParam().colours;
    startUntil(0);
    if (!GetParam().asks) {
        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_TRUE(shown(corvLogo()));
        return;
    }
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, kConflict);
    // The style is a sum: 16 for the critical icon and 4 for the Yes and No buttons.
    EXPECT_EQ(platform.boxes[0].style, 20) << "critical icon, Yes and No";
    EXPECT_EQ(platform.boxes[0].title, "Display Conflict");
}

// The limit itself passes: 65534 asks and 65535 does not. Negative counts ask as well, so the
// comparison is signed. The last case would turn into 0 and ask if the count were cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(Counts, ColourCheckTest,
    ::testing::Values(ColourCase{"sixteen", 16, true}, ColourCase{"palette", 256, true},
                      ColourCase{"oneBelow", 65534, true}, ColourCase{"negative", -1, true},
                      ColourCase{"mostNegative", -2147483648LL, true}, ColourCase{"limit", 65535, false},
                      ColourCase{"highColour", 65536, false}, ColourCase{"trueColour", 1LL << 24, false},
                      ColourCase{"beyond32Bits", 1LL << 32, false}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.why); });

TEST_F(LogoTest, NoEndsTheProgramBeforeAnyWindowShows) {
    platform.colours = 256;
    // Starts as true so that the test also fails when the function given to the box does not run.
    bool shownUnderBox = true;
    platform.answerBox(forms::vbNo, [&](const headless::BoxCall&) { shownUnderBox = anyWindowShown(); });
    startUntil(0);
    EXPECT_FALSE(shownUnderBox) << "the question stands alone";
    EXPECT_TRUE(platform.ended);
    EXPECT_TRUE(app->ended());
    EXPECT_TRUE(platform.soundService.calls.empty()) << "no theme";
    EXPECT_TRUE(platform.raised.empty()) << "no window of the program ever shown";
    // Time goes on after the end to show that no leftover timer brings up a window.
    runUntil(5000);
    EXPECT_FALSE(anyWindowShown());
    EXPECT_FALSE(splash().isLoaded());
}

// The timer is stopped under the box: the 26 ticks count from the moment it closes.
TEST_F(LogoTest, YesGoesOnAndTheTicksCountFromTheAnswer) {
    platform.colours = 256;
    std::vector<std::string> soundsUnderBox;
    platform.answerBox(forms::vbYes, [&](const headless::BoxCall&) {
        // The time passes while the box is open. It would be enough for 120 ticks, yet the counter
        // is still 0 afterwards.
        platform.advance(3000);
        soundsUnderBox = platform.soundService.names();
    });
    startUntil(0);
    const long long answered = platform.now();
    EXPECT_EQ(answered, 3000);
    EXPECT_TRUE(soundsUnderBox.empty()) << "the theme starts when the box has closed";
    EXPECT_EQ(platform.soundService.names(), std::vector<std::string>{"theme.wav"});
    EXPECT_EQ(corvLogo().LogoCounter, 0);
    EXPECT_FALSE(app->ended());
    EXPECT_TRUE(shown(corvLogo()));

    // This is the 25th tick after the answer, one short of the hand-over.
    runUntil(answered + kHandOver - 25);
    EXPECT_FALSE(splash().isLoaded());
    runUntil(answered + kHandOver);
    EXPECT_TRUE(shown(splash()));
}

TEST_F(LogoTest, MissingThemePlaysNothingAndTheStartGoesOn) {
    std::filesystem::remove(folder / "theme.wav");
    startUntil(kStartUpWork);
    // The play is still attempted and recorded. What counts is that it does not ask for the
    // default sound in place of the missing one.
    ASSERT_EQ(platform.soundService.calls.size(), 1u);
    EXPECT_FALSE(platform.soundService.calls[0].defaultSound);
    EXPECT_TRUE(shown(form1()));
}

}  // namespace
