// The splash window: its animation, the waiting ticks, the clickable items, and the start-up
// work with "User.inf", the run log "first.txt" and the recovery when a file step fails.
#include <array>

#include "tests/startup/startup_fixture.h"

namespace {

using namespace testing_support;
using namespace headless;

// Period of Timer1, which counts StartupCounter up to the start-up work.
constexpr long long kSplashTick = 30;
// Period of Timer2, which drives the animation: two frame ticks fit into one waiting tick, so the
// 25 frames are over well before the work begins.
constexpr long long kFrameTick = 15;

class SplashTest : public StartUpTest {
protected:
    // The usual case here is a known user. Tests that need the dialog remove the file again before
    // they start the program.
    void SetUp() override {
        StartUpTest::SetUp();
        writeFile("User.inf", kUserInf);
    }
    // The main window took over: shown, the start-up screens gone.
    void expectHandedOver() {
        // Whether the main window is enabled is left to the caller, because it is shown but
        // disabled while the dialog stands in front of it.
        EXPECT_TRUE(shown(form1()));
        EXPECT_FALSE(splash().isLoaded()) << "the splash closes itself";
        EXPECT_FALSE(shown(corvLogo()));
        EXPECT_EQ(form1().state().mousePointer, forms::vbDefault);
    }
    // The date and time are those the platform gives when a test sets none. The prefix, "First Run
    // " or "Ran ", brings its own space.
    static std::string runLogLine(const std::string& prefix) {
        return prefix + "12/21/2026 at 10:15:30 PM\r\n";
    }
};

// ---- the waiting ticks

TEST_F(SplashTest, FirstWaitingTickCreatesTheMainWindowHidden) {
    // The splash has just been shown and has not had a tick of its own, so the main window cannot
    // exist yet.
    startUntil(kHandOver);
    EXPECT_FALSE(form1().isLoaded());
    // The first activation created the restore icon, hidden.
    EXPECT_TRUE(form5().isLoaded());
    EXPECT_FALSE(form5().state().visible);
    EXPECT_TRUE(splash().state().topmost);
    EXPECT_EQ(splash().state().mousePointer, forms::vbHourglass);

    runUntil(kHandOver + kSplashTick);
    EXPECT_TRUE(form1().isLoaded());
    EXPECT_FALSE(form1().state().visible);
    EXPECT_EQ(splash().StartupCounter, 1);
}

TEST_F(SplashTest, The21stTickNotThe20thRunsTheWork) {
    startUntil(kHandOver + 20 * kSplashTick);
    EXPECT_EQ(splash().StartupCounter, 20);
    EXPECT_TRUE(shown(splash()));
    EXPECT_FALSE(form1().state().visible);
    // The work writes the run log, so its absence shows that the work has not begun.
    EXPECT_FALSE(exists("first.txt"));

    runUntil(kStartUpWork);
    expectHandedOver();
    EXPECT_TRUE(form1().state().enabled);
    EXPECT_TRUE(exists("first.txt"));
    EXPECT_EQ(platform.raised.back(), "Form1");
    // The test of the dialog's visibility created it, hidden.
    EXPECT_TRUE(first().isLoaded());
    EXPECT_FALSE(first().state().visible);

    // The work runs once per start.
    const std::string log = readFile("first.txt");
    // Time for more than 160 further ticks; a second run of the work would show up as an added
    // line.
    runUntil(kStartUpWork + 5000);
    EXPECT_EQ(readFile("first.txt"), log);
    EXPECT_FALSE(splash().isLoaded());
}

// ---- the animation

struct FrameCase {
    int tick;
    const char* shows;  // which picture the icon shows: "Image2" (its own frame 1), "Image4", "Image5"
    // Whether Timer2 is still enabled after that tick.
    bool running;
};

class FramesTest : public SplashTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FramesTest, IconShowsItsFrame) {
    startUntil(kHandOver + GetParam().tick * kFrameTick);
    auto& s = splash();
    const forms::Picture icon = s.Image2.picture();
    if (std::string(GetParam().shows) == "Image4") {
        EXPECT_EQ(icon, s.Image4.picture());
    } else if (std::string(GetParam().shows) == "Image5") {
        EXPECT_EQ(icon, s.Image5.picture());
    } else {
        // Image2 is the icon itself, so there is no separate control to compare its first frame
        // with. It is recognised by differing from the other two pictures and by its file name.
        EXPECT_NE(icon, s.Image4.picture());
        EXPECT_NE(icon, s.Image5.picture());
        // Must be fatal: the next line reads through the picture and would fail on an empty one.
        ASSERT_TRUE(icon);
        EXPECT_NE(icon->file.find("splash_frame1.png"), std::string::npos);
    }
    EXPECT_EQ(s.Timer2.state().enabled, GetParam().running);
}

