// What the windows rely on from a platform, row by row, on the headless platform that the
// behaviour tests use and on the Qt platform that the program runs on. A row that passes on one
// side and fails on the other is a place where the tests and the program part ways.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/headless/headless.h"
#include "tests/contract/sides.h"
#include "tests/support/wave_files.h"

namespace contract {
namespace {

using testing_support::WaveShape;

// Each row runs once per platform, with a new side for each run. A row scripts the user's answers
// first and then opens the box or menu inside event(), because msgBox, inputBox and popupMenu
// return only after the answer; a script set up later would come too late.
class ContractTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override { side = GetParam() == Kind::Headless ? makeHeadlessSide() : makeQtSide(); }
    void TearDown() override {
        // Catches a scripted answer that never met its box or menu, even when the row's own checks
        // passed. It has to be read before the side is destroyed.
        EXPECT_EQ(side->unmetSteps(), "");
        side.reset();
    }
    Window& w() { return side->window(); }
    // Stands for the run of an event handler: a run-time error inside the code is reported in a
    // box and the rest of the code is skipped, as the clipboard row below checks.
    void event(const std::function<void()>& code) { side->event(code); }
    forms::SoundService& sound() { return side->platform().sound(); }
    std::string file(const std::string& name) const { return (side->folder() / name).string(); }

