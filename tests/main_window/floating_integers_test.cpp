// The floating integers: the digits their timers show tick by tick, the stop and start button, the
// delays of the up-down controls with their help line, and a generation made while they stand.
#include <string>
#include <vector>

#include "tests/support/fixture.h"

namespace {

using headless::click;
using headless::hover;
using headless::press;
using testing_support::PickoryTest;

class FloatingIntegersTest : public PickoryTest {
protected:
    void SetUp() override {
        PickoryTest::SetUp();
        event([&] { form1().show(); });  // loads the window at time 0: the timers start from here
    }

    // What the box shows after each of the next `ticks` ticks of its timer.
    std::vector<std::string> watch(forms::TextBox& box, int interval, int ticks) {
        std::vector<std::string> shown;
        for (int n = 0; n < ticks; ++n) {
            platform.advance(interval);
            shown.push_back(box.text());
        }
        return shown;
    }

    // Ticks until the box shows `digit`; fails after a hundred ticks.
    void runUntil(forms::TextBox& box, int interval, const std::string& digit) {
        for (int n = 0; n < 100 && box.text() != digit; ++n) platform.advance(interval);
        ASSERT_EQ(box.text(), digit);
    }

    // "0" to "9" once, then "2" to "9" over and over.
    static std::vector<std::string> expectedDigits(int ticks) {
        std::vector<std::string> digits;
        for (int n = 0; n < ticks; ++n) digits.push_back(std::to_string(n < 10 ? n : 2 + (n - 10) % 8));
        return digits;
    }
};

struct BoxCase {
    const char* box;
    int interval;
    const char* designText;
};
// Rows print as what they are about in test listings.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.box; }

class FloatingBoxTest : public FloatingIntegersTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    forms::TextBox& box() { return std::string(GetParam().box) == "Text2" ? form1().Text2 : form1().Text3; }
};

TEST_P(FloatingBoxTest, ShowsTheDesignDigitUntilItsFirstTickThenZero) {
    const BoxCase& c = GetParam();
    platform.advance(c.interval - 1);
    EXPECT_EQ(box().text(), c.designText);
    platform.advance(1);
    EXPECT_EQ(box().text(), "0");
}

// Nine is followed by two in every cycle; 0 and 1 never come back.
TEST_P(FloatingBoxTest, RunsZeroToNineOnceThenTwoToNine) {
    const BoxCase& c = GetParam();
    EXPECT_EQ(watch(box(), c.interval, 34), expectedDigits(34));
}

INSTANTIATE_TEST_SUITE_P(Boxes, FloatingBoxTest,
                         ::testing::Values(BoxCase{"Text2", 150, "8"}, BoxCase{"Text3", 100, "7"}),
                         [](const auto& info) { return std::string(info.param.box); });

// ---- Command4

TEST_F(FloatingIntegersTest, StopOnFiveAndStartGoesOnFromTheCounter) {
    runUntil(form1().Text2, 150, "5");
    const std::string second = form1().Text3.text();
    click(form1().Command4);
    EXPECT_EQ(form1().Command4.caption(), "&Start");
    EXPECT_FALSE(form1().Timer1.enabled());
    EXPECT_FALSE(form1().Timer2.enabled());

    platform.advance(5000);
    EXPECT_EQ(form1().Text2.text(), "5");
    EXPECT_EQ(form1().Text3.text(), second) << "both stop together";

    click(form1().Command4);
    EXPECT_EQ(form1().Command4.caption(), "&Stop");
    platform.advance(150);
    EXPECT_EQ(form1().Text2.text(), "6") << "the counter goes on; it is not reset to 0";
}

TEST_F(FloatingIntegersTest, TwoClicksLeaveThemRunningWithTheirDelays) {
    click(form1().Command4);
    click(form1().Command4);
    EXPECT_EQ(form1().Command4.caption(), "&Stop");
    EXPECT_TRUE(form1().Timer1.enabled());
    EXPECT_TRUE(form1().Timer2.enabled());
    EXPECT_EQ(form1().Timer1.interval(), 150);
    EXPECT_EQ(form1().Timer2.interval(), 100);
    EXPECT_EQ(form1().UpDown1.value(), 150);
    EXPECT_EQ(form1().UpDown2.value(), 100);
    EXPECT_EQ(watch(form1().Text2, 150, 3), expectedDigits(3));
}

// The caption is the record of the state: a click looks at it, not at the timers.
TEST_F(FloatingIntegersTest, ClickDecidesByTheCaption) {
    event([&] {
        form1().Timer1.setEnabled(false);
        form1().Timer2.setEnabled(false);
    });
    click(form1().Command4);  // the caption still reads "&Stop"
    EXPECT_EQ(form1().Command4.caption(), "&Start");
    EXPECT_FALSE(form1().Timer1.enabled());

    event([&] { form1().Command4.setCaption("Go"); });
    click(form1().Command4);  // anything but "&Stop" starts them
    EXPECT_EQ(form1().Command4.caption(), "&Stop");
    EXPECT_TRUE(form1().Timer1.enabled());
    EXPECT_TRUE(form1().Timer2.enabled());
}

TEST_F(FloatingIntegersTest, ButtonHelpTextAndHoverSound) {
    click(form1().Command4);  // stopped: the help text stays the same
    event([&] { form1().Image2.setPicture(form1().Image5.picture()); });
    platform.soundService.clear();
    hover(form1().Command4);
    EXPECT_EQ(form1().StatusBar1.panelText(), "Stop The Floating Integers");
    EXPECT_EQ(platform.soundService.names(), std::vector<std::string>{"popup.wav"});
    EXPECT_TRUE(form1().MusicIconOff());

    event([&] {
        form1().Music = true;
        form1().Image2.setPicture(form1().Image5.picture());
    });
    platform.soundService.clear();
    hover(form1().Command4);
    EXPECT_TRUE(platform.soundService.calls.empty()) << "silent while the music plays";
    EXPECT_TRUE(form1().MusicIconOn());
}

