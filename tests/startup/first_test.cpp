// The user-information dialog: its texts, the focus moves, the checks, the confirmation and
// "User.inf" written whole.
#include <array>
#include <cctype>

#include "common/OnTop1.h"
#include "tests/startup/startup_fixture.h"

namespace {

using namespace testing_support;
using namespace headless;

// One text serves for the class, the speed and the name alike; which of them is missing shows only
// in where the focus goes.
constexpr const char* kIncomplete = "You have not completely filled out this form";

// A fresh program folder: no "User.inf", so the start-up shows the dialog over the main window.
class FirstTest : public StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        startUntil(kStartUpWork);
        // A fatal failure in SetUp keeps the test body from running, so the tests can take an open
        // dialog for granted.
        ASSERT_TRUE(shown(first()));
        // The start-up has already left entries in these records. Clearing them makes boxes[0] the
        // first box that the test itself causes, and raised.back() a raise from the test.
        platform.boxes.clear();
        platform.raised.clear();
        platform.soundService.clear();
    }
    // Types into the box that has the focus, key by key, as the keyboard does.
    void type(const std::string& keys) {
        // The key code is the upper-case character and the last argument the character as typed:
        // 'a' goes in as 65 and 'a'. The cast matters because toupper is undefined for a negative
        // char. Keys go to the form, not to a box, so the focus may move on in the middle of a
        // string.
        for (char c : keys) first().userKey(std::toupper(static_cast<unsigned char>(c)), 0, c);
    }
    void fill(int cpu, const std::string& speed, const std::string& name) {
        // A negative index leaves the list unchosen. Zero is a real class, "4x86", so the test is
        // not for a value above zero.
        if (cpu >= 0) first().Combo1.userChoose(cpu);
        // The texts are set whole rather than typed, so a case can empty a box or leave it shorter
        // than a full entry.
        event([&] {
            first().Text1.setText(speed);
            first().Text5.setText(name);
        });
    }
    // Gives null once the dialog is closed; a caller that goes on to use the control has to check
    // for that first.
    forms::Control* focus() { return first().state().loaded ? first().activeControl() : nullptr; }
    // Builds the entire expected question, so a comparison also pins the fixed wording, the double
    // spaces between sentences and the single space at the very end.
    std::string question(const std::string& name, const std::string& cpu, const std::string& speed,
                         const std::string& birthday) {
        return name +
               ", Thank you for choosing Corvane Pickory as your Lottery Number Picker.  Please make sure the following "
               "information is correct.  You have a " +
               cpu + " Processor with a speed of " + speed + " Mhz.  You were born on " + birthday + ". ";
    }
};

TEST_F(FirstTest, OpensOverTheDisabledMainWindowWithTheFocusOnTheClass) {
    auto& f = first();
    EXPECT_EQ(f.state().design.caption, "Pickory - User Information");
    EXPECT_TRUE(f.state().topmost);
    EXPECT_FALSE(form1().state().enabled);
    EXPECT_EQ(focus(), &f.Combo1);
    EXPECT_EQ(f.defaultButton(), &f.SSCommand1) << "the default button from the start";
    // No class is chosen at first, and that state is itself a fault: the cases with cpu -1 rely on
    // it.
    EXPECT_EQ(f.Combo1.listIndex(), -1);
    EXPECT_EQ(f.Combo1.text(), "");
    // Indices run from 0 to 9. The tests below use 0 for "4x86", 2 for "6x86", 4 for "Pentium
    // MMX", 6 for "Pentium II" and 9 for "Other...".
    EXPECT_EQ(f.Combo1.listCount(), 10);
    EXPECT_EQ(f.Text1.text(), "000");
    // The name comes filled in, so a user who enters just a class and a speed can already confirm.
    EXPECT_EQ(f.Text5.text(), "Pat Sample");
    // These four strings are the dialog's result. They stay empty until the question is answered
    // with Yes.
    EXPECT_TRUE(f.CPUClass.empty() && f.Speed.empty() && f.Birthday.empty() && f.FullName.empty());
    // Input on the main window is refused while the dialog stands.
    click(form1().Command1);
    // The same click does fill this caption after a Yes, as
    // YesReplacesAnOlderFileAndGivesTheMainWindowBack checks. An empty caption therefore means
    // that the click was refused, not that it has no effect.
    EXPECT_EQ(form1().Label2.caption(), "");
}