    std::unique_ptr<Side> side;
};

INSTANTIATE_TEST_SUITE_P(Platforms, ContractTest, ::testing::Values(Kind::Headless, Kind::Qt),
                         [](const auto& info) { return std::string(kindName(info.param)); });

// ---- timers: bounds wide enough for a busy machine, narrow enough to tell the cases apart

TEST_P(ContractTest, AnEnabledTimerTicksEachInterval) {
    event([&] { w().Timer1.setEnabled(true); });
    side->wait(520);
    EXPECT_GE(w().ticks, 3);
    EXPECT_LE(w().ticks, 11);
}

TEST_P(ContractTest, AStoppedTimerTicksNoMore) {
    event([&] { w().Timer1.setEnabled(true); });
    side->wait(200);
    event([&] { w().Timer1.setEnabled(false); });
    // Read after the stop, so a tick that came just before it is not held against the timer.
    const int ticks = w().ticks;
    // Without this a timer that never ran at all would pass the row.
    EXPECT_GE(ticks, 1);
    side->wait(300);
    EXPECT_EQ(w().ticks, ticks);
}

// The intervals are in milliseconds and the tick bounds are inclusive.
struct IntervalCase {
    const char* name;
    int from, to;
    int minTicks, maxTicks;  // after the change, over 420 ms
};

TEST_P(ContractTest, AnIntervalChangedWhileRunningTakesEffect) {
    // At 40 ms about 10 ticks fit into 420 ms; a timer that first finished its old 2000 ms would
    // give none. The other way round, the next tick is due long after the 420 ms, so not a single
    // one is allowed.
    for (const IntervalCase& c : {IntervalCase{"faster", 2000, 40, 4, 11}, IntervalCase{"slower", 40, 2000, 0, 0}}) {
        SCOPED_TRACE(c.name);
        event([&] {
            w().Timer1.setInterval(c.from);
            w().Timer1.setEnabled(true);
        });
        // Lets the timer get into its old interval, so that the change meets a running timer.
        side->wait(100);
        event([&] { w().Timer1.setInterval(c.to); });
        const int before = w().ticks;
        side->wait(420);
        EXPECT_GE(w().ticks - before, c.minTicks);
        EXPECT_LE(w().ticks - before, c.maxTicks);
        // Both cases share the one window, so the timer must be off before the next sets its
        // starting interval.
        event([&] { w().Timer1.setEnabled(false); });
    }
}

TEST_P(ContractTest, TimersTickWhileABoxOrAMenuIsOpen) {
    event([&] {
        w().Timer1.setInterval(40);
        w().Timer1.setEnabled(true);
    });
    int during = 0;
    // The box stays open for 300 ms before Enter is pressed, room for about 7 ticks of 40 ms.
    side->boxKey(Key::Enter, 300);
    event([&] {
        // Counted directly around the call, inside the handler, so ticks before the box opens or
        // after it closes do not help the row to pass.
        const int before = w().ticks;
        side->program().msgBox("Still ticking?", forms::vbOKOnly);
        during = w().ticks - before;
    });
    EXPECT_GE(during, 3) << "under the box";

    side->menuChoice(nullptr, 300);
    event([&] {
        const int before = w().ticks;
        w().popupMenu(w().mnuPopup);
        during = w().ticks - before;
    });
    EXPECT_GE(during, 3) << "under the menu";
}

// ---- popup menus

struct MenuCase {
    const char* name;
    forms::MenuItem Window::*item;  // null: the menu is closed with Esc
    // What the window's log must hold afterwards, in this order: the entry of the item that ran,
    // if any, then "returned".
    std::vector<std::string> log;
};

TEST_P(ContractTest, APopupReturnsAfterTheChosenItemRan) {
    const std::vector<MenuCase> cases{
        {"First", &Window::mnuFirst, {"mnuFirst", "returned"}},
        {"Last", &Window::mnuLast, {"mnuLast", "returned"}},
        {"InASubmenu", &Window::mnuInner, {"mnuInner", "returned"}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The window lives for the whole row, so the entries of the previous case must go.
        w().log.clear();
        side->menuChoice(&(w().*c.item));
        event([&] {
            w().popupMenu(w().mnuPopup);
            // Written after popupMenu comes back, so its place behind the item's entry proves that
            // the item ran before the return and not later from a queue.
            w().log.push_back("returned");
        });
        EXPECT_EQ(w().log, c.log);
    }
}

TEST_P(ContractTest, WhatAUserCannotReachIsNeverChosen) {
    // The expected log is "returned" alone, so the menu must still open and close. On the Qt side
    // a hidden item has no path and the step just presses Esc; an item in a disabled submenu is
    // given up after a second, when the click on its heading opened nothing, and Esc follows.
    const std::vector<MenuCase> cases{
        {"Disabled", &Window::mnuOff, {"returned"}},
        {"Invisible", &Window::mnuHidden, {"returned"}},
        {"Separator", &Window::mnuLine, {"returned"}},
        {"SubmenuHeading", &Window::mnuMore, {"returned"}},
        {"InADisabledSubmenu", &Window::mnuBehind, {"returned"}},
        {"ClosedWithEsc", nullptr, {"returned"}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        w().log.clear();
        // A null member pointer must not be applied to the window; it is passed on as a null item,
        // which means Esc.
        side->menuChoice(c.item != nullptr ? &(w().*c.item) : nullptr);
        event([&] {
            w().popupMenu(w().mnuPopup);
            w().log.push_back("returned");
        });
        EXPECT_EQ(w().log, c.log);
    }
}

// ---- boxes

struct BoxCase {
    const char* name;
    int style;
    // Picks one of two ways to answer: true presses the key and leaves the button at 0, false
    // clicks the button and ignores the key.
    bool byKey;
    Key key;
    int button;  // when not by key: the answer whose button is clicked
    int answer;
};

TEST_P(ContractTest, BoxesAnswerByTheirDefaultAndCancelButtons) {
    // With a single button, Enter and Esc both answer vbOK. With Yes and No, Enter answers vbYes
    // and Esc vbNo. The icon in the style changes none of this.
    const std::vector<BoxCase> cases{
        {"OkEnter", forms::vbOKOnly, true, Key::Enter, 0, forms::vbOK},
        {"OkEsc", forms::vbOKOnly, true, Key::Escape, 0, forms::vbOK},
        {"WarningEnter", forms::vbExclamation, true, Key::Enter, 0, forms::vbOK},
        {"InformationEsc", forms::vbInformation, true, Key::Escape, 0, forms::vbOK},
        {"QuestionEnterIsYes", forms::vbQuestion | forms::vbYesNo, true, Key::Enter, 0, forms::vbYes},
        {"QuestionEscIsNo", forms::vbQuestion | forms::vbYesNo, true, Key::Escape, 0, forms::vbNo},
        {"QuestionClickNo", forms::vbQuestion | forms::vbYesNo, false, Key::Enter, forms::vbNo, forms::vbNo},
        {"CriticalEnterIsYes", forms::vbCritical | forms::vbYesNo, true, Key::Enter, 0, forms::vbYes},
        {"CriticalEscIsNo", forms::vbCritical | forms::vbYesNo, true, Key::Escape, 0, forms::vbNo},
        {"CriticalClickYes", forms::vbCritical | forms::vbYesNo, false, Key::Enter, forms::vbYes, forms::vbYes},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.byKey) side->boxKey(c.key);
        else side->boxButton(c.button);
        // No case expects 0, so a box call that never delivered an answer fails.
        int answer = 0;
        event([&] { answer = side->program().msgBox(c.name, c.style); });
        EXPECT_EQ(answer, c.answer);
    }
    const auto shown = side->shownBoxes();
    // The boxes are recorded in order over the whole row, one per case; a repeated or lost box
    // shows up here, and the check guards the index below.
    ASSERT_EQ(shown.size(), cases.size());
    EXPECT_EQ(shown[0], (std::pair<std::string, std::string>{"OkEnter", "Pickory"})) << "no title: the program's";
}

TEST_P(ContractTest, AnInputBoxGivesTheTypedTextOrNothingOnCancel) {
    struct Case {
        const char* typed;
        Key key;
        const char* result;
    };
    // Esc drops the text that was already typed. An empty text with Enter gives the same empty
    // result, so a caller cannot tell it from a cancel.
    for (const Case& c : {Case{"42", Key::Enter, "42"}, Case{"42", Key::Escape, ""}, Case{"", Key::Enter, ""}}) {
        SCOPED_TRACE(std::string(c.typed) + (c.key == Key::Enter ? " Enter" : " Esc"));
        side->input(c.typed, c.key);
        // Two cases expect an empty result, so the start value must be something else, or a call
        // that never delivered would pass.
        std::string result = "unset";
        event([&] { result = side->program().inputBox("How many?", "Generate xx Numbers"); });
        EXPECT_EQ(result, c.result);
    }
}

// ---- the clipboard

TEST_P(ContractTest, TheClipboardHoldsTheTextPutOnIt) {
    // The second text shows that a new copy replaces the old one and is not added to it.
    for (const char* text : {"1 - 6 - 2 - 17 - 13 - 14 - 2", "38 - 4 - 11 - 2 - 9 - 27 - 3"}) {
        event([&] { side->platform().setClipboardText(text); });
        EXPECT_EQ(side->clipboardText(), text);
    }
}

// A clipboard that cannot be opened is a run-time error of its own: the box reports it, the
// handler is abandoned and the program goes on.
void clipboardFailureRow(Side& side, const std::function<void()>& makeItFail) {
    makeItFail();
    // The error box waits for an answer as any other does, so its Enter is scripted before the
    // copy fails.
    side.boxKey(Key::Enter);
    std::vector<std::string> ran;
    side.event([&] {
        side.program().setClipboardText("1 - 2 - 3 - 4 - 5 - 6 - 7");
        // Reached only if the copy returned normally; an empty list therefore shows that the
        // handler was abandoned at the error.
        ran.push_back("after the copy");
    });
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(side.program().ended());
    const auto shown = side.shownBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].first.find("Run-time error '521'"), std::string::npos) << shown[0].first;
    // The callers are plain tests without the fixture, so its check at tear-down has to be made
    // here.
    EXPECT_EQ(side.unmetSteps(), "");
}