// The ticks stand on both sides of each change: 8 and 9, 16 and 17, 24 and 25. Tick 25 keeps the
// last picture and only stops the timer, and tick 40 shows that it stays so.
INSTANTIATE_TEST_SUITE_P(Ticks, FramesTest,
    ::testing::Values(FrameCase{0, "Image2", true}, FrameCase{8, "Image2", true}, FrameCase{9, "Image4", true},
                      FrameCase{16, "Image4", true}, FrameCase{17, "Image5", true}, FrameCase{24, "Image5", true},
                      FrameCase{25, "Image5", false}, FrameCase{40, "Image5", false}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return "tick" + std::to_string(info.param.tick); });

// ---- clicks

struct ClickCase {
    // Name of a control, or "background" for a click on the form itself. It also serves as the
    // test's name.
    const char* item;
    bool hides;
};

class SplashClickTest : public SplashTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(SplashClickTest, EightItemsHideTheSplashAndNothingElse) {
    // Both timers are in mid-course here, with 5 waiting ticks and 10 frame ticks gone, so a click
    // that stopped either would be noticed later.
    startUntil(kHandOver + 5 * kSplashTick);
    const std::string item = GetParam().item;
    if (item == "background") {
        clickForm(splash());
    } else {
        forms::Control* control = nullptr;
        for (forms::Control* c : splash().controls()) {
            if (c->name() == item) control = c;
        }
        // Catches a name in the table that no control has, before it is used as a pointer.
        ASSERT_NE(control, nullptr) << item;
        click(*control);
    }
    EXPECT_EQ(shown(splash()), !GetParam().hides);
    // Hiding is not closing: a splash that was unloaded would lose its timers and with them the
    // hand-over.
    EXPECT_TRUE(splash().isLoaded());
    EXPECT_TRUE(splash().Timer1.runningState()) << "the timers go on";
    EXPECT_FALSE(form1().state().visible);

    // The hand-over comes on the same tick as without the click.
    runUntil(kStartUpWork - 1);
    EXPECT_FALSE(form1().state().visible);
    // By now more than 40 frame ticks would have fitted in, so 25 is where the animation stopped
    // by itself, even on a hidden window.
    EXPECT_EQ(splash().FrameCounter, 25) << "the animation ran to its end";
    runUntil(kStartUpWork);
    expectHandedOver();
}

INSTANTIATE_TEST_SUITE_P(Items, SplashClickTest,
    ::testing::Values(ClickCase{"lblPlatform", true}, ClickCase{"lblLicenseTo", true}, ClickCase{"lblWarning", true},
                      ClickCase{"lblCompany", true}, ClickCase{"lblCopyright", true}, ClickCase{"lblVersion", true},
                      ClickCase{"lblLogo", true}, ClickCase{"Image1", true}, ClickCase{"lblProductName1", false},
                      ClickCase{"Label1", false}, ClickCase{"Image2", false}, ClickCase{"Image6", false},
                      ClickCase{"background", false}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.item); });

TEST_F(SplashTest, CloseRequestIsIgnored) {
    startUntil(kHandOver + kSplashTick);
    splash().userClose();
    EXPECT_TRUE(shown(splash()));
    runUntil(kStartUpWork);
    expectHandedOver();
}

// ---- "User.inf"

struct UserInfCase {
    const char* why;
    const char* bytes;  // null: no file
    bool lost;          // the dialog asks again
    // Class, speed, birthday and name in the order of the lines. Lost cases give an empty list,
    // which leaves null pointers, so these may be compared only when the file was accepted.
    std::array<const char*, 4> read;
};

class UserInfTest : public SplashTest, public ::testing::WithParamInterface<UserInfCase> {};