TEST_F(FirstTest, CloseRequestIsIgnored) {
    first().userClose();
    EXPECT_TRUE(shown(first()));
    EXPECT_FALSE(form1().state().enabled);
}

// ---- moving through the boxes

TEST_F(FirstTest, FullBoxesHandTheFocusOnWithTheNextBoxSelected) {
    auto& f = first();
    f.Combo1.userChoose(6);
    EXPECT_EQ(f.Combo1.text(), "Pentium II");
    ASSERT_EQ(focus(), &f.Text1);
    // Start 0 and length 3 cover the whole of "000", so the first key replaces it: "4" leaves "4"
    // and not a full box that takes no more.
    EXPECT_EQ(f.Text1.selStart(), 0);
    EXPECT_EQ(f.Text1.selLength(), 3) << "typing replaces the design text";

    // Two characters are one short of the speed box's three, so the focus has to stay.
    type("45");
    EXPECT_EQ(focus(), &f.Text1);
    type("0");
    EXPECT_EQ(f.Text1.text(), "450");
    ASSERT_EQ(focus(), &f.Text2) << "the third character moves on";
    EXPECT_EQ(f.Text2.selLength(), 2);
    // The birthday boxes are full at two characters, so "07", "04" and "76" each push the focus
    // one box further, the last one into the name.
    type("07");
    ASSERT_EQ(focus(), &f.Text3);
    type("04");
    ASSERT_EQ(focus(), &f.Text4);
    type("76");
    ASSERT_EQ(focus(), &f.Text5);
    EXPECT_EQ(f.Text5.selLength(), 10) << "the whole name, within the first 333 characters";
    // The first key replaces the selected "Pat Sample"; the other 35 are added behind it.
    type("A very long name that goes on and on");
    EXPECT_EQ(focus(), &f.Text5) << "the name box never moves on";
    EXPECT_EQ(f.Text5.text(), "A very long name that goes on and on");
    EXPECT_EQ(f.Text2.text() + "/" + f.Text3.text() + "/" + f.Text4.text(), "07/04/76");
}

TEST_F(FirstTest, BoxesHoldNoMoreThanTheirLength) {
    auto& f = first();
    // Taking the focus selects the "00". Thus "1" replaces it, "2" fills the box and moves the
    // focus, and "3" replaces the "00" of Text3.
    f.Text2.userFocus();
    type("123");
    EXPECT_EQ(f.Text2.text(), "12");
    EXPECT_EQ(f.Text3.text(), "3") << "the third key lands in the next box";
}

TEST_F(FirstTest, EnterInAnyBoxPressesTheButton) {
    first().Text3.userFocus();
    first().userKey(forms::vbKeyReturn, 0, '\r');
    // The button is reached as the form's default button, since the focus is in Text3. Nothing has
    // been filled in, so the warning is the visible sign of the press.
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, kIncomplete);
}

// ---- the checks, in their order

struct CheckCase {
    // Becomes part of the test's name, so it must be unique within its list and hold only letters,
    // digits or underscores.
    const char* why;
    int cpu;  // -1: none chosen
    const char* speed;
    const char* name;
    const char* focus;
};