// A press on the button or a box only clears the icon border, whatever the button; a press on an
// up-down control leaves it.
TEST_F(FloatingIntegersTest, PressesClearTheIconBorderExceptOnTheUpDowns) {
    struct Case {
        forms::Control& control;
        bool clears;
    };
    const Case cases[] = {{form1().Command4, true}, {form1().Text2, true}, {form1().Text3, true},
                          {form1().UpDown1, false}, {form1().UpDown2, false}};
    for (const Case& c : cases) {
        for (int button : {forms::vbLeftButton, forms::vbRightButton}) {
            SCOPED_TRACE(c.control.name() + " button " + std::to_string(button));
            event([&] { form1().Image1.setBorderStyle(1); });
            press(c.control, button);
            EXPECT_EQ(form1().Image1.borderStyle(), c.clears ? 0 : 1);
        }
    }
    EXPECT_TRUE(platform.popups.empty());
    EXPECT_TRUE(platform.drags.empty());

    event([&] { form1().Image1.setBorderStyle(1); });
    form1().Text2.userClick();
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
}

// ---- delays

struct DelayCase {
    const char* what;
    int upDown;     // 1 or 2
    int direction;  // +1 or -1
    int steps;
    int delay;
    const char* help;
};
// Rows print as what they are about in test listings.
void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.what; }

class DelayTest : public FloatingIntegersTest, public ::testing::WithParamInterface<DelayCase> {
protected:
    forms::UpDown& upDown() { return GetParam().upDown == 1 ? form1().UpDown1 : form1().UpDown2; }
    forms::Timer& timer() { return GetParam().upDown == 1 ? form1().Timer1 : form1().Timer2; }
    forms::TextBox& box() { return GetParam().upDown == 1 ? form1().Text2 : form1().Text3; }
};

TEST_P(DelayTest, SteppingSetsTheDelayAndTheHelpLine) {
    const DelayCase& c = GetParam();
    for (int n = 0; n < c.steps; ++n) upDown().userStep(c.direction);
    EXPECT_EQ(upDown().value(), c.delay);
    EXPECT_EQ(timer().interval(), c.delay);
    EXPECT_EQ(form1().StatusBar1.panelText(), c.help);

    form1().userMouseMove();  // the background writes its own text
    hover(box());
    EXPECT_EQ(form1().StatusBar1.panelText(), c.help) << "the box shows the new delay";
    form1().userMouseMove();
    upDown().userMouseMove();
    EXPECT_EQ(form1().StatusBar1.panelText(), c.help);
    EXPECT_EQ(form1().Text2.text(), "8") << "a delay never changes a digit";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DelayTest,
    ::testing::Values(DelayCase{"Up1", 1, +1, 1, 160, "Floating Integer(1) Delay: 160"},
                      DelayCase{"Down1", 1, -1, 3, 120, "Floating Integer(1) Delay: 120"},
                      DelayCase{"Up2", 2, +1, 2, 120, "Floating Integer(2) Delay: 120"},
                      DelayCase{"Down2", 2, -1, 1, 90, "Floating Integer(2) Delay: 90"},
                      DelayCase{"FloorHolds", 2, -1, 20, 10, "Floating Integer(2) Delay: 10"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FloatingIntegersTest, HelpLineShowsTheDesignDelays) {
    hover(form1().Text2);
    EXPECT_EQ(form1().StatusBar1.panelText(), "Floating Integer(1) Delay: 150");
    hover(form1().Text3);
    EXPECT_EQ(form1().StatusBar1.panelText(), "Floating Integer(2) Delay: 100");
}

TEST_F(FloatingIntegersTest, DelayChangedWhileStoppedAppliesFromTheNextStart) {
    click(form1().Command4);
    form1().UpDown1.userStep(+1);
    platform.advance(2000);
    EXPECT_FALSE(form1().Timer1.enabled()) << "a step starts nothing";
    EXPECT_EQ(form1().Command4.caption(), "&Start");
    EXPECT_EQ(form1().Text2.text(), "8");

    click(form1().Command4);
    platform.advance(159);
    EXPECT_EQ(form1().Text2.text(), "8");
    platform.advance(1);
    EXPECT_EQ(form1().Text2.text(), "0");
}

// ---- what the generator sees

TEST_F(FloatingIntegersTest, GenerationsWhileStoppedUseTheShownDigits) {
    event([&] {
        form1().Check1.setValue(0);
        form1().Check5.setValue(0);
    });
    drawAlways(0.0f);
    runUntil(form1().Text2, 150, "5");
    click(form1().Command4);
    const std::string f1 = form1().Text2.text();
    const std::string f2 = form1().Text3.text();
    ASSERT_NE(f1, f2);

    click(form1().Command1);
    const std::string stopped = numbers();
    platform.advance(3000);
    click(form1().Command1);
    EXPECT_EQ(numbers(), stopped) << "the digits stand, so the sets agree";

    // Other digits give another set, and the same digits put back give the first one again.
    event([&] {
        form1().Text2.setText(f2);
        form1().Text3.setText(f1);
    });
    click(form1().Command1);
    EXPECT_NE(numbers(), stopped);
    event([&] {
        form1().Text2.setText(f1);
        form1().Text3.setText(f2);
    });
    click(form1().Command1);
    EXPECT_EQ(numbers(), stopped);
}

}  // namespace
