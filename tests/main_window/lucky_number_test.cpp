// The lucky number, the counting integer, the small values and the speed options: the values their
// timers put in tick by tick, the marks they set in the Program menu, the counting integer's speed,
// thumb drags, help texts, and which presses open the menu or drag the window.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/fixture.h"

namespace {

using headless::click;
using headless::hover;
using headless::press;
using testing_support::PickoryTest;

// The marks of Form2's Program menu that these controls set.
struct Marks {
    // The order matters: marks() and the expected values in the tests fill these by position, so a
    // new mark has to be added at the same place in all of them.
    bool scrollLN, scrollCI, kelv, low, high;
    // The defaulted comparison covers all five members, so one EXPECT_EQ also catches a mark that
    // changed when it should not have.
    bool operator==(const Marks&) const = default;
};

void PrintTo(const Marks& m, std::ostream* os) {
    *os << "ScrollLN " << m.scrollLN << ", ScrollCI " << m.scrollCI << ", Kelv " << m.kelv << ", Low " << m.low
        << ", High " << m.high;
}

class LuckyNumberTest : public PickoryTest {
protected:
    // Shows the main window directly instead of calling app->start(). The base set-up has to come
    // first, since event() and form1() rely on it.
    void SetUp() override {
        PickoryTest::SetUp();
        event([&] { form1().show(); });
    }

    // Takes a snapshot of the menu items, so it must be called again after each action that may
    // change them.
    Marks marks() {
        auto& m = form2();
        return {m.ScrollLN.checked(), m.ScrollCI.checked(), m.Kelv.checked(), m.Low.checked(), m.High.checked()};
    }
};

// ---- the three counting timers

struct AutoCase {
    // Describes one counting timer. The cases are built before any window exists, so they hold
    // functions that fetch the control from the form handed to them at run time.
    const char* what;
    // The lambdas for this member spell out the reference return type; without it they would
    // deduce a plain value instead of the control itself.
    std::function<forms::SSCheck&(pickory::Form1&)> box;
    int interval;
    std::function<int(pickory::Form1&)> value;
    std::function<std::string(pickory::Form1&)> shown;  // the panel's caption; empty for the bar
    std::string prefix;
    int top;   // the first cycle runs 0 ... top
    int from;  // later cycles run from ... top
};

void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.what; }

class AutoTest : public LuckyNumberTest, public ::testing::WithParamInterface<AutoCase> {
protected:
    // The value after each of the next `ticks` ticks, checking that the panel follows every one.
    std::vector<int> watch(int ticks) {
        const AutoCase& c = GetParam();
        std::vector<int> values;
        for (int n = 0; n < ticks; ++n) {
            // Advances by exactly one interval, so each pass sees one tick and no value is
            // skipped.
            platform.advance(c.interval);
            values.push_back(c.value(form1()));
            // An empty std::function tests as false; the progress bar has no caption to compare.
            if (c.shown) {
                EXPECT_EQ(c.shown(form1()), c.prefix + std::to_string(values.back())) << "tick " << n;
            }
        }
        return values;
    }
    // Works out the values from the tick number alone, counting from 0, so a test can begin in the
    // middle of a run: expected(18, 2) gives 18 and 19.
    std::vector<int> expected(int first, int ticks) {
        const AutoCase& c = GetParam();
        std::vector<int> values;
        for (int n = first; n < first + ticks; ++n) {
            // Past top the count wraps over top - from + 1 values. With top 45 and from 5 there
            // are 41: tick 46 gives 5 + 0 = 5, tick 86 gives 5 + 40 = 45, and tick 87 gives 5
            // again.
            values.push_back(n <= c.top ? n : c.from + (n - c.top - 1) % (c.top - c.from + 1));
        }
        return values;
    }
};

// Three full cycles: 0 ... top once, then from ... top, and from again after top.
TEST_P(AutoTest, RunsFromZeroThenCyclesFromAboveTheReset) {
    const AutoCase& c = GetParam();
    click(c.box(form1()));
    // The first cycle has top + 1 ticks, the two later ones top - from + 1 each, and one more tick
    // shows the wrap. For top 45 and from 5 that is 46 + 82 + 1 = 129 ticks, the last of which
    // gives 5.
    const int ticks = c.top + 1 + 2 * (c.top - c.from + 1) + 1;
    EXPECT_EQ(watch(ticks), expected(0, ticks));
}

