// "Generate!" held for the hold menu, the number frame and its mark, the seven number boxes, the
// idle letters and the two "777 " panels, driven as a user would drive them.
#include <map>
#include <string>
#include <vector>

#include "tests/support/fixture.h"

namespace {

using headless::click;
using headless::hover;
using headless::press;
using headless::release;
using testing_support::PickoryTest;

constexpr int kHoldTick = 50;
constexpr int kLetterTick = 220;

class NumberBoxesTest : public PickoryTest {
protected:
    void SetUp() override {
        PickoryTest::SetUp();
        app->start();
        // Nothing is kept, so a generation touches only the main window.
        event([&] {
            form1().Check1.setValue(0);
            form1().Check5.setValue(0);
        });
    }

    forms::Control& control(const std::string& name) {
        for (forms::Control* c : form1().controls())
            if (c->name() == name) return *c;
        throw std::runtime_error("no control " + name);
    }

    std::vector<headless::PopupCall> popupsOf(const std::string& menu) const {
        std::vector<headless::PopupCall> out;
        for (const auto& p : platform.popups)
            if (p.menu == menu) out.push_back(p);
        return out;
    }

    // The five middle boxes, left to right.
    std::string middle() {
        auto& f = form1();
        return f.Label4.caption() + f.Label8.caption() + f.Label9.caption() + f.Label5.caption() + f.Label6.caption();
    }
    void blankMiddle() {
        event([&] {
            for (forms::Label* l : {&form1().Label4, &form1().Label8, &form1().Label9, &form1().Label5, &form1().Label6})
                l->setCaption("-");
        });
    }

    // The floating integers move with time, so the set itself is not looked at here.
    void generate() {
        auto taken = drawAlways(0.0f);
        click(form1().Command1);
        ASSERT_EQ(*taken, 8);
        ASSERT_NE(form1().Label2.caption(), "");
    }

    void giveIconBorder() { event([&] { form1().Image1.setBorderStyle(1); }); }