// Inherits the set-up of FirstTest, so each case begins with a freshly opened dialog.
class FirstCheckTest : public FirstTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FirstCheckTest, WarnsAndFocusesTheBoxAtFault) {
    const CheckCase& c = GetParam();
    fill(c.cpu, c.speed, c.name);
    click(first().SSCommand1);
    ASSERT_EQ(platform.boxes.size(), 1u) << "no confirmation";
    EXPECT_EQ(platform.boxes[0].text, kIncomplete);
    EXPECT_EQ(platform.boxes[0].style, 48);
    EXPECT_EQ(platform.boxes[0].title, "Pickory");
    ASSERT_NE(focus(), nullptr);
    // Controls are compared by name because the table of cases is built before any dialog exists.
    EXPECT_EQ(focus()->name(), c.focus);
    EXPECT_TRUE(shown(first()));
    EXPECT_FALSE(exists("User.inf"));
    EXPECT_FALSE(form1().state().enabled);
}

// The order is class, speed, name, and the first fault wins: with all three missing the focus goes
// to Combo1, with speed and name missing to Text1. Both the design's "000" and an empty text count
// as a missing speed.
INSTANTIATE_TEST_SUITE_P(Faults, FirstCheckTest,
    ::testing::Values(CheckCase{"noClass", -1, "450", "Pat", "Combo1"},
                      CheckCase{"noClassBeforeAll", -1, "000", "", "Combo1"},
                      CheckCase{"designSpeed", 3, "000", "Pat", "Text1"},
                      CheckCase{"emptySpeed", 3, "", "Pat", "Text1"},
                      CheckCase{"speedBeforeName", 3, "", "", "Text1"},
                      CheckCase{"noName", 3, "450", "", "Text5"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.why); });

// ---- confirmed

struct AcceptedCase {
    const char* why;
    const char* speed;
    std::array<const char*, 3> birthday;  // null: the design's "00"
    // The three birthday boxes joined by slashes. It is expected twice, in the question and as the
    // third line of the file.
    const char* line3;
};

class FirstAcceptedTest : public FirstTest, public ::testing::WithParamInterface<AcceptedCase> {};

// The birthday is never checked, and the speed may be any text but "000".
TEST_P(FirstAcceptedTest, YesWritesFourLinesAsTyped) {
    const AcceptedCase& c = GetParam();
    auto& f = first();
    fill(9, c.speed, "Pat Sample");
    event([&] {
        // Null and empty differ: null leaves the design's "00" in the box, while an empty string
        // clears it. Three nulls give "00/00/00", three empty strings give "//".
        if (c.birthday[0]) f.Text2.setText(c.birthday[0]);
        if (c.birthday[1]) f.Text3.setText(c.birthday[1]);
        if (c.birthday[2]) f.Text4.setText(c.birthday[2]);
    });
    // The answer has to be set before the click, because the box opens and closes within that
    // click.
    platform.answerBox(forms::vbYes);
    click(f.SSCommand1);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, question("Pat Sample", "Other...", c.speed, c.line3));
    // The order is class, speed, birthday, name, and the last line is ended by CR LF like the
    // others. The splash reads the values back by their position, so the order is part of the
    // format.
    EXPECT_EQ(readFile("User.inf"), std::string("Other...\r\n") + c.speed + "\r\n" + c.line3 + "\r\nPat Sample\r\n");
}

// Nothing is padded or dropped: "1", "" and "x" give "1//x", where the empty middle box keeps both
// of its slashes.
INSTANTIATE_TEST_SUITE_P(Entries, FirstAcceptedTest,
    ::testing::Values(AcceptedCase{"designBirthday", "450", {nullptr, nullptr, nullptr}, "00/00/00"},
                      AcceptedCase{"emptiedBirthday", "450", {"", "", ""}, "//"},
                      AcceptedCase{"lettersForSpeed", "abc", {"12", "31", "99"}, "12/31/99"},
                      AcceptedCase{"oneDigitSpeed", "7", {"1", "", "x"}, "1//x"}),
    [](const ::testing::TestParamInfo<AcceptedCase>& info) { return std::string(info.param.why); });