TEST_P(UserInfTest, ReadOrAskedAgain) {
    const UserInfCase& c = GetParam();
    std::filesystem::remove(folder / "User.inf");
    // Null leaves the folder without the file, while an empty string creates a file of no bytes;
    // both lead to the dialog, but by different ways.
    if (c.bytes != nullptr) writeFile("User.inf", c.bytes);
    // An existing run log makes this a later start, which decides two checks below: the dialog's
    // texts for lost information and the prefix "Ran " of the new line.
    writeFile("first.txt", "Ran earlier\r\n");
    startUntil(kStartUpWork);

    EXPECT_TRUE(shown(form1()));
    EXPECT_FALSE(splash().isLoaded());
    EXPECT_FALSE(shown(corvLogo()));
    // The main window is shown in both cases, but while the dialog asks it takes no input.
    EXPECT_EQ(form1().state().enabled, !c.lost);
    EXPECT_EQ(shown(first()), c.lost);
    if (c.lost) {
        EXPECT_EQ(platform.raised.back(), "First") << "in front of the main window";
        EXPECT_EQ(first().SSCommand1.caption(), "Re-Register with Pickory") << "the texts for lost information";
    } else {
        EXPECT_EQ(splash().CPUClass, c.read[0]);
        EXPECT_EQ(splash().Speed, c.read[1]);
        EXPECT_EQ(splash().Birthday, c.read[2]);
        EXPECT_EQ(splash().FullName, c.read[3]);
    }
    // Read while the work runs; the splash's variables outlive its close.
    EXPECT_TRUE(platform.boxes.empty()) << "nothing is reported";
    EXPECT_EQ(readFile("first.txt"), "Ran earlier\r\n" + runLogLine("Ran ")) << "the start's line, as on any start";
    if (c.bytes != nullptr) {
        EXPECT_EQ(readFile("User.inf"), c.bytes) << "read, never written";
    }
}

// A line ends at CR, with or without LF, or at the end of the file. LF alone ends nothing, so
// "lineFeedsOnly" holds a single line and counts as lost. Four lines are enough even if they are
// empty, and further ones are ignored.
INSTANTIATE_TEST_SUITE_P(Files, UserInfTest,
    ::testing::Values(
        UserInfCase{"fourLines", "Pentium\r\n200\r\n01/02/03\r\nAda B\r\n", false, {"Pentium", "200", "01/02/03", "Ada B"}},
        UserInfCase{"moreLines", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\n", false, {"A", "B", "C", "D"}},
        UserInfCase{"crWithoutLf", "A\rB\rC\rD\r", false, {"A", "B", "C", "D"}},
        UserInfCase{"lastLineUnended", "A\r\nB\r\nC\r\nD", false, {"A", "B", "C", "D"}},
        UserInfCase{"emptyLines", "\r\n\r\n\r\n\r\n", false, {"", "", "", ""}},
        UserInfCase{"missing", nullptr, true, {}},
        UserInfCase{"twoLines", "A\r\nB\r\n", true, {}},
        UserInfCase{"empty", "", true, {}},
        UserInfCase{"lineFeedsOnly", "A\nB\nC\nD\n", true, {}}),
    [](const ::testing::TestParamInfo<UserInfCase>& info) { return std::string(info.param.why); });

TEST_F(SplashTest, UnreadableUserInfIsAskedAgain) {
    std::filesystem::remove(folder / "User.inf");
    // The name exists but cannot be read as a file, so finding it is not enough to count the user
    // as known.
    std::filesystem::create_directory(folder / "User.inf");
    startUntil(kStartUpWork);
    EXPECT_TRUE(shown(first()));
    EXPECT_FALSE(form1().state().enabled);
    EXPECT_TRUE(exists("first.txt"));
}

// ---- the run log

TEST_F(SplashTest, FirstStartCreatesTheRunLog) {
    startUntil(kStartUpWork);
    // The whole content is compared: one line, and no "Ran " line beside it on the same start.
    EXPECT_EQ(readFile("first.txt"), runLogLine("First Run "));
}

TEST_F(SplashTest, LaterStartsAddALine) {
    writeFile("first.txt", "First Run 1/1/2026 at 9:00:00 AM\r\nRan 1/2/2026 at 9:00:00 AM\r\n");
    // The log takes date and time as the platform words them: other formats than the usual one
    // appear unchanged in the new line, and the two older lines stay as they were.
    platform.date = "26.12.2026";
    platform.time = "13:05:09";
    startUntil(kStartUpWork);
    EXPECT_EQ(readFile("first.txt"),
              "First Run 1/1/2026 at 9:00:00 AM\r\nRan 1/2/2026 at 9:00:00 AM\r\nRan 26.12.2026 at 13:05:09\r\n");
}

// The dialog's load looks for the run log before the work writes the first line.
TEST_F(SplashTest, VeryFirstStartAsksWithTheFirstRunTexts) {
    std::filesystem::remove(folder / "User.inf");
    startUntil(kStartUpWork);
    ASSERT_TRUE(shown(first()));
    // If the log line were written first, the dialog would find the log and show the texts for
    // lost information instead.
    EXPECT_EQ(first().SSCommand1.caption(), "Start Using Pickory");
    EXPECT_EQ(first().Label7.caption(), "Pickory will automatically apply the changes to the program");
    EXPECT_EQ(readFile("first.txt"), runLogLine("First Run "));
}

// A run log that cannot be written (here a folder in its place): nothing is told, the main
// window takes over all the same.
TEST_F(SplashTest, UnwritableRunLogStillHandsOver) {
    std::filesystem::create_directory(folder / "first.txt");
    startUntil(kStartUpWork);
    expectHandedOver();
    EXPECT_TRUE(form1().state().enabled);
    EXPECT_FALSE(shown(first()));
    EXPECT_TRUE(platform.boxes.empty());
    // The user's data has been read in spite of the failed log, so the failure costs nothing but
    // the log line.
    EXPECT_EQ(splash().FullName, "Pat Sample");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "first.txt"));
}

