// The generator's exact values: tables of draws and inputs with the sets they must give, and what
// a generation does around the numbers (sound, hint, idle letters, the frame's mark).
#include <cctype>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/fixture.h"

namespace {

using testing_support::PickoryTest;

constexpr float kJustBelowOne = 1.0f - 1.0f / 16777216.0f;

class GeneratorTest : public PickoryTest {
protected:
    void generate() { event([&] { form1().Command1_Click(); }); }
    // The auto boxes keep every set; most cases here are about the numbers alone.
    void keepNothing() {
        event([&] {
            form1().Check1.setValue(0);
            form1().Check5.setValue(0);
        });
    }
};

// ---- whole sets

constexpr float draw(int k) { return static_cast<float>(k) / 16777216.0f; }  // k / 2^24, exact

struct SetCase {
    const char* why;
    int v1;  // the counting integer; the other inputs keep their design values
    float draw;
    const char* expected;
};
// Rows print as what they are about in test listings.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.why; }

class WholeSetTest : public GeneratorTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(WholeSetTest, EveryDrawGivesTheSet) {
    const SetCase& c = GetParam();
    keepNothing();
    event([&] { form1().VScroll1.setValue(c.v1); });
    drawAlways(c.draw);
    generate();
    EXPECT_EQ(numbers(), c.expected) << c.why;
}

// Beside the two sets of the design, each row is a draw for which one rounding of the formulas,
// or its absence, decides a box: a rounding added or dropped anywhere changes the set.
INSTANTIATE_TEST_SUITE_P(
    Draws, WholeSetTest,
    ::testing::Values(SetCase{"every draw 0", 25, 0.0f, "1 - 6 - 2 - 17 - 13 - 14 - 2"},
                      SetCase{"every draw just below 1", 25, kJustBelowOne, "25 - 30 - 22 - 57 - 38 - 53 - 26"},
                      SetCase{"Label4: the product rounds", 19, draw(6181079), "7 - 13 - 4 - 37 - 26 - 34 - 8"},
                      SetCase{"Label4: the sum rounds", 25, draw(10066329), "15 - 21 - 12 - 41 - 28 - 37 - 16"},
                      SetCase{"Label5: the product rounds", 25, draw(6710885), "10 - 15 - 7 - 32 - 23 - 29 - 11"},
                      SetCase{"Label5: the sum rounds", 25, draw(671088), "1 - 6 - 2 - 18 - 14 - 15 - 2"},
                      SetCase{"Label9: the product rounds", 25, draw(4194303), "7 - 12 - 4 - 27 - 19 - 23 - 8"},
                      SetCase{"Label9: the sum rounds", 25, draw(419430), "1 - 6 - 2 - 18 - 13 - 14 - 2"},
                      SetCase{"Label2, Label8, Label10: the product stays exact", 25, draw(5368709),
                              "8 - 14 - 5 - 29 - 21 - 26 - 9"},
                      SetCase{"Label6: the product stays exact", 25, draw(5452595), "9 - 14 - 6 - 30 - 21 - 26 - 10"}),
    [](const auto& info) { return testing_support::identifier(info.param.why); });

// The single-precision roundings are what make Label9 57 and Label5 38 for a draw just below 1:
// the same formulas in double precision throughout give 56 and 37.
TEST_F(GeneratorTest, RoundingsToSinglePrecisionChangeTwoBoxes) {
    const double H = 40, V1 = 25, V2 = 2, V3 = 2, F1 = 8, F2 = 7, r = kJustBelowOne;
    const double label9 = std::floor(H * r + H - V1 + F2 - F1 + F2 - V2 - V3);
    const double label5 = std::floor(V1 * r + H - V1 + 6 - F1);
    EXPECT_EQ(label9, 56);
    EXPECT_EQ(label5, 37);

    drawAlways(kJustBelowOne);
    keepNothing();
    generate();
    EXPECT_EQ(form1().Label9.caption(), "57");
    EXPECT_EQ(form1().Label5.caption(), "38");
}

// ---- each box's substitute for a floor of exactly 0, and the absolute value of -1

struct BoxCase {
    const char* what;
    std::function<void(pickory::Form1&)> inputs;  // set after load, before the generation
    float draw;
    const char* box;
    const char* expected;
};
// Rows print as what they are about in test listings.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.what; }

class BoxTest : public GeneratorTest, public ::testing::WithParamInterface<BoxCase> {};

forms::Label& box(pickory::Form1& f, const std::string& name) {
    forms::Label* const all[] = {&f.Label2, &f.Label4, &f.Label8, &f.Label9, &f.Label5, &f.Label6, &f.Label10};
    for (forms::Label* l : all)
        if (l->name() == name) return *l;
    throw std::runtime_error("no box " + name);
}

TEST_P(BoxTest, BoxShows) {
    const BoxCase& c = GetParam();
    keepNothing();
    event([&] { c.inputs(form1()); });
    drawAlways(c.draw);
    generate();
    EXPECT_EQ(box(form1(), c.box).caption(), c.expected) << numbers();
}

INSTANTIATE_TEST_SUITE_P(
    Substitutes, BoxTest,
    ::testing::Values(
        BoxCase{"Label2: F1 = F2, draw 0", [](auto& f) { f.Text2.setText("7"); }, 0.0f, "Label2", "16"},
        BoxCase{"Label2: F1 = F2, draw below 1/V1", [](auto& f) { f.Text2.setText("7"); }, 0.03125f, "Label2", "16"},
        BoxCase{"Label2: V1 = 0", [](auto& f) {
                    f.VScroll1.setValue(0);
                    f.Text3.setText("8");
                }, kJustBelowOne, "Label2", "16"},
        BoxCase{"Label4: V3 = 8", [](auto& f) { f.VScroll3.setValue(8); }, 0.0f, "Label4", "7"},
        BoxCase{"Label5: H = 27", [](auto& f) { f.HScroll1.setValue(27); }, 0.0f, "Label5", "23"},
        BoxCase{"Label6: V1 = 39", [](auto& f) { f.VScroll1.setValue(39); }, 0.0f, "Label6", "11"},
        BoxCase{"Label8: V3 = 4", [](auto& f) { f.VScroll3.setValue(4); }, 0.0f, "Label8", "3"},
        BoxCase{"Label8: V3 = 4, a fraction", [](auto& f) { f.VScroll3.setValue(4); }, 0.03125f, "Label8", "3"},
        BoxCase{"Label9: H = 23", [](auto& f) { f.HScroll1.setValue(23); }, 0.0f, "Label9", "4"},
        BoxCase{"Label10: V2 = 4", [](auto& f) { f.VScroll2.setValue(4); }, 0.0f, "Label10", "36"},
        // A floor of -1 is no floor of 0: it shows its absolute value.
        BoxCase{"Label8: exactly -1", [](auto& f) { f.VScroll3.setValue(3); }, 0.0f, "Label8", "1"},
        BoxCase{"Label8: -0.22 floors to -1", [](auto& f) { f.VScroll3.setValue(3); }, 0.03125f, "Label8", "1"},
        BoxCase{"Label2: -0.5 floors to -1", [](auto& f) {
                    f.VScroll1.setValue(1);
                    f.Text3.setText("8");
                    f.Text2.setText("7");
                }, 0.5f, "Label2", "1"},
        BoxCase{"Label2: -1.5 floors to -2", [](auto& f) {
                    f.VScroll1.setValue(1);
                    f.Text3.setText("9");
                    f.Text2.setText("7");
                }, 0.5f, "Label2", "2"}),
    [](const ::testing::TestParamInfo<BoxCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p != 0; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name + std::to_string(info.index);
    });

// ---- the draws

TEST_F(GeneratorTest, TwoGenerationsTakeSixteenDrawsAndTheFirstOfEachShowsNowhere) {
    keepNothing();
    // The first draw of each generation is 0.9: were it used, some box would change.
    auto taken = drawAlways(0.0f, {0.9f, 0, 0, 0, 0, 0, 0, 0, 0.9f});
    generate();
    EXPECT_EQ(numbers(), "1 - 6 - 2 - 17 - 13 - 14 - 2");
    EXPECT_EQ(*taken, 8);
    generate();
    EXPECT_EQ(numbers(), "1 - 6 - 2 - 17 - 13 - 14 - 2");
    EXPECT_EQ(*taken, 16);
}

TEST_F(GeneratorTest, DrawsGoToTheBoxesInTheirOwnOrder) {
    keepNothing();
    // Draw k + 2 is just below 1 only for box k of the draw order; every other draw is 0.
    const char* order[] = {"Label2", "Label4", "Label5", "Label6", "Label8", "Label9", "Label10"};
    const char* high[] = {"25", "30", "38", "53", "22", "57", "26"};
    const char* low[] = {"1", "6", "13", "14", "2", "17", "2"};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(order[k]);
        std::deque<float> script(8, 0.0f);
        script[static_cast<size_t>(k) + 1] = kJustBelowOne;
        drawAlways(0.0f, script);
        generate();
        for (int b = 0; b < 7; ++b) {
            EXPECT_EQ(box(form1(), order[b]).caption(), b == k ? high[b] : low[b]) << order[b];
        }
    }
}