    // With the button held, the hold menu opens exactly `ticks` ticks from now, not a moment
    // earlier, 25 twips left of the button (left 2340) and level with its bottom (1425 + 375).
    void expectHoldMenuAfter(int ticks) {
        const size_t before = popupsOf("Hidden2").size();
        platform.advance(static_cast<long long>(ticks) * kHoldTick - 1);
        EXPECT_EQ(popupsOf("Hidden2").size(), before) << "not before tick " << ticks;
        platform.advance(1);
        const auto menus = popupsOf("Hidden2");
        ASSERT_EQ(menus.size(), before + 1) << "on tick " << ticks;
        EXPECT_EQ(menus.back().owner, "Form1");
        EXPECT_EQ(menus.back().defaultItem, "Generate2");
        ASSERT_TRUE(menus.back().at.has_value());
        EXPECT_FLOAT_EQ(menus.back().at->x, 2315.0f);
        EXPECT_FLOAT_EQ(menus.back().at->y, 1800.0f);
    }
};

// ---- holding "Generate!"

TEST_F(NumberBoxesTest, HoldingOpensTheHoldMenuOnTheSixthTickAndAHoldRightAfterOnTheFifth) {
    ASSERT_EQ(form1().i, 0);
    press(form1().Command1);
    expectHoldMenuAfter(6);
    EXPECT_FALSE(form1().Timer5.enabled());
    EXPECT_EQ(form1().i, 1) << "the count goes on after the popup";
    platform.advance(2000);
    EXPECT_EQ(popupsOf("Hidden2").size(), 1u) << "the timer stopped at the popup";

    // The release was taken by the menu: the next hold starts from 1.
    press(form1().Command1);
    expectHoldMenuAfter(5);

    // A release sets the count back, so a hold takes six ticks again.
    release(form1().Command1);
    EXPECT_EQ(form1().i, 0);
    press(form1().Command1);
    expectHoldMenuAfter(6);
}

TEST_F(NumberBoxesTest, AfterTheHoldMenuTheButtonIsNoLongerDrawnHeld) {
    press(form1().Command1);
    EXPECT_TRUE(form1().Command1.heldState());
    expectHoldMenuAfter(6);
    EXPECT_FALSE(form1().Command1.heldState()) << "the menu took the button";
}

TEST_F(NumberBoxesTest, ARightPressHeldOpensTheHoldMenuToo) {
    press(form1().Command1, forms::vbRightButton);
    expectHoldMenuAfter(6);
    EXPECT_TRUE(popupsOf("Program").empty()) << "the button has no Program menu";
}

TEST_F(NumberBoxesTest, AClickReleasedBeforeTheSixthTickGeneratesOnceAndOpensNoMenu) {
    auto taken = drawAlways(0.0f);
    press(form1().Command1);
    platform.advance(5 * kHoldTick);
    EXPECT_EQ(form1().i, 5);
    release(form1().Command1);  // over the button: the release clicks it
    EXPECT_EQ(form1().i, 0);
    EXPECT_FALSE(form1().Timer5.enabled());
    platform.advance(2000);
    EXPECT_TRUE(popupsOf("Hidden2").empty());
    EXPECT_EQ(*taken, 8) << "one generation";
    EXPECT_NE(form1().Label2.caption(), "");
}

// ---- presses on the surfaces of this area

TEST_F(NumberBoxesTest, PressesClearTheIconBorderAndFollowEachSurfacesRules) {
    struct Case {
        const char* name;
        bool leftDrags;   // a left press drags the window while "&Easy Move" is checked
        bool rightMenu;   // a right press opens the Program menu at the pointer
        bool dragPanel;   // a left press starts the panel's own drag, dropped back on the panel
    };
    const Case cases[] = {
        {"Command1", false, false, false}, {"Frame1", true, true, false},   {"Label2", true, true, false},
        {"Label4", true, true, false},     {"Label10", true, true, false},  {"Label18", false, true, true},
        {"Label19", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool easyMove : {true, false}) {
            event([&] { form2().EasyMove.setChecked(easyMove); });
            platform.drags.clear();
            giveIconBorder();
            if (c.dragPanel) {
                // The press itself never reaches the panel: it is the drop that clears the border.
                ASSERT_TRUE(headless::dragAndDrop(control(c.name), control(c.name)));
            } else {
                press(control(c.name));
                release(control(c.name));
            }
            EXPECT_EQ(form1().Image1.borderStyle(), 0);
            EXPECT_EQ(platform.drags.size(), c.leftDrags && easyMove ? 1u : 0u) << "Easy Move " << easyMove;
        }
        platform.popups.clear();
        giveIconBorder();
        press(control(c.name), forms::vbRightButton);
        release(control(c.name), forms::vbRightButton);
        EXPECT_EQ(form1().Image1.borderStyle(), 0);
        if (c.rightMenu) {
            ASSERT_EQ(platform.popups.size(), 1u);
            EXPECT_EQ(platform.popups[0].menu, "Program");
            EXPECT_FALSE(platform.popups[0].at.has_value()) << "at the pointer";
            EXPECT_EQ(platform.popups[0].defaultItem, "");
        } else {
            EXPECT_TRUE(platform.popups.empty());
        }
    }
}

// ---- the idle letters

TEST_F(NumberBoxesTest, IdleLettersSpellPickoForFiveTicksAndTavixForEight) {
    // Each tick's writing is seen by blanking the boxes before it.
    const std::map<int, std::string> writes = {{6, "PICKO"},  {11, "TAVIX"}, {19, "PICKO"},
                                               {24, "TAVIX"}, {32, "PICKO"}, {37, "TAVIX"}};
    for (int tick = 1; tick <= 40; ++tick) {
        blankMiddle();
        platform.advance(kLetterTick);
        const auto w = writes.find(tick);
        EXPECT_EQ(middle(), w == writes.end() ? "-----" : w->second) << "tick " << tick;
    }
    EXPECT_EQ(form1().Label2.caption(), "");
    EXPECT_EQ(form1().Label10.caption(), "");
}

struct SwitchCase {
    const char* stopper;
    const char* starter;
};
// Rows print as what they are about in test listings.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.stopper << " then " << c.starter; }

class IdleSwitchTest : public NumberBoxesTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(IdleSwitchTest, ClicksBeforeTheFirstSetSwitchTheLettersAndTheCounterGoesOn) {
    platform.advance(5 * kLetterTick);
    click(control(GetParam().stopper));
    EXPECT_FALSE(form1().Timer6.enabled());
    blankMiddle();
    platform.advance(10000);
    EXPECT_EQ(middle(), "-----") << "stopped letters stay as they are";