TEST_F(FirstTest, YesReplacesAnOlderFileAndGivesTheMainWindowBack) {
    // The old content has 58 bytes and the new one 41, so a write that did not cut the file first
    // would leave 17 old bytes at its end.
    writeFile("User.inf", "old 1\r\nold 2\r\nold 3\r\nold 4\r\nold 5\r\nold 6 and a long tail\r\n");
    auto& f = first();
    fill(6, "450", "Ada Lovelace");
    event([&] {
        f.Text2.setText("12");
        f.Text3.setText("10");
        f.Text4.setText("15");
    });
    // Taken off the top beforehand, so that finding the main window topmost at the end proves that
    // the Yes put it there.
    event([&] { SetNotOnTop(form1()); });
    const int refreshes = platform.refreshes;
    platform.answerBox(forms::vbYes);
    click(f.SSCommand1);

    // The style is a sum: 32 for the question icon and 4 for the Yes and No buttons.
    EXPECT_EQ(platform.boxes.at(0).style, 36) << "question, Yes and No";
    EXPECT_EQ(platform.boxes.at(0).title, "Confirm Settings");
    EXPECT_EQ(platform.boxes.at(0).text, question("Ada Lovelace", "Pentium II", "450", "12/10/15"));
    EXPECT_EQ(readFile("User.inf"), "Pentium II\r\n450\r\n12/10/15\r\nAda Lovelace\r\n");
    EXPECT_FALSE(f.isLoaded()) << "closed";
    // The form object outlives its window, so the confirmed values can still be read after the
    // close.
    EXPECT_EQ(f.CPUClass, "Pentium II");
    EXPECT_EQ(f.Speed, "450");
    EXPECT_EQ(f.Birthday, "12/10/15");
    EXPECT_EQ(f.FullName, "Ada Lovelace");
    EXPECT_TRUE(form1().state().enabled);
    EXPECT_TRUE(form1().state().topmost);
    EXPECT_GT(platform.refreshes, refreshes);
    // The main window takes input again.
    click(form1().Command1);
    EXPECT_NE(form1().Label2.caption(), "");
}

TEST_F(FirstTest, NoKeepsEveryEntryAndStoresNothing) {
    auto& f = first();
    fill(2, "166", "Grace Hopper");
    // Text2 is left alone and Text4 is changed, so the checks below cover an untouched box as well
    // as an edited one.
    event([&] { f.Text4.setText("06"); });
    f.Text5.userFocus();
    platform.answerBox(forms::vbNo);
    click(f.SSCommand1);

    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].title, "Confirm Settings");
    EXPECT_TRUE(shown(f));
    EXPECT_EQ(platform.raised.back(), "First") << "shown again, in front";
    EXPECT_EQ(f.Combo1.text(), "6x86");
    EXPECT_EQ(f.Text1.text(), "166");
    EXPECT_EQ(f.Text2.text(), "00");
    EXPECT_EQ(f.Text4.text(), "06");
    EXPECT_EQ(f.Text5.text(), "Grace Hopper");
    // After a No neither the result strings nor the file may hold anything, although the boxes
    // keep their entries.
    EXPECT_TRUE(f.CPUClass.empty() && f.FullName.empty());
    EXPECT_FALSE(exists("User.inf"));
    EXPECT_FALSE(form1().state().enabled);
}

// The confirmed text is shown as typed: markup in a name stays text (the box draws it plain).
TEST_F(FirstTest, TypedMarkupGoesIntoTheQuestionUnchanged) {
    // The speed box takes three characters, just enough for a tag such as "<b>".
    fill(0, "<b>", "<i>Pat</i> & Co");
    platform.answerBox(forms::vbNo);
    click(first().SSCommand1);
    EXPECT_EQ(platform.boxes.at(0).text, question("<i>Pat</i> & Co", "4x86", "<b>", "00/00/00"));
}

