// Keeping a set: the exact bytes of the results file, the clipboard, the hand-off to the ticket
// list, the auto boxes and their menu marks, "View Saved File", and the pointer rules of the
// keep controls.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/fixture.h"

namespace {

using headless::click;
using headless::hover;
using headless::press;
using headless::release;
using testing_support::PickoryTest;

// A reference, so nothing is copied at start-up; the text is read inside the test bodies. The
// expected contents put a set straight after it, so any line break between the two belongs to the
// header.
const std::string& kHeader = testing_support::kResultsHeader;
// The sets that the default inputs give for these draws (see the generator's tests).
const std::string kSetA = "1 - 6 - 2 - 17 - 13 - 14 - 2";
constexpr float kDrawA = 0.0f;
const std::string kSetB = "25 - 30 - 22 - 57 - 38 - 53 - 26";
// The largest float below 1. 16777216 is 2^24 and floats just under 1 lie 2^-24 apart, so the
// subtraction is exact and does not round up to 1.0.
constexpr float kDrawB = 1.0f - 1.0f / 16777216.0f;

// Common ground for the suites below: a started program, draws that a test can fix, and short
// access to the main window and the list. GoogleTest builds a new fixture object and runs SetUp
// for each test.
class KeepingTest : public PickoryTest {
protected:
    // The base call comes first, because app is inherited from the base and has to be ready before
    // start().
    void SetUp() override {
        PickoryTest::SetUp();
        app->start();
    }
    pickory::Form1& f() { return form1(); }
    // Fixes the draw before the click, so the set is known: kDrawA gives kSetA and kDrawB gives
    // kSetB. While the auto boxes are checked, this one call also writes the file and fills the
    // list.
    void generate(float draw) {
        drawAlways(draw);
        click(f().Command1);
    }
    // A user clears the two auto boxes, so that only the keep buttons keep.
    void keepByHandOnly() {
        // Both boxes start out checked and a click toggles them, so this belongs once, before the
        // first generate(). A second call would switch the automatic keeping on again.
        click(f().Check1);
        click(f().Check5);
    }
    std::vector<std::string> listItems() { return form4().List1.itemsCopy(); }
};

// ---- before the first generation: nothing to keep

struct NoSetCase {
    const char* button;
    // Command2 makes Command1 the default button even when there is no set to keep; the other two
    // leave it alone.
    bool makesGenerateDefault;
};
// GoogleTest finds this by the argument type and prints a failing case by its button name.
void PrintTo(const NoSetCase& c, std::ostream* os) { *os << c.button; }

class NoSetTest : public KeepingTest, public ::testing::WithParamInterface<NoSetCase> {};

TEST_P(NoSetTest, KeepsNothingAnywhere) {
    // The case holds a name, since the window does not exist yet when the cases are built; the
    // loop turns it into the control. A new case needs its button in this array, or nothing is
    // clicked.
    forms::SSCommand* const buttons[] = {&f().Command12, &f().Command13, &f().Command2};
    for (forms::SSCommand* b : buttons) {
        if (b->name() == GetParam().button) click(*b);
    }
    EXPECT_FALSE(exists("Results.txt"));
    EXPECT_TRUE(platform.clipboard.empty());
    EXPECT_FALSE(form4().isLoaded()) << "the list window was used";
    EXPECT_EQ(f().Text1.text(), "");
    EXPECT_TRUE(f().visible());
    EXPECT_EQ(f().Command1.isDefault(), GetParam().makesGenerateDefault);
    EXPECT_TRUE(platform.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, NoSetTest,
                         ::testing::Values(NoSetCase{"Command12", false}, NoSetCase{"Command13", false},
                                           NoSetCase{"Command2", true}),
                         [](const auto& info) { return std::string(info.param.button); });

// ---- the results file, byte for byte

TEST_F(KeepingTest, FirstKeepWritesTheHeaderAndLaterKeepsOnlyTheirLine) {
    keepByHandOnly();
    generate(kDrawA);
    // Generating alone must not create the file, or the next check could not tell which step wrote
    // it.
    ASSERT_FALSE(exists("Results.txt"));

    click(f().Command12);
    EXPECT_EQ(readFile("Results.txt"), kHeader + kSetA + "\r\n");

    click(f().Command12);  // the same set twice stands twice
    generate(kDrawB);
    click(f().Command12);
    EXPECT_EQ(readFile("Results.txt"), kHeader + kSetA + "\r\n" + kSetA + "\r\n" + kSetB + "\r\n");
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(KeepingTest, ExistingFileGetsNoHeaderEvenWhenEmpty) {
    keepByHandOnly();
    generate(kDrawA);
    // Existence decides about the header, not size: a file of zero bytes ends up with just the
    // set's line, and one with text gets the line appended. Each pass writes the file anew, so the
    // passes do not build on each other.
    for (const std::string& before : {std::string(), std::string("kept earlier\r\n")}) {
        writeFile("Results.txt", before);
        click(f().Command12);
        EXPECT_EQ(readFile("Results.txt"), before + kSetA + "\r\n") << "file before: '" << before << "'";
    }
}

// ---- the auto boxes

struct AutoCase {
    bool gather;
    bool save;
};
void PrintTo(const AutoCase& c, std::ostream* os) { *os << "gather " << c.gather << ", save " << c.save; }

class AutoBoxTest : public KeepingTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoBoxTest, EachGenerationKeepsWhereTheBoxesSay) {
    // Both boxes start checked, so a click is needed just for those that the case wants off.
    if (!GetParam().gather) click(f().Check1);
    if (!GetParam().save) click(f().Check5);
    generate(kDrawA);
    generate(kDrawB);

    EXPECT_EQ(readFile("Results.txt"), GetParam().save ? kHeader + kSetA + "\r\n" + kSetB + "\r\n" : "");
    // A missing file is expected to read as an empty string above, so existence is checked on its
    // own to tell "no file" from "empty file".
    EXPECT_EQ(exists("Results.txt"), GetParam().save);
    if (GetParam().gather) {
        // The list collects both sets in order, while Text1 shows just the latest.
        EXPECT_EQ(listItems(), (std::vector<std::string>{kSetA, kSetB}));
        EXPECT_EQ(f().Text1.text(), kSetB);
        EXPECT_TRUE(f().Command1.isDefault());
    } else {
        EXPECT_FALSE(form4().isLoaded());
        EXPECT_EQ(f().Text1.text(), "");
    }
    // The first keep to the list loads the list window, whose load hides this window.
    EXPECT_TRUE(f().visible());
    EXPECT_TRUE(platform.clipboard.empty());
    EXPECT_TRUE(platform.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Combinations, AutoBoxTest,
                         ::testing::Values(AutoCase{true, true}, AutoCase{true, false}, AutoCase{false, true},
                                           AutoCase{false, false}),
                         [](const auto& info) {
                             // GoogleTest wants unique names without spaces or punctuation; {true,
                             // false} becomes GatherNoSave.
                             return std::string(info.param.gather ? "Gather" : "NoGather") +
                                    (info.param.save ? "Save" : "NoSave");
                         });

// The file comes first: when it cannot be written the set never reaches the list.
TEST_F(KeepingTest, UnwritableResultsFileIsReportedAndNothingElseIsLost) {
    generate(kDrawA);
    ASSERT_EQ(listItems(), std::vector<std::string>{kSetA});
    // A directory under the file's name makes opening it for writing fail even for root, which
    // permission bits would not do. The file from the first generation has to go before the
    // directory can take its name.
    std::filesystem::remove(path("Results.txt"));
    std::filesystem::create_directory(path("Results.txt"));
    const auto boxesBefore = platform.boxes.size();

    generate(kDrawB);

    ASSERT_EQ(platform.boxes.size(), boxesBefore + 1);
    EXPECT_NE(platform.boxes.back().text.find(path("Results.txt")), std::string::npos) << platform.boxes.back().text;
    EXPECT_FALSE(platform.ended);
    // The new set stays on display although neither the file nor the list took it, which is why it
    // can still be copied below.
    EXPECT_EQ(numbers(), kSetB);
    EXPECT_EQ(listItems(), std::vector<std::string>{kSetA});
    EXPECT_TRUE(std::filesystem::is_directory(path("Results.txt")));

    click(f().Command13);  // the program goes on
    EXPECT_EQ(platform.clipboard, std::vector<std::string>{kSetB});
}

TEST_F(KeepingTest, ReadOnlyFolderIsReportedAndTheFileStaysIntact) {
    keepByHandOnly();
    generate(kDrawA);
    click(f().Command12);
    const std::string before = readFile("Results.txt");
    // Both are locked: the file so that it cannot be opened for writing, the folder so that no new
    // file can be put in its place.
    chmod(path("Results.txt").c_str(), 0444);
    chmod(folder.c_str(), 0555);
    // Permission bits do not stop root, so the failure cannot be provoked there. The folder gets
    // its mode back first, because the skip returns from the test.
    if (access(path("Results.txt").c_str(), W_OK) == 0) {
        chmod(folder.c_str(), 0755);
        GTEST_SKIP() << "running as a user who may write anyway";
    }
    generate(kDrawB);
    click(f().Command12);
    // Put back before the first ASSERT, which returns on failure and would leave a folder whose
    // entries cannot be removed.
    chmod(folder.c_str(), 0755);
    // With both auto boxes off, generate() writes nothing, so the one box stems from the Command12
    // click.
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].style, forms::vbCritical);
    EXPECT_EQ(readFile("Results.txt"), before);
    EXPECT_FALSE(platform.ended);
}

TEST_F(KeepingTest, AutoBoxClicksSetBothMenuMarks) {
    // Ties an auto box to its two menu marks; the members are references, so the checks read the
    // live controls.
    struct Mirror {
        forms::SSCheck& box;
        forms::MenuItem& program;
        forms::MenuItem& hidden2;
    };
    const Mirror mirrors[] = {{f().Check1, form2().AGather, form2().AGather2},
                              {f().Check5, form2().ASave, form2().ASave2}};
    for (const Mirror& m : mirrors) {
        SCOPED_TRACE(m.box.name());
        event([&] { f().Image1.setBorderStyle(1); });
        click(m.box);
        EXPECT_FALSE(m.box.checked());
        EXPECT_FALSE(m.program.checked());
        EXPECT_FALSE(m.hidden2.checked());
        EXPECT_EQ(f().Image1.borderStyle(), 0);

        click(m.box);
        EXPECT_TRUE(m.box.checked());
        EXPECT_TRUE(m.program.checked());
        EXPECT_TRUE(m.hidden2.checked());

        // The second click left the box checked, so this is a real change of value without a
        // click, and both marks must still follow.
        event([&] { m.box.setValue(0); });  // as a menu command sets it
        EXPECT_FALSE(m.program.checked());
        EXPECT_FALSE(m.hidden2.checked());
    }
}

// ---- Text1 and "<< Clear Text"

TEST_F(KeepingTest, Text1ClickSelectsTheWholeLine) {
    generate(kDrawB);
    ASSERT_EQ(f().Text1.text(), kSetB);
    event([&] { f().Image1.setBorderStyle(1); });
    click(f().Text1);
    EXPECT_EQ(f().Text1.selStart(), 0);
    // kSetB has 32 characters: seven two-digit numbers and six separators of three.
    EXPECT_EQ(f().Text1.selLength(), static_cast<int>(kSetB.size()));
    EXPECT_EQ(f().Image1.borderStyle(), 0);

    // Shows the upper limit: of 200 characters a click selects 168, far more than a set like kSetB
    // needs.
    const std::string longer(200, '7');
    event([&] { f().Text1.setText(longer); });
    click(f().Text1);
    EXPECT_EQ(f().Text1.selLength(), 168);
}

TEST_F(KeepingTest, ClearTextEmptiesText1AndKeepsTheList) {
    generate(kDrawA);
    click(f().Command6);
    EXPECT_EQ(f().Text1.text(), "");
    EXPECT_EQ(listItems(), std::vector<std::string>{kSetA});
    // Command2 takes the current set, not the text of the emptied box, so Text1 is filled again.
    // The list accepts the same set twice.
    click(f().Command2);
    EXPECT_EQ(f().Text1.text(), kSetA);
    EXPECT_EQ(listItems(), (std::vector<std::string>{kSetA, kSetA}));
}

// ---- the clipboard

TEST_F(KeepingTest, CopyPutsTheLineOnTheClipboard) {
    generate(kDrawA);
    click(f().Command13);
    generate(kDrawB);
    click(f().Command13);
    // The test platform records the copies in order, not just the latest text, so both sets are
    // found.
    EXPECT_EQ(platform.clipboard, (std::vector<std::string>{kSetA, kSetB}));
}

TEST_F(KeepingTest, ClipboardThatCannotBeOpenedIsReported) {
    generate(kDrawA);
    platform.clipboardFails = true;
    click(f().Command13);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].style, forms::vbCritical);
    EXPECT_FALSE(platform.ended);
    EXPECT_EQ(numbers(), kSetA);
}