TEST(HeadlessContract, AClipboardFailureIsReportedAndTheProgramGoesOn) {
    auto side = makeHeadlessSide();
    // The switch belongs to the headless platform alone. The cast is unchecked and holds because
    // makeHeadlessSide built this side.
    clipboardFailureRow(*side, [&] { static_cast<headless::HeadlessPlatform&>(side->platform()).clipboardFails = true; });
}

// Disabled: Qt's clipboard takes every text and reports no failure, so there is nothing to provoke.
TEST(QtContract, DISABLED_AClipboardFailureIsReportedAndTheProgramGoesOn) {
    auto side = makeQtSide();
    clipboardFailureRow(*side, [] {});
}

// ---- sounds

struct FileCase {
    const char* name;
    // Gets the full path of the file to make; writing nothing leaves the file missing.
    std::function<void(const std::filesystem::path&)> write;
    // The expected return value of sndPlaySound. It does not say that anything is heard: a wave
    // without samples counts as played.
    bool plays;
};

// The size covers "WAVE" and the body but not the first eight bytes: a 24-byte format chunk and an
// empty data chunk of 8 give 36.
std::string riff(const std::string& body) {
    std::string s = "RIFF";
    testing_support::put32(s, static_cast<std::uint32_t>(4 + body.size()));
    return s + "WAVE" + body;
}