    click(control(GetParam().starter));
    EXPECT_TRUE(form1().Timer6.enabled());
    platform.advance(kLetterTick);
    EXPECT_EQ(middle(), "PICKO") << "the sixth tick of the counter";
    platform.advance(5 * kLetterTick);
    EXPECT_EQ(middle(), "TAVIX") << "the eleventh";
}

INSTANTIATE_TEST_SUITE_P(Surfaces, IdleSwitchTest,
                         ::testing::Values(SwitchCase{"Frame1", "Frame1"}, SwitchCase{"Label2", "Label10"},
                                           SwitchCase{"Frame1", "Label6"}, SwitchCase{"Label4", "Frame1"}),
                         [](const auto& info) { return std::string(info.param.stopper) + "Then" + info.param.starter; });

// The window manager carries out the drag that a press on the frame or a box starts; when the
// window moved, the release ends the move and is no click, so the letters go on.
TEST_F(NumberBoxesTest, DraggingTheWindowByABoxOrTheFrameLeavesTheLettersRunning) {
    for (const char* name : {"Label4", "Frame1"}) {
        SCOPED_TRACE(name);
        platform.onDrag = [](forms::Form& f) { f.userMoved(f.state().design.left + 600, f.state().design.top + 300); };
        click(control(name));
        EXPECT_EQ(platform.drags.size(), 1u);
        EXPECT_TRUE(form1().Timer6.enabled()) << "a moved press does not click";
        platform.onDrag = nullptr;
        platform.drags.clear();
        click(control(name));  // a press without motion is a click as before
        EXPECT_FALSE(form1().Timer6.enabled());
        click(control(name));
        EXPECT_TRUE(form1().Timer6.enabled());
        platform.drags.clear();
    }
}

TEST_F(NumberBoxesTest, AfterTheFirstSetClicksLeaveTheLettersStopped) {
    generate();
    const std::string set = numbers();
    for (const char* name : {"Frame1", "Label2", "Label4", "Label10", "Frame1"}) {
        SCOPED_TRACE(name);
        click(control(name));
        EXPECT_FALSE(form1().Timer6.enabled());
    }
    platform.advance(10 * 13 * kLetterTick);
    EXPECT_EQ(numbers(), set) << "no letter overwrites the set";
}

// ---- the frame's mark

TEST_F(NumberBoxesTest, TheMarkStaysUntilThePointerFirstTouchesTheFrameOrABox) {
    struct Case {
        const char* what;
        std::function<void()> action;
        bool clears;
    };
    const Case cases[] = {
        {"the pointer enters the frame", [&] { form1().Frame1.userEnter(); }, true},
        {"the pointer moves over a box", [&] { form1().Label9.userMouseMove(); }, true},
        {"a click on a box", [&] { click(form1().Label10); }, true},
        {"the pointer moves over the frame", [&] { form1().Frame1.userMouseMove(); }, false},
        {"a click on the frame", [&] { click(form1().Frame1); }, false},
        {"time passes", [&] { platform.advance(5000); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        generate();
        EXPECT_EQ(form1().Frame1.mark(), 3);
        c.action();
        EXPECT_EQ(form1().Frame1.mark(), c.clears ? 0 : 3);
    }
}

TEST_F(NumberBoxesTest, TheMarkIsPlainBeforeTheFirstSetAndOnlyAGenerationSetsIt) {
    EXPECT_EQ(form1().Frame1.mark(), 0);
    hover(form1().Frame1);
    click(form1().Label4);
    platform.advance(5000);
    EXPECT_EQ(form1().Frame1.mark(), 0);
    generate();
    EXPECT_EQ(form1().Frame1.mark(), 3);
}

// ---- the "777 " panels

TEST_F(NumberBoxesTest, DroppingOnePanelOnTheOtherGeneratesOnce) {
    struct Case {
        const char* source;
        const char* target;
        int generations;
    };
    const Case cases[] = {
        {"Label18", "Label19", 1}, {"Label19", "Label18", 1}, {"Label18", "Label18", 0}, {"Label19", "Label19", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " on " + c.target);
        auto taken = drawAlways(0.0f);
        event([&] { form1().Frame1.setMark(0); });
        giveIconBorder();
        control(c.target).userDrop(control(c.source));
        EXPECT_EQ(*taken, 8 * c.generations);
        EXPECT_EQ(form1().Frame1.mark(), c.generations > 0 ? 3 : 0);
        EXPECT_EQ(form1().Image1.borderStyle(), 0);
    }
}

TEST_F(NumberBoxesTest, ThePanelsLoseTheirOuterBevelWhileThePointerIsOverThem) {
    for (forms::SSPanel* panel : {&form1().Label18, &form1().Label19}) {
        SCOPED_TRACE(panel->name());
        EXPECT_EQ(panel->outerBevel(), 5);
        panel->userEnter();
        EXPECT_EQ(panel->outerBevel(), 0);
        panel->userLeave();
        EXPECT_EQ(panel->outerBevel(), 5);
    }
}

// ---- help line

TEST_F(NumberBoxesTest, HelpTexts) {
    struct Case {
        const char* name;
        const char* text;  // null: the line keeps what it showed
    };
    const Case cases[] = {
        {"Command1", "Generates New Set of Numbers - Multi-Use Menu"},
        {"Frame1", "Generated Number Results"},
        {"Label18", "Drag Into Other 777"},
        {"Label19", "Drag Into Other 777"},
        {"Label2", nullptr},
        {"Label6", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        event([&] { form1().HelpLine("before"); });
        control(c.name).userMouseMove();
        EXPECT_EQ(form1().StatusBar1.panelText(), c.text != nullptr ? c.text : "before");
    }
}

}  // namespace