// ---- "View Saved File"

TEST_F(KeepingTest, ViewSavedFileBeforeTheListWasUsedKeepsTheMainWindowOnScreen) {
    keepByHandOnly();
    generate(kDrawA);
    click(f().Command12);
    ASSERT_FALSE(form4().isLoaded());
    // Both start with the opposite of what is expected later, so the test also fails if no box
    // comes up and the callback does not run.
    bool hiddenDuringBox = false, topmostDuringBox = true;
    // The callback runs while the box is open, the one moment at which the hidden window and the
    // dropped topmost state can be seen; after the click both are back.
    platform.answerBox(forms::vbOK, [&](const headless::BoxCall&) {
        hiddenDuringBox = !f().state().visible;
        topmostDuringBox = f().state().topmost;
    });

    click(f().Command14);

    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Loaded 1 file(s) into memory");
    EXPECT_EQ(platform.boxes[0].title, "Pickory");
    EXPECT_EQ(platform.programs,
              (std::vector<std::vector<std::string>>{{path("pickory-viewer"), path("Results.txt")}}));
    EXPECT_TRUE(hiddenDuringBox) << "the list window's first load hides the main window";
    EXPECT_FALSE(topmostDuringBox);
    EXPECT_TRUE(f().visible());
    EXPECT_TRUE(f().topmost());
    EXPECT_TRUE(form4().isLoaded());
    EXPECT_FALSE(form4().visible());
}