// The design ends the program here. The user is told where and why; the dialog finishes as on
// Yes, and the next start asks again.
TEST_F(FirstTest, FileThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    // A folder of that name cannot be opened for writing, whatever rights the tests run with. It
    // is made after the start-up, so only the dialog's write meets it.
    std::filesystem::create_directory(folder / "User.inf");
    fill(3, "450", "Pat Sample");
    platform.answerBox(forms::vbYes);
    click(first().SSCommand1);

    // The first box is the confirmation, the second the report of the failed write.
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.boxes[1].style, 48);
    EXPECT_EQ(platform.boxes[1].title, "Pickory");
    EXPECT_NE(platform.boxes[1].text.find(path("User.inf")), std::string::npos) << platform.boxes[1].text;
    // This is the system's own wording for the error, so the check depends on the platform's
    // message text.
    EXPECT_NE(platform.boxes[1].text.find("Is a directory"), std::string::npos) << platform.boxes[1].text;
    EXPECT_FALSE(app->ended());
    EXPECT_FALSE(first().isLoaded());
    // The result strings are set even though the write failed, so the running program has the
    // values while the folder does not.
    EXPECT_EQ(first().FullName, "Pat Sample");
    EXPECT_TRUE(form1().state().enabled);
    EXPECT_TRUE(form1().state().topmost);
}

// ---- the hover sound, by the main window's music icon

TEST_F(FirstTest, HoverSoundOnlyWhileTheMusicIconShowsOff) {
    ASSERT_TRUE(form1().MusicIconOff());
    hover(first().SSCommand1);
    EXPECT_EQ(platform.soundService.names(), std::vector<std::string>{"popup.wav"});

    platform.soundService.clear();
    // The picture is the state: no flag is changed here, yet giving Image2 the picture of Image5
    // is enough to silence the hover.
    event([&] { form1().Image2.setPicture(form1().Image5.picture()); });
    hover(first().SSCommand1);
    EXPECT_TRUE(platform.soundService.calls.empty());
}

// ---- after a lost "User.inf"

class FirstAgainTest : public StartUpTest {};

TEST_F(FirstAgainTest, LostInformationShowsItsOwnTexts) {
    // A run log without "User.inf" is what tells lost information from a first run. It must exist
    // before the dialog loads, which is why this class starts from StartUpTest and not from
    // FirstTest, whose SetUp opens the dialog.
    writeFile("first.txt", "First Run 1/1/2026 at 9:00:00 AM\r\n");
    startUntil(kStartUpWork);
    ASSERT_TRUE(shown(first()));
    EXPECT_EQ(first().SSCommand1.caption(), "Re-Register with Pickory");
    EXPECT_EQ(first().Label7.caption(),
              "Pickory seems to have lost your personal information.  Please re-type your information above.  "
              "Sorry for the inconvenience");
}

// Confirmed once, the next start reads the file and asks nothing.
TEST_F(FirstAgainTest, NextStartReadsWhatWasConfirmed) {
    startUntil(kStartUpWork);
    first().Combo1.userChoose(4);
    // Only the class and the speed are entered; the birthday "00/00/00" and the name "Pat Sample"
    // read back below are the values the dialog opened with.
    event([&] { first().Text1.setText("233"); });
    platform.answerBox(forms::vbYes);
    click(first().SSCommand1);

    // The first run ends, its timers with it; a second program starts in the same folder.
    event([&] { app->end(); });
    app = newProgram(platform, folder);
    // The platform and its clock carry over to the second program, so its start-up is timed from
    // this moment and not from zero.
    const long long restart = platform.now();
    app->start();
    runUntil(restart + kStartUpWork);
    EXPECT_TRUE(shown(form1()));
    EXPECT_TRUE(form1().state().enabled);
    EXPECT_FALSE(shown(first()));
    EXPECT_EQ(splash().CPUClass, "Pentium MMX");
    EXPECT_EQ(splash().Speed, "233");
    EXPECT_EQ(splash().Birthday, "00/00/00");
    EXPECT_EQ(splash().FullName, "Pat Sample");
    const std::string log = readFile("first.txt");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the log begins with the text.
    EXPECT_EQ(log.rfind("First Run ", 0), 0u);
    // The line end in front makes sure that the second start added a line of its own.
    EXPECT_NE(log.find("\r\nRan "), std::string::npos);
}

}  // namespace
