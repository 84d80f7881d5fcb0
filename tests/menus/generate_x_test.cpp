// "Generate xx Numbers": the answers a user may type, each with the sets it makes, the boxes it
// shows, the pointer while each box is up and the stacking it leaves; the sets kept on the way;
// the quiet end when a generation fails.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fixture.h"

namespace {

using testing_support::PickoryTest;

constexpr int kDrawsPerSet = 8;
const char* const kWarning = "Please enter a valid integer between 1-3000";

class GenerateXTest : public PickoryTest {
protected:
    void SetUp() override {
        PickoryTest::SetUp();
        app->start();
        draws = drawAlways(0.5f);
    }
    // The command chosen from the menu that opens while "Generate!" is held.
    void generateX() {
        platform.choose("GenerateX");
        event([&] { form1().popupMenu(form2().Hidden2); });
    }
    int setsMade() const { return *draws / kDrawsPerSet; }
    std::shared_ptr<int> draws;
};

// One answer of the input box and what follows it. An answer that warns is followed by a Cancel,
// so each case ends.
struct AnswerCase {
    const char* typed;
    int sets;
    std::vector<std::string> boxes;  // texts of the boxes shown, in order
    std::vector<int> pointers;       // the main window's pointer while each box shows
    int questions;                   // how often the input box was shown
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class GenerateXAnswers : public GenerateXTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(GenerateXAnswers, MakeTheSetsAndBoxesTheAnswerAsksFor) {
    const AnswerCase& c = GetParam();
    std::vector<int> pointers;
    std::vector<bool> onTopWhileAsked;
    auto asked = [&] {
        EXPECT_EQ(form1().mousePointer(), forms::vbHourglass) << "the hourglass shows while the question is open";
        onTopWhileAsked.push_back(form1().topmost());
    };
    platform.answerInput(c.typed, asked);
    platform.answerInput("", asked);  // Cancel, when the answer asks again
    for (std::size_t k = 0; k < c.boxes.size(); ++k) {
        platform.answerBox(forms::vbOK, [&](const headless::BoxCall&) { pointers.push_back(form1().mousePointer()); });
    }
    generateX();

    EXPECT_EQ(setsMade(), c.sets);
    std::vector<std::string> texts;
    for (const headless::BoxCall& box : platform.boxes) texts.push_back(box.text);
    EXPECT_EQ(texts, c.boxes);
    EXPECT_EQ(pointers, c.pointers);
    EXPECT_EQ(platform.inputPrompts.size(), static_cast<std::size_t>(c.questions));
    EXPECT_EQ(onTopWhileAsked, std::vector<bool>(c.questions, false)) << "out of the topmost band while asking";
    EXPECT_EQ(form1().mousePointer(), forms::vbDefault);
    EXPECT_TRUE(form1().topmost()) << "every way out puts the main window back on top";
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
    EXPECT_EQ(form2().Amount, std::optional<std::string>(c.questions == 1 ? c.typed : ""));
}

using P = std::vector<int>;
INSTANTIATE_TEST_SUITE_P(
    Answers, GenerateXAnswers,
    ::testing::Values(
        AnswerCase{"", 0, {}, {}, 1},
        AnswerCase{"1", 1, {"Successfully generated 1 tickets"}, P{forms::vbDefault}, 1},
        AnswerCase{"3000", 3000, {"Successfully generated 3000 tickets"}, P{forms::vbDefault}, 1},
        AnswerCase{"3001", 0, {kWarning}, P{forms::vbDefault}, 2},
        AnswerCase{"0", 0, {kWarning}, P{forms::vbHourglass}, 2},
        AnswerCase{"-4", 0, {kWarning}, P{forms::vbHourglass}, 2},
        AnswerCase{"2.5", 0, {kWarning}, P{forms::vbHourglass}, 2},
        AnswerCase{"3000.5", 0, {kWarning}, P{forms::vbDefault}, 2},
        AnswerCase{"abc", 0, {}, {}, 1},
        AnswerCase{"1e3", 0, {}, {}, 1},
        AnswerCase{"   ", 0, {}, {}, 1},
        AnswerCase{"12abc", 0, {}, {}, 1},
        AnswerCase{"007", 7, {"Successfully generated 007 tickets"}, P{forms::vbDefault}, 1},
        AnswerCase{" 12 ", 12, {"Successfully generated  12  tickets"}, P{forms::vbDefault}, 1},
        AnswerCase{"+5", 5, {"Successfully generated +5 tickets"}, P{forms::vbDefault}, 1},
        AnswerCase{"4.0", 4, {"Successfully generated 4.0 tickets"}, P{forms::vbDefault}, 1}));

TEST_F(GenerateXTest, TheBoxesCarryTheirTitlesAndStyles) {
    platform.answerInput("7");
    generateX();
    EXPECT_EQ(platform.inputPrompts, std::vector<std::string>{"How many tickets do you wish to generate?"});
    EXPECT_EQ(platform.inputTitles, std::vector<std::string>{"How Many?"});
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].title, "Successful");
    EXPECT_EQ(platform.boxes[0].style, forms::vbInformation);