TEST_F(KeepingTest, ViewSavedFileWithoutAFileSaysSoAndReturnsToTheTopmostBand) {
    bool topmostDuringBox = true;
    platform.answerBox(forms::vbOK, [&](const headless::BoxCall&) { topmostDuringBox = f().state().topmost; });
    click(f().Command14);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "There are currently no saved results available");
    EXPECT_EQ(platform.boxes[0].title, "Oops");
    EXPECT_EQ(platform.boxes[0].style, forms::vbExclamation);
    EXPECT_FALSE(topmostDuringBox);
    EXPECT_TRUE(platform.programs.empty());
    EXPECT_FALSE(form4().isLoaded());
    EXPECT_TRUE(f().visible());
    EXPECT_TRUE(f().topmost());
}

// ---- pointer rules of the keep controls

struct PointerCase {
    const char* control;
    const char* helpText;  // null: the help line keeps its text
    bool hoverSound;
    bool pressClearsBorder;
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.control; }

class PointerTest : public KeepingTest, public ::testing::WithParamInterface<PointerCase> {
protected:
    // Looks the control up by name in the running window. The throw makes a wrong name fail the
    // test.
    forms::Control& control() {
        for (forms::Control* c : f().controls()) {
            if (c->name() == GetParam().control) return *c;
        }
        throw std::runtime_error("no control");
    }
};