// A stop leaves the value where it stands; the next start goes on from the counter.
TEST_P(AutoTest, StopAndRestartGoOnFromTheCounter) {
    const AutoCase& c = GetParam();
    click(c.box(form1()));
    // Eighteen ticks run from 0 to 17, below the top of all three timers, so no wrap blurs the
    // result.
    watch(18);
    ASSERT_EQ(c.value(form1()), 17);
    click(c.box(form1()));
    // Time for fifty ticks passes while the box is off; a timer still running would move the
    // value.
    platform.advance(c.interval * 50);
    EXPECT_EQ(c.value(form1()), 17);
    click(c.box(form1()));
    EXPECT_EQ(watch(2), expected(18, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Timers, AutoTest,
    ::testing::Values(
        AutoCase{"LuckyNumber", [](auto& f) -> forms::SSCheck& { return f.Check2; }, 40,
                 [](auto& f) { return f.HScroll1.value(); }, [](auto& f) { return f.Label3.caption(); },
                 "Your Lucky Number is: ", 45, 5},
        AutoCase{"CountingInteger", [](auto& f) -> forms::SSCheck& { return f.Check3; }, 40,
                 [](auto& f) { return f.VScroll1.value(); }, [](auto& f) { return f.Number.caption(); }, "", 40, 5},
        AutoCase{"ProgressBar", [](auto& f) -> forms::SSCheck& { return f.Check4; }, 50,
                 [](auto& f) { return f.ProgressBar1.value(); }, nullptr, "", 100, 1}),
    [](const auto& info) { return std::string(info.param.what); });

// The parameter is the value of HScroll1 before the run starts.
class FirstTickTest : public LuckyNumberTest, public ::testing::WithParamInterface<int> {};

// The first tick of the run puts in 0, whatever value the design or the user left.
TEST_P(FirstTickTest, SetsZeroAndMakesGenerateTheDefault) {
    const int start = GetParam();
    auto& f = form1();
    // The bar already stands at 40, so that case keeps the design value untouched. This has to
    // come before the next line, because a change of the lucky number makes Command1 the default
    // and would undo the reset.
    if (start != 40) f.HScroll1.userSetValue(start);
    event([&] { f.Command1.setDefault(false); });
    click(f.Check2);
    platform.advance(40);
    EXPECT_EQ(f.HScroll1.value(), 0);
    EXPECT_EQ(f.Label3.caption(), "Your Lucky Number is: 0");
    // From 0 the first tick changes nothing, so it raises no change either.
    EXPECT_EQ(f.Command1.isDefault(), start != 0);
    // The second tick goes from 0 to 1, a change for each starting value, so the default button is
    // now set in the case of 0 as well.
    platform.advance(40);
    EXPECT_TRUE(f.Command1.isDefault());
    EXPECT_EQ(f.Label3.caption(), "Your Lucky Number is: 1");
}

INSTANTIATE_TEST_SUITE_P(From, FirstTickTest, ::testing::Values(40, 17, 45, 0));

TEST_F(LuckyNumberTest, HandSetLuckyNumberIsOverwrittenByTheNextTick) {
    click(form1().Check2);
    // Eleven ticks, because the first one puts in 0 and the eleventh therefore 10.
    platform.advance(40 * 11);
    ASSERT_EQ(form1().HScroll1.value(), 10);
    form1().HScroll1.userSetValue(30);
    EXPECT_EQ(form1().Label3.caption(), "Your Lucky Number is: 30");
    platform.advance(40);
    EXPECT_EQ(form1().HScroll1.value(), 11) << "the counter does not follow the hand";
    EXPECT_EQ(form1().Label3.caption(), "Your Lucky Number is: 11");
}

TEST_F(LuckyNumberTest, CountingIntegerAboveFortyOnlyByHand) {
    click(form1().Check3);
    int highest = 0;
    // 200 ticks reach the top several times: 41 for the first cycle, then 36 for each later one,
    // so the fifth top comes at tick 185.
    for (int n = 0; n < 200; ++n) {
        platform.advance(40);
        highest = std::max(highest, form1().VScroll1.value());
    }
    EXPECT_EQ(highest, 40);
    // Stops the timer, so that the values set by hand below are not its work.
    click(form1().Check3);
    for (int v : {41, 45}) {
        form1().VScroll1.userSetValue(v);
        EXPECT_EQ(form1().Number.caption(), std::to_string(v));
    }
}

// ---- the counting integer's speed

struct SpeedCase {
    const char* what;
    // Picks the speed the way a user would; for the starting speed it does nothing.
    std::function<void(pickory::Form1&)> select;
    int interval;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.what; }

class SpeedTest : public LuckyNumberTest, public ::testing::WithParamInterface<SpeedCase> {};

// An option sets only the speed: while the auto-scroll is stopped nothing moves.
TEST_P(SpeedTest, OptionSetsTheSpeedAndStartsNothing) {
    const SpeedCase& c = GetParam();
    c.select(form1());
    EXPECT_EQ(form1().Timer4.interval(), c.interval);
    // Long enough for many ticks at any of the speeds, so 25, the value at the start, proves that
    // the timer stands still.
    platform.advance(1000);
    EXPECT_FALSE(form1().Timer4.enabled());
    EXPECT_EQ(form1().VScroll1.value(), 25);

    click(form1().Check3);
    // One millisecond short of the interval nothing may have happened; the next one brings the
    // first tick, which puts in 0. This checks the real delay and not just the interval property.
    platform.advance(c.interval - 1);
    EXPECT_EQ(form1().Number.caption(), "25");
    platform.advance(1);
    EXPECT_EQ(form1().Number.caption(), "0");
    platform.advance(c.interval * 3);
    EXPECT_EQ(form1().Number.caption(), "3");
}

// The starting speed is 40, although Option3 is the option selected at the start, as MarkTest
// shows. It takes a click on it to get 25.
INSTANTIATE_TEST_SUITE_P(
    Options, SpeedTest,
    ::testing::Values(SpeedCase{"FromTheStart", [](auto&) {}, 40},
                      SpeedCase{"Option3", [](auto& f) { click(f.Option3); }, 25},
                      SpeedCase{"Option4", [](auto& f) { click(f.Option4); }, 2},
                      SpeedCase{"Option4ThenOption3", [](auto& f) {
                                    click(f.Option4);
                                    click(f.Option3);
                                }, 25}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(LuckyNumberTest, SpeedChangesWhileTheAutoScrollRuns) {
    click(form1().Check3);
    platform.advance(40);
    ASSERT_EQ(form1().VScroll1.value(), 0);
    click(form1().Option4);
    EXPECT_TRUE(form1().Timer4.enabled());
    // At 2 ms a tick, 20 ms bring ten ticks, so the count goes from 0 to 10 without starting over.
    platform.advance(20);
    EXPECT_EQ(form1().VScroll1.value(), 10);
}

// ---- marks of the Program menu

struct MarkCase {
    const char* what;
    // The action under test. A case lists the complete state afterwards, not just what changes, so
    // side effects on other marks and timers show up.
    std::function<void(pickory::Form1&)> act;
    bool scrollLN, scrollCI, kelv, low, high;
    bool timer3, timer4, timer9;
    bool option4;  // selected; the High mark alone starts out of step with it
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.what; }

class MarkTest : public LuckyNumberTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkTest, ControlsSetTheirMarks) {
    const MarkCase& c = GetParam();
    c.act(form1());
    EXPECT_EQ(marks(), (Marks{c.scrollLN, c.scrollCI, c.kelv, c.low, c.high}));
    EXPECT_EQ(form1().Timer3.enabled(), c.timer3);
    EXPECT_EQ(form1().Timer4.enabled(), c.timer4);
    EXPECT_EQ(form1().Timer9.enabled(), c.timer9);
    // The timer columns serve for the boxes too, which is why a case has no columns of its own for
    // them.
    EXPECT_EQ(form1().Check2.checked(), c.timer3) << "box and timer stay in step";
    EXPECT_EQ(form1().Check3.checked(), c.timer4);
    EXPECT_EQ(form1().Check4.checked(), c.timer9);
    // Two booleans that differ mean that exactly one is true, so this rules out both options
    // selected as well as none.
    EXPECT_NE(form1().Option3.value(), form1().Option4.value()) << "one option of the group is selected";
    EXPECT_EQ(form1().Option4.value(), c.option4);
}

// From code stands for a menu command that sets the control: its click handling must follow.
INSTANTIATE_TEST_SUITE_P(
    Controls, MarkTest,
    ::testing::Values(
        MarkCase{"Start", [](auto&) {}, false, false, false, false, true, false, false, false, false},
        MarkCase{"Check2", [](auto& f) { click(f.Check2); }, true, false, false, false, true, true, false, false, false},
        MarkCase{"Check2Twice", [](auto& f) {
                     click(f.Check2);
                     click(f.Check2);
                 }, false, false, false, false, true, false, false, false, false},
        MarkCase{"Check3", [](auto& f) { click(f.Check3); }, false, true, false, false, true, false, true, false, false},
        MarkCase{"Check3Twice", [](auto& f) {
                     click(f.Check3);
                     click(f.Check3);
                 }, false, false, false, false, true, false, false, false, false},
        MarkCase{"Check4", [](auto& f) { click(f.Check4); }, false, false, true, false, true, false, false, true, false},
        MarkCase{"Check4Twice", [](auto& f) {
                     click(f.Check4);
                     click(f.Check4);
                 }, false, false, false, false, true, false, false, false, false},
        MarkCase{"Option3", [](auto& f) { click(f.Option3); }, false, false, false, true, false, false, false, false, false},
        MarkCase{"Option4", [](auto& f) { click(f.Option4); }, false, false, false, false, true, false, false, false, true},
        MarkCase{"Option4ThenOption3", [](auto& f) {
                     click(f.Option4);
                     click(f.Option3);
                 }, false, false, false, true, false, false, false, false, false},
        MarkCase{"Check2FromCode", [](auto& f) { f.app().dispatch([&] { f.Check2.setValue(1); }); },
                 true, false, false, false, true, true, false, false, false},
        MarkCase{"Check4FromCode", [](auto& f) { f.app().dispatch([&] { f.Check4.setValue(1); }); },
                 false, false, true, false, true, false, false, true, false},
        MarkCase{"Option4FromCode", [](auto& f) { f.app().dispatch([&] { f.Option4.setValue(true); }); },
                 false, false, false, false, true, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

// The menu commands reach the timers and the speed only through the controls' click handling.
TEST_F(LuckyNumberTest, MenuCommandsHaveTheEffectOfAClick) {
    // The choice has to be set before the press, since the press opens the menu and the command is
    // taken from it. Label23 serves because a right press on it opens Program.
    platform.choose("Kelv");
    press(form1().Label23, forms::vbRightButton);
    EXPECT_TRUE(form1().Check4.checked());
    EXPECT_TRUE(form1().Timer9.enabled());
    EXPECT_TRUE(form2().Kelv.checked());

    platform.choose("Low");
    press(form1().Label23, forms::vbRightButton);
    EXPECT_EQ(form1().Timer4.interval(), 25);
    platform.choose("High");
    press(form1().Label23, forms::vbRightButton);
    EXPECT_TRUE(form1().Option4.value());
    EXPECT_EQ(form1().Timer4.interval(), 2);
    // The effects add up across the commands: Kelv is still marked from the first one, while High
    // has replaced Low.
    EXPECT_EQ(marks(), (Marks{false, false, true, false, true}));

    platform.choose("ScrollLN");
    press(form1().Label23, forms::vbRightButton);
    EXPECT_TRUE(form1().Check2.checked());
    EXPECT_TRUE(form1().Timer3.enabled());
    EXPECT_TRUE(form2().ScrollLN.checked());
}

// ---- thumb drags

struct DragCase {
    const char* what;
    std::function<forms::FlatScrollBar&(pickory::Form1&)> bar;
    std::function<std::string(pickory::Form1&)> shown;
    std::string prefix;
    // Differs from the value at which the bar starts, so that the release is a real change.
    int to;
    bool releaseClears;  // the change at the release clears the icon border
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }

class ThumbTest : public LuckyNumberTest, public ::testing::WithParamInterface<DragCase> {};

// A drag shows each value and does nothing else; the release is the change.
TEST_P(ThumbTest, DragShowsTheValueAndReleaseChangesIt) {
    const DragCase& c = GetParam();
    auto& bar = c.bar(form1());
    // Both are set to the opposite of what a change could bring about, so that any effect of the
    // drag or the release can be seen.
    event([&] {
        form1().Image1.setBorderStyle(1);
        form1().Command1.setDefault(false);
    });
    // Two steps, as in a real drag; the caption must show the latest one. For HScroll1 these are
    // 11 and then 12.
    bar.userScroll(c.to - 1);
    bar.userScroll(c.to);
    EXPECT_EQ(c.shown(form1()), c.prefix + std::to_string(c.to));
    EXPECT_EQ(form1().Image1.borderStyle(), 1) << "dragging keeps the icon border";
    EXPECT_FALSE(form1().Command1.isDefault());

    // The release lands on the value the drag showed last and must still count as a change,
    // although the caption already reads the same.
    bar.userSetValue(c.to);
    EXPECT_EQ(bar.value(), c.to);
    EXPECT_EQ(c.shown(form1()), c.prefix + std::to_string(c.to));
    EXPECT_EQ(form1().Image1.borderStyle(), c.releaseClears ? 0 : 1);
    // The name of the case doubles as a condition here, so renaming "HScroll1" in the table
    // changes what is expected. The std::string makes this compare text and not pointers.
    EXPECT_EQ(form1().Command1.isDefault(), std::string(c.what) == "HScroll1") << "only the lucky number";
}

// The two spinner bars VScroll2 and VScroll3 clear the icon border at the release; the bars of the
// counting integer and the lucky number do not.
INSTANTIATE_TEST_SUITE_P(
    Bars, ThumbTest,
    ::testing::Values(
        DragCase{"VScroll2", [](auto& f) -> forms::FlatScrollBar& { return f.VScroll2; },
                 [](auto& f) { return f.Label23.caption(); }, "", 6, true},
        DragCase{"VScroll3", [](auto& f) -> forms::FlatScrollBar& { return f.VScroll3; },
                 [](auto& f) { return f.Label24.caption(); }, "", 8, true},
        DragCase{"VScroll1", [](auto& f) -> forms::FlatScrollBar& { return f.VScroll1; },
                 [](auto& f) { return f.Number.caption(); }, "", 33, false},
        DragCase{"HScroll1", [](auto& f) -> forms::FlatScrollBar& { return f.HScroll1; },
                 [](auto& f) { return f.Label3.caption(); }, "Your Lucky Number is: ", 12, false}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- help line

TEST_F(LuckyNumberTest, HelpTexts) {
    struct Case {
        forms::Control& control;
        std::optional<std::string> help;  // none: the line keeps what it showed
    };
    // Built inside the test, because the entries refer to controls of a window that exists only
    // once SetUp has run.
    const Case cases[] = {
        {form1().Label3, "Pickory Deluxe - Right Click Menu"},
        {form1().Check2, "Varies The Lucky Number Below Automatically"},
        {form1().Check3, "Varies The Counting Integer Above Automatically"},
        {form1().Option3, "Use 128-bit Encrypted Generation"},
        {form1().Option4, "Use 256-bit Encrypted Generation"},
        {form1().Check4, "Uses 3x the Amount of Floating Integers"},
        {form1().ProgressBar1, "Auto-Increments the Auto-Scroll Counter"},
        {form1().HScroll1, std::nullopt},
        {form1().VScroll1, std::nullopt},
        {form1().VScroll2, std::nullopt},
        {form1().VScroll3, std::nullopt},
        {form1().Label22, std::nullopt},
        {form1().Number, std::nullopt},
        {form1().Label23, std::nullopt},
        {form1().Label24, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control.name());
        // Written anew for each control; otherwise a text left by the one before could pass for a
        // line that was kept.
        event([&] { form1().StatusBar1.setPanelText("before"); });
        hover(c.control);
        EXPECT_EQ(form1().StatusBar1.panelText(), c.help.value_or("before"));
    }
}

// ---- presses: the Program menu, the body drag and the icon border

TEST_F(LuckyNumberTest, PressesOpenTheMenuAndDragWhereTheyShould) {
    struct Case {
        forms::Control& control;
        bool menu;   // a right press opens Program at the pointer
        bool drags;  // another button drags the window while "&Easy Move" is checked
    };
    // Label23 and Label24 open the menu but do not drag the window, while the check boxes and
    // options do neither. All of them clear the icon border when pressed.
    const Case cases[] = {
        {form1().Label3, true, true},   {form1().Label22, true, true},  {form1().Number, true, true},
        {form1().ProgressBar1, true, true}, {form1().Label23, true, false}, {form1().Label24, true, false},
        {form1().Check2, false, false}, {form1().Check3, false, false}, {form1().Check4, false, false},
        {form1().Option3, false, false}, {form1().Option4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control.name());
        // Easy Move bears on the drag alone: the menu and the border are expected to behave the
        // same with it on or off.
        for (bool easyMove : {true, false}) {
            event([&] { form2().EasyMove.setChecked(easyMove); });
            for (int button : {forms::vbRightButton, forms::vbLeftButton, forms::vbMiddleButton}) {
                SCOPED_TRACE("button " + std::to_string(button) + (easyMove ? ", Easy Move" : ""));
                // The records grow from press to press, so they are emptied to let popups[0] and
                // the size check refer to this press.
                platform.popups.clear();
                platform.drags.clear();
                event([&] { form1().Image1.setBorderStyle(1); });
                press(c.control, button);
                EXPECT_EQ(form1().Image1.borderStyle(), 0);
                const bool right = button == forms::vbRightButton;
                if (right && c.menu) {
                    ASSERT_EQ(platform.popups.size(), 1u);
                    EXPECT_EQ(platform.popups[0].owner, "Form1");
                    EXPECT_EQ(platform.popups[0].menu, "Program");
                    EXPECT_FALSE(platform.popups[0].at.has_value()) << "at the pointer";
                    EXPECT_EQ(platform.popups[0].defaultItem, "");
                } else {
                    EXPECT_TRUE(platform.popups.empty());
                }
                // Three conditions must hold together: a left press on Label3 drags with Easy Move
                // on, but not with it off, and a right press opens the menu instead.
                const bool drags = !right && c.drags && easyMove;
                // Both branches name the vector type, because a bare brace list cannot stand in a
                // conditional expression.
                EXPECT_EQ(platform.drags, drags ? std::vector<std::string>{"Form1"} : std::vector<std::string>{});
            }
        }
    }
}

// A click on a panel clears the border too; a change of the lucky or counting value does not.
TEST_F(LuckyNumberTest, WhatClearsTheIconBorder) {
    struct Case {
        const char* what;
        std::function<void(pickory::Form1&)> act;
        bool clears;
    };
    // The cases run one after another on the same window, so their values are picked to be real
    // changes: VScroll1 stands at 25 and goes to 26, HScroll1 at 40 and goes to 41. Setting the
    // value already there would raise no change and prove nothing.
    const Case cases[] = {
        {"click Label3", [](auto& f) { f.Label3.userClick(); }, true},
        {"click Label22", [](auto& f) { f.Label22.userClick(); }, true},
        {"click Number", [](auto& f) { f.Number.userClick(); }, true},
        {"click Label23", [](auto& f) { f.Label23.userClick(); }, true},
        {"click Label24", [](auto& f) { f.Label24.userClick(); }, true},
        {"arrow on VScroll2", [](auto& f) { f.VScroll2.userSetValue(3); }, true},
        {"arrow on VScroll3", [](auto& f) { f.VScroll3.userSetValue(1); }, true},
        {"arrow on VScroll1", [](auto& f) { f.VScroll1.userSetValue(26); }, false},
        {"arrow on HScroll1", [](auto& f) { f.HScroll1.userSetValue(41); }, false},
        {"Check2 from code", [](auto& f) { f.app().dispatch([&] { f.Check2.setValue(1); }); }, true},
        {"Option4 from code", [](auto& f) { f.app().dispatch([&] { f.Option4.setValue(true); }); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Put back to 1 before each action, because most of the cases leave it at 0.
        event([&] { form1().Image1.setBorderStyle(1); });
        c.act(form1());
        EXPECT_EQ(form1().Image1.borderStyle(), c.clears ? 0 : 1);
    }
}

}  // namespace