TEST_F(SplashTest, UnwritableRunLogWithoutUserInfShowsTheDialogOnce) {
    std::filesystem::remove(folder / "User.inf");
    // Two steps fail in the same start: there is no user information to read and no log can be
    // written.
    std::filesystem::create_directory(folder / "first.txt");
    startUntil(kStartUpWork);
    expectHandedOver();
    EXPECT_FALSE(form1().state().enabled);
    ASSERT_TRUE(shown(first()));
    EXPECT_EQ(platform.raised.back(), "First") << "in front of the main window";
    EXPECT_TRUE(platform.boxes.empty());
    // Further time must neither close the dialog nor bring a message.
    runUntil(kStartUpWork + 1000);
    EXPECT_TRUE(shown(first()));
}

// ---- after the start-up

struct HideCase {
    const char* why;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // running test as their argument instead.
    void (*hide)(SplashTest&);
};

// The lambdas stand outside the fixture and cannot reach its protected members, so this class
// makes the two they need public.
class HideAfterStartTest : public SplashTest, public ::testing::WithParamInterface<HideCase> {
public:
    pickory::Form1& main() { return form1(); }
    using SplashTest::platform;
};

// The splash is closed by then: hiding it creates it afresh, hidden, and nothing starts it.
TEST_P(HideAfterStartTest, HidingTheSplashShowsNothing) {
    startUntil(kStartUpWork);
    // The closed splash is the precondition: only then does hiding it have to create it again.
    ASSERT_FALSE(splash().isLoaded());
    GetParam().hide(*this);
    EXPECT_TRUE(splash().isLoaded());
    EXPECT_FALSE(splash().state().visible);
    // A running timer would count up to the start-up work a second time; the unchanged run log
    // below confirms that this does not happen.
    EXPECT_FALSE(splash().Timer1.runningState());
    EXPECT_FALSE(splash().Timer2.runningState());
    EXPECT_FALSE(form1().state().visible);
    // With the main window hidden, the restore icon is what remains for the user.
    EXPECT_TRUE(shown(form5()));
    const std::string log = readFile("first.txt");
    runUntil(kStartUpWork + 5000);
    EXPECT_EQ(readFile("first.txt"), log);
    EXPECT_FALSE(splash().state().visible);
}

INSTANTIATE_TEST_SUITE_P(Ways, HideAfterStartTest,
    ::testing::Values(HideCase{"mainWindowH", [](SplashTest& t) { click(static_cast<HideAfterStartTest&>(t).main().Label27); }},
                      HideCase{"menuHideMe", [](SplashTest& t) {
                          // The cast holds because the test body passes itself, and that is a
                          // HideAfterStartTest.
                          auto& test = static_cast<HideAfterStartTest&>(t);
                          // The choice has to be set before the right button goes down, since the
                          // menu opens and is answered within that press.
                          test.platform.choose("HideMe");
                          test.main().userMouseDown(forms::vbRightButton);
                      }}),
    [](const ::testing::TestParamInfo<HideCase>& info) { return std::string(info.param.why); });

// Hidden while the start-up runs: the splash hides too, and the work still comes.
TEST_F(SplashTest, HidingDuringTheStartHidesTheSplash) {
    startUntil(kHandOver + 3 * kSplashTick);
    // The main window has existed since the first waiting tick, though hidden, so its item can
    // already be clicked.
    click(form1().Label27);
    EXPECT_FALSE(splash().state().visible);
    // The timer goes on under the hidden splash, so the work comes at its usual time and shows the
    // main window although it was hidden before.
    EXPECT_TRUE(splash().Timer1.runningState());
    runUntil(kStartUpWork);
    expectHandedOver();
}

}  // namespace