// ---- around the numbers

TEST_F(GeneratorTest, SoundAndMusicIconFollowMusic) {
    struct Case {
        const char* what;
        std::optional<bool> music;
        bool clicks;
    };
    const Case cases[] = {{"empty", std::nullopt, true}, {"false", false, true}, {"true", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        keepNothing();
        event([&] {
            form1().Music = c.music;
            form1().Image2.setPicture(form1().Image5.picture());  // the music-on picture
        });
        platform.soundService.clear();
        drawAlways(0.0f);
        generate();
        const auto& calls = platform.soundService.calls;
        if (c.clicks) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].path, path("click.wav"));
            EXPECT_EQ(calls[0].flags, 3u) << "PlayWave";
            EXPECT_EQ(form1().Image2.picture(), form1().Image6.picture()) << "the music-off picture";
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ(form1().Image2.picture(), form1().Image5.picture()) << "the icon keeps its picture";
        }
    }
}

// ---- the auto boxes: the hint, and where the set is kept

struct AutoCase {
    int gather;  // Check1 "Auto-Gather Numbers": the ticket list
    int save;    // Check5 "Auto-Save Numbers": the results file
    const char* hint;
};
// Rows print as what they are about in test listings.
void PrintTo(const AutoCase& c, std::ostream* os) { *os << "gather " << c.gather << ", save " << c.save; }