    platform.boxes.clear();
    platform.answerInput("0");
    generateX();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, kWarning);
    EXPECT_EQ(platform.boxes[0].title, "Pickory") << "a box without a title shows the program title";
    EXPECT_EQ(platform.boxes[0].style, forms::vbExclamation);
}

// A warning asks again, as often as needed, and the answer that finally fits is the one used.
TEST_F(GenerateXTest, AskingAgainUntilTheAnswerFits) {
    for (const char* typed : {"3001", "0", "2.5", "3"}) platform.answerInput(typed);
    generateX();
    EXPECT_EQ(setsMade(), 3);
    EXPECT_EQ(platform.inputPrompts.size(), 4u);
    ASSERT_EQ(platform.boxes.size(), 4u);
    EXPECT_EQ(platform.boxes.back().text, "Successfully generated 3 tickets");
    EXPECT_EQ(form2().Amount, std::optional<std::string>("3"));
}

TEST_F(GenerateXTest, BothAutoBoxesKeepEverySetInTheFileAndTheList) {
    ASSERT_FALSE(exists("Results.txt"));
    ASSERT_TRUE(form1().Check1.checked());
    ASSERT_TRUE(form1().Check5.checked());
    drawAlways(0.0f, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f});
    platform.answerInput("5");
    generateX();

    const std::string line = numbers();
    EXPECT_EQ(form4().List1.listCount(), 5);
    std::string results = testing_support::kResultsHeader;
    for (int k = 0; k < 5; ++k) results += form4().List1.list(k) + "\r\n";
    EXPECT_EQ(readFile("Results.txt"), results);
    EXPECT_EQ(form4().List1.list(4), line) << "the last set is the one the boxes show";
    EXPECT_TRUE(form1().visible()) << "the list's first load hid the main window, the keep showed it again";
}

// A results file that cannot be written stops the run quietly after the set being made.
TEST_F(GenerateXTest, AFailingSaveEndsTheCommandQuietly) {
    std::filesystem::create_directory(folder / "Results.txt");
    platform.answerInput("5");
    generateX();
    EXPECT_EQ(setsMade(), 1);
    EXPECT_TRUE(platform.boxes.empty()) << "no result box and no error report";
    EXPECT_EQ(form1().mousePointer(), forms::vbDefault);
    EXPECT_TRUE(form1().topmost());
    EXPECT_EQ(form4().isLoaded() ? form4().List1.listCount() : 0, 0) << "the failing set was not gathered";
}

TEST_F(GenerateXTest, TheSameCommandFromTheProgramMenu) {
    platform.answerInput("2");
    platform.choose("GenerateX2");
    form1().userMouseDown(forms::vbRightButton);
    EXPECT_EQ(setsMade(), 2);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Successfully generated 2 tickets");
}

}  // namespace