// The id must have four characters. No pad byte is added, so a body with an odd length would put
// the next chunk out of place; the bodies used here are even.
std::string chunk(const char* id, const std::string& body) {
    std::string s = id;
    testing_support::put32(s, static_cast<std::uint32_t>(body.size()));
    return s + body;
}

// Builds the 16-byte format body without judging it, so that unplayable formats can be written
// too. The sizes are derived with integer division: 12-bit mono at 22050 gives a frame of 1 byte
// and a rate of 33075 bytes per second.
std::string format(int code, int channels, int rate, int bits) {
    std::string s;
    testing_support::put16(s, static_cast<std::uint16_t>(code));
    testing_support::put16(s, static_cast<std::uint16_t>(channels));
    testing_support::put32(s, static_cast<std::uint32_t>(rate));
    testing_support::put32(s, static_cast<std::uint32_t>(rate * channels * bits / 8));
    testing_support::put16(s, static_cast<std::uint16_t>(channels * bits / 8));
    testing_support::put16(s, static_cast<std::uint16_t>(bits));
    return chunk("fmt ", s);
}

void bytes(const std::filesystem::path& p, const std::string& b) { testing_support::writeBytes(p, b); }

// Both sides decide alike on the same files: the headless one by the run time's check, the Qt one
// through SDL's strict loader and its conversion.
TEST_P(ContractTest, TheSameFilesPlay) {
    // Bytes behind the RIFF chunk do no harm, but the chunk itself must be whole and in order. A
    // 16-bit stereo frame takes 4 bytes, so the 6 data bytes of DataEndsInsideAFrame stop in the
    // middle of the second frame.
    const std::vector<FileCase> cases{
        {"Mono16", [](auto& p) { testing_support::writeWave(p); }, true},
        {"Stereo44100", [](auto& p) { testing_support::writeWave(p, {.rate = 44100, .channels = 2}); }, true},
        {"EightBit", [](auto& p) { testing_support::writeWave(p, {.bits = 8}); }, true},
        {"TwentyFourBit", [](auto& p) { testing_support::writeWave(p, {.bits = 24}); }, true},
        {"SixChannels", [](auto& p) { testing_support::writeWave(p, {.channels = 6}); }, true},
        {"NoSamples", [](auto& p) { bytes(p, riff(format(1, 1, 22050, 16) + chunk("data", ""))); }, true},
        {"MoreAfterTheRiffChunk", [](auto& p) { bytes(p, testing_support::waveBytes() + "trailing"); }, true},
        {"DataTruncated", [](auto& p) { bytes(p, testing_support::waveBytes({}, 100000)); }, false},
        {"DataEndsInsideAFrame", [](auto& p) { bytes(p, riff(format(1, 2, 22050, 16) + chunk("data", "abcdef"))); }, false},
        {"RiffLongerThanTheFile",
         [](auto& p) {
             std::string b = testing_support::waveBytes();
             // The RIFF size sits in bytes 4 to 7, lowest first, so a 1 in byte 6 makes the header
             // claim at least 65536 bytes.
             b[6] = '\x01';
             bytes(p, b);
         },
         false},
        {"DataBeforeFormat", [](auto& p) { bytes(p, riff(chunk("data", "abcd") + format(1, 1, 22050, 16))); }, false},
        {"NoData", [](auto& p) { bytes(p, riff(format(1, 1, 22050, 16))); }, false},
        {"NineChannels", [](auto& p) { testing_support::writeWave(p, {.channels = 9}); }, false},
        {"TwelveBit", [](auto& p) { bytes(p, riff(format(1, 1, 22050, 12) + chunk("data", "abcd"))); }, false},
        {"Float", [](auto& p) { bytes(p, riff(format(3, 1, 22050, 32) + chunk("data", "abcdabcd"))); }, false},
        {"MuLaw", [](auto& p) { bytes(p, riff(format(7, 1, 22050, 8) + chunk("data", "abcd"))); }, false},
        {"NotAWave", [](auto& p) { bytes(p, std::string(64, 'w')); }, false},
        {"Empty", [](auto& p) { bytes(p, ""); }, false},
        {"Missing", [](auto&) {}, false},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file(std::string(c.name) + ".wav");
        c.write(path);
        // SND_NODEFAULT keeps the default sound from standing in for a file that cannot be played,
        // which would blur the result.
        EXPECT_EQ(sound().sndPlaySound(path, forms::SND_ASYNC | forms::SND_NODEFAULT), c.plays);
        // The call above returns while the sound still plays; the empty path stops it before the
        // next case.
        sound().sndPlaySound("", forms::SND_ASYNC);
    }
}