class AutoBoxTest : public GeneratorTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoBoxTest, HintAndKeepFollowTheAutoBoxes) {
    const AutoCase& c = GetParam();
    event([&] {
        form1().Check1.setValue(c.gather);
        form1().Check5.setValue(c.save);
    });
    drawAlways(0.0f);
    generate();
    const std::string set = "1 - 6 - 2 - 17 - 13 - 14 - 2";
    EXPECT_EQ(numbers(), set);
    EXPECT_EQ(form1().Text4.caption(), c.hint);
    EXPECT_EQ(exists("Results.txt"), c.save == 1);
    if (c.save == 1) {
        const std::string text = readFile("Results.txt");
        EXPECT_EQ(text.substr(text.size() - set.size() - 2), set + "\r\n");
    }
    const auto& list = form4().List1.itemsCopy();
    EXPECT_EQ(list, c.gather == 1 ? std::vector<std::string>{set} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Boxes, AutoBoxTest,
                         ::testing::Values(AutoCase{1, 1, "Click View Virtual Listing of Numbers..."},
                                           AutoCase{1, 0, "Click View Numbers or Save Numbers to File..."},
                                           AutoCase{0, 1, "Click Save Numbers to List..."},
                                           AutoCase{0, 0, "Click Save Numbers to List or File..."}));

// The file is kept before the list: when the file cannot be written the error ends the
// generation there, with the new set and its hint already shown and the list untouched.
TEST_F(GeneratorTest, FileThatCannotBeWrittenStopsTheKeepBeforeTheList) {
    std::filesystem::create_directory(folder / "Results.txt");
    drawAlways(0.0f);
    generate();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].style, forms::vbCritical);
    EXPECT_NE(platform.boxes[0].text.find(path("Results.txt")), std::string::npos) << platform.boxes[0].text;
    EXPECT_EQ(numbers(), "1 - 6 - 2 - 17 - 13 - 14 - 2");
    EXPECT_EQ(form1().Text4.caption(), "Click View Virtual Listing of Numbers...");
    EXPECT_TRUE(form4().List1.itemsCopy().empty());
    EXPECT_FALSE(app->ended());
}

TEST_F(GeneratorTest, GenerationStopsTheIdleLettersAndMarksTheFrame) {
    keepNothing();
    ASSERT_TRUE(form1().Timer6.enabled());
    event([&] { form1().Frame1.setMark(0); });
    drawAlways(0.0f);
    generate();
    EXPECT_FALSE(form1().Timer6.enabled());
    EXPECT_EQ(form1().Frame1.mark(), 3);
    platform.advance(2000);
    EXPECT_EQ(numbers(), "1 - 6 - 2 - 17 - 13 - 14 - 2") << "no idle letter overwrites a box";
}

TEST_F(GeneratorTest, GenerateButtonClickGenerates) {
    keepNothing();
    drawAlways(0.0f);
    event([&] { form1().show(); });
    headless::click(form1().Command1);
    EXPECT_EQ(numbers(), "1 - 6 - 2 - 17 - 13 - 14 - 2");
    EXPECT_EQ(form1().Frame1.mark(), 3);
}

}  // namespace