TEST_P(PointerTest, HelpLineHoverSoundAndPress) {
    forms::Control& c = control();
    event([&] { f().HelpLine("before"); });
    // Drops earlier sounds, so that names() and calls[0] below show just what the hover played.
    platform.soundService.clear();
    event([&] { f().Image2.setPicture(f().Image5.picture()); });  // as the idle loops leave it

    hover(c);
    EXPECT_EQ(f().StatusBar1.panelText(), GetParam().helpText ? GetParam().helpText : "before");
    if (GetParam().hoverSound) {
        EXPECT_EQ(platform.soundService.names(), std::vector<std::string>{"popup.wav"});
        // SND_ASYNC returns without waiting for the sound to end, and SND_NODEFAULT keeps silence
        // when the sound cannot be found.
        EXPECT_EQ(platform.soundService.calls[0].flags, forms::SND_ASYNC | forms::SND_NODEFAULT);
        EXPECT_TRUE(f().MusicIconOff());
    } else {
        EXPECT_TRUE(platform.soundService.calls.empty());
        EXPECT_TRUE(f().MusicIconOn());
    }

    for (int button : {forms::vbLeftButton, forms::vbRightButton, forms::vbMiddleButton}) {
        // Set again for each button, since the press before may have cleared it.
        event([&] { f().Image1.setBorderStyle(1); });
        // The press and its release alone, without the click that a release over it brings.
        c.userMouseDown(button);
        c.userMouseUp(button);
        EXPECT_EQ(f().Image1.borderStyle(), GetParam().pressClearsBorder ? 0 : 1) << "button " << button;
    }
    EXPECT_TRUE(platform.popups.empty());
    EXPECT_TRUE(platform.drags.empty());
}

// Here the controls whose case has hoverSound set must be silent too, and the icon must stay as it
// is.
TEST_P(PointerTest, HoverIsSilentWhileTheMusicIsOn) {
    event([&] {
        f().Music = true;
        f().Image2.setPicture(f().Image5.picture());
    });
    platform.soundService.clear();
    hover(control());
    EXPECT_TRUE(platform.soundService.calls.empty());
    EXPECT_TRUE(f().MusicIconOn());
}

// For Text1 it is the click that clears the border, as Text1ClickSelectsTheWholeLine shows, so its
// press alone must leave the border at 1.
INSTANTIATE_TEST_SUITE_P(
    Controls, PointerTest,
    ::testing::Values(PointerCase{"Command12", "Save Generated Numbers to File", true, true},
                      PointerCase{"Command13", "Save Generated Numbers to Clipboard", true, true},
                      PointerCase{"Command2", "Save Current Generated Numbers", true, true},
                      PointerCase{"Command14", nullptr, true, true},
                      PointerCase{"Check1", "Auto Saves Generated Numbers to List", false, true},
                      PointerCase{"Check5", "Auto Saves Generated Numbers to File", false, true},
                      PointerCase{"Text1", nullptr, false, false}, PointerCase{"Command6", nullptr, false, false}),
    [](const auto& info) { return std::string(info.param.control); });

}  // namespace