struct HeardCase {
    const char* name;
    std::function<void()> play;
    bool heardLater;  // still heard after the sound's own length and more
};

TEST_P(ContractTest, LoopsGoOnAndEverythingElseEnds) {
    // At 30 ms the sound is long over after the 400 ms wait below, so whatever is heard then comes
    // from a loop.
    testing_support::writeWave(file("short.wav"), {.milliseconds = 30});
    const std::string shortWave = file("short.wav");
    const std::string folder = side->folder().string();
    const std::vector<HeardCase> cases{
        {"Once", [&] { sound().sndPlaySound(shortWave, forms::SND_ASYNC | forms::SND_NODEFAULT); }, false},
        {"Loop", [&] { sound().sndPlaySound(shortWave, forms::SND_ASYNC | forms::SND_LOOP); }, true},
        {"LoopStoppedByAnEmptyPath",
         [&] {
             sound().sndPlaySound(shortWave, forms::SND_ASYNC | forms::SND_LOOP);
             side->wait(100);
             sound().sndPlaySound("", forms::SND_ASYNC | forms::SND_NODEFAULT);
         },
         false},
        {"LoopStoppedByTheFolder",
         [&] {
             sound().sndPlaySound(shortWave, forms::SND_ASYNC | forms::SND_LOOP);
             side->wait(100);
             // The folder exists but is no sound: nothing new plays, and the running loop must end
             // all the same.
             sound().sndPlaySound(folder, forms::SND_ASYNC | forms::SND_NODEFAULT);
         },
         false},
        {"LoopEndedByTheNextSound",
         [&] {
             sound().sndPlaySound(shortWave, forms::SND_ASYNC | forms::SND_LOOP);
             side->wait(100);
             // The next sound must end the loop for good; a loop that resumed after it would still
             // be heard.
             sound().sndPlaySound(shortWave, forms::SND_ASYNC | forms::SND_NODEFAULT);
         },
         false},
        {"AMissingLoopPlaysTheDefaultSoundOnce",
         [&] { sound().sndPlaySound(file("missing.wav"), forms::SND_ASYNC | forms::SND_LOOP); },
         false},
    };
    for (const HeardCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.play();
        side->wait(400);
        EXPECT_EQ(side->heardOver(300), c.heardLater);
        // The looping case would otherwise sound on into the next one; the short wait lets the
        // output fall silent.
        sound().sndPlaySound("", forms::SND_ASYNC | forms::SND_NODEFAULT);
        side->wait(100);
    }
}

// ---- starting a program

TEST_P(ContractTest, AStartedProgramGetsItsArgumentsAsAList) {
    // The started program takes this path as its first argument and writes the others there, which
    // is why the comparison below leaves out the first entry.
    const std::filesystem::path output = side->folder() / "arguments";
    const std::string marker = file("marker");
    // A shell would create the marker file from three of these and expand the star and $HOME;
    // joining and splitting the list again would lose the empty argument and break those with
    // spaces or a line break.
    const std::vector<std::string> args{output.string(),
                                        "plain",
                                        "two words",
                                        "$(touch " + marker + ")",
                                        "`touch " + marker + "`",
                                        "a;b|c&d>" + marker,
                                        "'single' \"double\"",
                                        "*",
                                        "",
                                        "back\\slash",
                                        "new\nline",
                                        "$HOME ~"};
    bool started = false;
    event([&] { started = side->platform().startProgram(PRINT_ARGS, args); });
    ASSERT_TRUE(started);
    // A successful start does not mean that the program has finished, so this waits for its
    // output; the Qt side gives up after 5 seconds.
    const auto received = side->startedArguments(output);
    ASSERT_TRUE(received.has_value()) << "the program wrote nothing";
    EXPECT_EQ(*received, std::vector<std::string>(args.begin() + 1, args.end()));
    EXPECT_FALSE(std::filesystem::exists(marker)) << "a shell ran the arguments";
}

}  // namespace
}  // namespace contract
