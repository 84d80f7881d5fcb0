// The forms run time on the headless platform, through small windows of the tests' own: load on
// first use, values set from code, input rules, modal calls, errors, the end and text files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/forms/forms.h"
#include "common/headless/headless.h"

namespace {

using namespace forms;
using headless::HeadlessPlatform;

// A window with one control of each kind the rules are about. Every event writes a line to `log`.
class Probe : public Form {
public:
    // Both windows of a test are built from this class, so the name is a parameter while the
    // caption stays Probe. keyPreview is on: the window's key handlers run before those of the
    // focused control.
    explicit Probe(Program& app, std::string name = "Probe")
        : Form(app, {.name = name, .caption = "Probe", .width = 3000, .height = 2000, .keyPreview = true}) {
        // Loads are counted and not logged, so a load in the middle of a test does not disturb the
        // lines it compares.
        Load = [this] { ++loads; };
        Unload = [this] { log.push_back("Form.Unload"); };
        // The key comes by reference, and setting it to 0 consumes it. The line is written first,
        // so the log shows the code that arrived even for a key that is eaten.
        KeyDown = [this](int& key, int) {
            log.push_back("Form.KeyDown " + std::to_string(key));
            if (key == eatKeyDown) key = 0;
        };
        KeyPress = [this](int& ascii) {
            log.push_back("Form.KeyPress " + std::to_string(ascii));
            if (ascii == eatKeyPress) ascii = 0;
        };
        Click = [this] { log.push_back("Form.Click"); };
        MouseDown = [this](int, int, float, float) { log.push_back("Form.MouseDown"); };
        // The controls below are constructed before this body runs, so controls() already lists
        // them here and they get their logging handlers.
        for (Control* c : controls()) watch(*c);
        Timer1.Tick = [this] { ++ticks; };
    }

    Label Label1{*this, {.name = "Label1", .caption = "Start"}};
    Image Image1{*this, {.name = "Image1", .picture = "one.png"}};
    Image Image2{*this, {.name = "Image2", .picture = "two.png"}};
    SSCheck Check1{*this, {.name = "Check1", .caption = "Check", .value = 1}};
    // Two option groups, one directly on the window and one inside Frame1, each with its first
    // option chosen. Selecting in one must leave the other alone.
    SSOption Option1{*this, {.name = "Option1", .caption = "One", .value = 1}};
    SSOption Option2{*this, {.name = "Option2", .caption = "Two"}};
    SSFrame Frame1{*this, {.name = "Frame1", .caption = "Frame"}};
    SSOption Option3{*this, {.name = "Option3", .caption = "Three", .container = &Frame1, .value = 1}};
    SSOption Option4{*this, {.name = "Option4", .caption = "Four", .container = &Frame1}};
    Label Label2{*this, {.name = "Label2", .caption = "Inside", .container = &Frame1}};
    FlatScrollBar HScroll1{*this, {.name = "HScroll1", .value = 5, .min = 0, .max = 10}};
    UpDown UpDown1{*this, {.name = "UpDown1", .value = 100, .min = 10, .max = 200, .smallChange = 10}};
    SSCommand Command1{*this, {.name = "Command1", .caption = "OK", .isDefault = true}};
    SSCommand Command2{*this, {.name = "Command2", .caption = "Cancel", .isCancel = true}};
    SSCommand Command3{*this, {.name = "Command3", .caption = "Other"}};
    TextBox Text1{*this, {.name = "Text1", .caption = ""}};
    Timer Timer1{*this, {.name = "Timer1", .enabled = true, .interval = 100}};
    MenuItem Menu{*this, {.name = "Menu", .caption = "Menu", .visible = false}};
    MenuItem Item1{*this, {.name = "Item1", .caption = "First", .container = &Menu}};
    MenuItem Item2{*this, {.name = "Item2", .caption = "Second", .container = &Menu}};

    // A public procedure that touches nothing of the window.
    void Count() { ++counted; }

    int loads = 0;
    int counted = 0;
    int ticks = 0;
    // -1 equals no key or character code the tests send, so nothing is eaten until a test sets
    // these fields.
    int eatKeyDown = -1;
    int eatKeyPress = -1;
    std::vector<std::string> log;

private:
    // Gives a control handlers that write its name and the event to the log. A test that later
    // assigns a handler of its own replaces the logging one, so that event then leaves no line
    // unless the test writes it.
    void watch(Control& c) {
        const std::string n = c.name();
        // The timer is left out: its ticks are counted in ticks, and a line for each tick would
        // upset the exact log comparisons.
        if (c.kind() == Kind::Timer) return;
        c.Click = [this, n] { log.push_back(n + ".Click"); };
        c.DblClick = [this, n] { log.push_back(n + ".DblClick"); };
        c.MouseDown = [this, n](int, int, float, float) { log.push_back(n + ".MouseDown"); };
        c.MouseUp = [this, n](int, int, float, float) { log.push_back(n + ".MouseUp"); };
        c.MouseMove = [this, n](int, int, float, float) { log.push_back(n + ".MouseMove"); };
        c.MouseEnter = [this, n] { log.push_back(n + ".MouseEnter"); };
        c.MouseLeave = [this, n] { log.push_back(n + ".MouseLeave"); };
        c.DragDrop = [this, n](Control&, float, float) { log.push_back(n + ".DragDrop"); };
        c.Change = [this, n] { log.push_back(n + ".Change"); };
        c.GotFocus = [this, n] { log.push_back(n + ".GotFocus"); };
        c.LostFocus = [this, n] { log.push_back(n + ".LostFocus"); };
        c.KeyDown = [this, n](int& key, int) { log.push_back(n + ".KeyDown " + std::to_string(key)); };
        c.KeyPress = [this, n](int& ascii) { log.push_back(n + ".KeyPress " + std::to_string(ascii)); };
    }
};

// A fresh program of its own for each case: platform, program folder, two windows.
struct World {
    // The program is made on the platform and the windows on the program, which fixes the order.
    // Constructing a window does not load it, so both start unloaded.
    World() {
        char pattern[] = "/tmp/pickory-forms-XXXXXX";
        folder = mkdtemp(pattern);
        app = std::make_unique<Program>(platform, folder.string());
        probe = std::make_unique<Probe>(*app);
        other = std::make_unique<Probe>(*app, "Other");
    }
    ~World() {
        // The windows are destroyed before the program they were built on, and the folder is
        // removed after that. remove_all with an error_code reports a failure without throwing,
        // and an exception leaving a destructor would end the process.
        other.reset();
        probe.reset();
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Runs code as one event, as the platform does.
    void event(const std::function<void()>& code) { app->dispatch(code); }
    std::string path(const std::string& name) const { return (folder / name).string(); }

    std::filesystem::path folder;
    HeadlessPlatform platform;
    std::unique_ptr<Program> app;
    std::unique_ptr<Probe> probe;
    std::unique_ptr<Probe> other;
};

// The probe window is loaded, as a window is before a user can touch it.
class RunTimeTest : public ::testing::Test {
protected:
    // Reading visible() is a use of the window and so loads it, which puts loads at 1 before a
    // test body starts. The other window stays unloaded.
    void SetUp() override { w.event([&] { (void)w.probe->visible(); }); }
    World w;
    Probe& probe() { return *w.probe; }
};

// ---- load on first use

TEST(LoadOnFirstUse, EveryUseLoadsTheWindowOnceAndRunsItsLoad) {
    struct Case {
        const char* use;
        std::function<void(Probe&)> touch;
    };
    const Case cases[] = {
        {"read of a caption", [](Probe& p) { (void)p.Label1.caption(); }},
        {"read of a check value", [](Probe& p) { (void)p.Check1.value(); }},
        {"set of a caption", [](Probe& p) { p.Label1.setCaption("x"); }},
        {"read of the window's visibility", [](Probe& p) { (void)p.visible(); }},
        {"read of the window's handle", [](Probe& p) { (void)p.hWnd(); }},
        {"read of the window's width", [](Probe& p) { (void)p.width(); }},
        {"hide", [](Probe& p) { p.hide(); }},
        {"show", [](Probe& p) { p.show(); }},
        {"a timer's interval", [](Probe& p) { (void)p.Timer1.interval(); }},
        {"a menu item's mark", [](Probe& p) { (void)p.Item1.checked(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        // A fresh World for each case, because a window that one use had loaded could not show
        // whether the next use loads it.
        World w;
        Probe& p = *w.probe;
        p.Count();  // a public procedure alone does not load it
        EXPECT_FALSE(p.isLoaded());
        EXPECT_EQ(p.loads, 0);
        w.event([&] { c.touch(p); });
        EXPECT_TRUE(p.isLoaded());
        EXPECT_EQ(p.loads, 1);
        // The same use again, plus a read of a caption, on the window that is now loaded: Load
        // must not run a second time.
        w.event([&] {
            c.touch(p);
            (void)p.Label1.caption();
        });
        EXPECT_EQ(p.loads, 1);
        EXPECT_FALSE(w.other->isLoaded()) << "only the window used loads";
    }
}

TEST_F(RunTimeTest, UnloadedWindowLoadsAfreshFromItsDesignValues) {
    Probe& p = probe();
    // Kept so the picture after the reload can be compared with the design one by its file name.
    Picture designPicture;
    w.event([&] {
        designPicture = p.Image1.picture();
        p.Label1.setCaption("Changed");
        p.Check1.setValue(0);
        p.Option2.setValue(true);
        p.HScroll1.setValue(9);
        p.Text1.setText("typed");
        p.Image1.setPicture(p.Image2.picture());
        p.setCaption("Renamed");
        p.Command3.setDefault(true);
        p.Timer1.setInterval(1000);
        p.show();
    });
    ASSERT_EQ(p.Image1.picture(), p.Image2.picture());
    p.log.clear();

    w.event([&] { p.unload(); });
    EXPECT_FALSE(p.isLoaded());
    // state() is read here because visible() is a use and would load the window again; the timer
    // check that follows needs it to stay unloaded.
    EXPECT_FALSE(p.state().visible);
    EXPECT_EQ(p.log, std::vector<std::string>{"Form.Unload"});
    p.log.clear();
    // Five periods of the changed interval and fifty of the design one, so a timer still running
    // with either would have ticked.
    w.platform.advance(5000);
    EXPECT_EQ(p.ticks, 0) << "an unloaded window's timers stop";

    w.event([&] { (void)p.Label1.caption(); });
    EXPECT_EQ(p.loads, 2);
    EXPECT_EQ(p.Label1.caption(), "Start");
    EXPECT_EQ(p.Check1.value(), 1);
    EXPECT_TRUE(p.Option1.value());
    EXPECT_FALSE(p.Option2.value());
    EXPECT_EQ(p.HScroll1.value(), 5);
    EXPECT_EQ(p.Text1.text(), "");
    EXPECT_EQ(p.caption(), "Probe");
    EXPECT_FALSE(p.visible());
    EXPECT_EQ(p.defaultButton(), &p.Command1);
    ASSERT_NE(p.Image1.picture(), nullptr);
    EXPECT_NE(p.Image1.picture(), p.Image2.picture());
    // The fresh load may hold the picture under another handle, so the file name is compared and
    // not the pointer.
    EXPECT_EQ(p.Image1.picture()->file, designPicture->file);
    EXPECT_EQ(p.Timer1.interval(), 100);
    // At the design interval of 100, ticks fall at 100 and 200, which makes 2. With the 1000 set
    // before the unload there would be none.
    w.platform.advance(250);
    EXPECT_EQ(p.ticks, 2) << "the timers run again from the design values";
    EXPECT_TRUE(p.log.empty()) << "reloading raises no click or change: " << ::testing::PrintToString(p.log);
}

TEST_F(RunTimeTest, SharedPictureHasOneHandle) {
    Probe& p = probe();
    w.event([&] {
        EXPECT_NE(p.Image1.picture(), p.Image2.picture());
        p.Image1.setPicture(p.Image2.picture());
    });
    EXPECT_EQ(p.Image1.picture(), p.Image2.picture());
}

// ---- a value set from code runs the control's own click or change

TEST_F(RunTimeTest, CheckBoxRaisesClickOncePerChange) {
    Probe& p = probe();
    struct Step {
        int value;
        int expectedValue;
        size_t clicks;  // Check1.Click lines after the step
    };
    // Click counts are running totals over one window that starts at 1. Setting 0 gives 1 click, 0
    // again adds none, 1 gives 2; 7 is stored as 1, which is no change, so the total stays 2 until
    // the last 0 makes it 3.
    const Step steps[] = {{0, 0, 1}, {0, 0, 1}, {1, 1, 2}, {1, 1, 2}, {7, 1, 2}, {0, 0, 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        w.event([&] { p.Check1.setValue(s.value); });
        EXPECT_EQ(p.Check1.value(), s.expectedValue);
        EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "Check1.Click"), static_cast<long>(s.clicks));
    }
    p.log.clear();
    headless::click(p.Check1);
    EXPECT_EQ(p.Check1.value(), 1) << "a user's click toggles";
    EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "Check1.Click"), 1);
}

TEST_F(RunTimeTest, OptionSelectionClearsItsGroupAndRaisesClick) {
    Probe& p = probe();
    w.event([&] { p.Option2.setValue(true); });
    EXPECT_TRUE(p.Option2.value());
    EXPECT_FALSE(p.Option1.value());
    EXPECT_TRUE(p.Option3.value()) << "an option in another container is another group";
    // Comparing the whole log also proves that Option1 lost its mark without a click of its own.
    EXPECT_EQ(p.log, std::vector<std::string>{"Option2.Click"});

    p.log.clear();
    headless::click(p.Option4);
    EXPECT_TRUE(p.Option4.value());
    EXPECT_FALSE(p.Option3.value());
    EXPECT_TRUE(p.Option2.value());
    EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "Option4.Click"), 1);
    EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "Option3.Click"), 0) << "the cleared one raises nothing";
}

TEST_F(RunTimeTest, ScrollBarAndUpDownRaiseChangeOnlyOnADifferentValue) {
    Probe& p = probe();
    struct Step {
        const char* what;
        std::function<void()> set;
        std::function<int()> get;
        int expected;
        long changes;
        const char* line;
    };
    // The steps build on one another. The bar clamps 99 to its maximum 10, a change from 7; 50
    // also clamps to 10 and raises nothing. The up-down goes from 150 by one smallChange of 10
    // down to 140.
    const Step steps[] = {
        {"scroll bar to a new value", [&] { p.HScroll1.setValue(7); }, [&] { return p.HScroll1.value(); }, 7, 1, "HScroll1.Change"},
        {"scroll bar to the same value", [&] { p.HScroll1.setValue(7); }, [&] { return p.HScroll1.value(); }, 7, 1, "HScroll1.Change"},
        {"scroll bar above its maximum", [&] { p.HScroll1.setValue(99); }, [&] { return p.HScroll1.value(); }, 10, 2, "HScroll1.Change"},
        {"scroll bar above its maximum again", [&] { p.HScroll1.setValue(50); }, [&] { return p.HScroll1.value(); }, 10, 2, "HScroll1.Change"},
        {"up-down to a new value", [&] { p.UpDown1.setValue(150); }, [&] { return p.UpDown1.value(); }, 150, 1, "UpDown1.Change"},
        {"up-down to the same value", [&] { p.UpDown1.setValue(150); }, [&] { return p.UpDown1.value(); }, 150, 1, "UpDown1.Change"},
        {"up-down step", [&] { p.UpDown1.userStep(-1); }, [&] { return p.UpDown1.value(); }, 140, 2, "UpDown1.Change"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        w.event(s.set);
        EXPECT_EQ(s.get(), s.expected);
        EXPECT_EQ(std::count(p.log.begin(), p.log.end(), s.line), s.changes);
    }
}

// A thumb drag that the window's unload cuts short must not outlive the window: after the fresh
// load an arrow click is an ordinary change again.
TEST_F(RunTimeTest, ScrollBarDragEndsWithItsWindow) {
    Probe& p = probe();
    w.event([&] { p.HScroll1.setValue(8); });
    p.HScroll1.userScroll(9);  // the thumb is dragged from 8
    w.event([&] { p.unload(); });
    w.event([&] { (void)p.HScroll1.value(); });
    p.log.clear();
    // 8 is also where the drag began. If that start were still remembered, ending at 8 could pass
    // for no change and the Change line would be missing.
    p.HScroll1.userSetValue(8);  // an arrow click from the design value 5
    EXPECT_EQ(p.HScroll1.value(), 8);
    EXPECT_EQ(p.log, std::vector<std::string>{"HScroll1.Change"});
}

// ---- input rules

TEST(InputRules, DisabledOrHiddenTakesNoInputWhileTimersTick) {
    struct Input {
        const char* what;
        std::function<void(Probe&)> act;
    };
    const Input inputs[] = {
        {"click", [](Probe& p) { headless::click(p.Label2); }},
        {"double click", [](Probe& p) { headless::dblClick(p.Label2); }},
        {"pointer", [](Probe& p) { headless::hover(p.Label2); p.Label2.userLeave(); }},
        {"drop", [](Probe& p) { p.Label2.userDrop(p.Label1); }},
        {"check box", [](Probe& p) { headless::click(p.Check1); }},
        {"option", [](Probe& p) { headless::click(p.Option4); }},
        {"scroll bar", [](Probe& p) { p.HScroll1.userSetValue(1); p.HScroll1.userScroll(2); }},
        {"up-down", [](Probe& p) { p.UpDown1.userStep(1); }},
        {"typing", [](Probe& p) { p.Text1.userType("x"); }},
        {"focus", [](Probe& p) { p.Text1.userFocus(); }},
    };
    // Three blocks times ten inputs make 30 cases, each in its own World so that no input can hide
    // the effect of another.
    struct Block {
        const char* what;
        std::function<void(Probe&)> apply;
    };
    const Block blocks[] = {
        {"disabled window", [](Probe& p) { p.setEnabled(false); }},
        {"disabled controls", [](Probe& p) {
             // Timers are skipped, because the case also checks that they go on ticking while the
             // rest is blocked.
             for (Control* c : p.controls())
                 if (c->kind() != Kind::Timer) c->setEnabled(false);
         }},
        {"invisible controls", [](Probe& p) {
             for (Control* c : p.controls())
                 if (c->kind() != Kind::Timer) c->setVisible(false);
         }},
    };
    for (const Block& b : blocks) {
        for (const Input& in : inputs) {
            SCOPED_TRACE(std::string(b.what) + ": " + in.what);
            World w;
            Probe& p = *w.probe;
            w.event([&] { b.apply(p); });
            in.act(p);
            EXPECT_TRUE(p.log.empty()) << ::testing::PrintToString(p.log);
            EXPECT_EQ(p.Check1.value(), 1);
            // Still true only if the click on Option4 was refused, as choosing it would clear
            // Option3.
            EXPECT_TRUE(p.Option3.value());
            EXPECT_EQ(p.HScroll1.value(), 5);
            EXPECT_EQ(p.UpDown1.value(), 100);
            EXPECT_EQ(p.Text1.text(), "");
            EXPECT_EQ(p.activeControl(), nullptr);
            w.platform.advance(300);
            EXPECT_EQ(p.ticks, 3);
        }
    }
}

TEST_F(RunTimeTest, DisabledWindowIgnoresItsOwnInputAndKeys) {
    Probe& p = probe();
    w.event([&] { p.setEnabled(false); });
    headless::clickForm(p);
    // Enter would press the default button Command1 on an enabled window; here it must not even
    // reach Form.KeyDown.
    p.userKey(vbKeyReturn, 0, 13);
    p.userKey('A', 0, 'a');
    EXPECT_TRUE(p.log.empty());
    // Enabling again shows that the block was the cause and that nothing refused earlier is
    // delivered late.
    w.event([&] { p.setEnabled(true); });
    headless::clickForm(p);
    EXPECT_EQ(p.log, (std::vector<std::string>{"Form.MouseDown", "Form.Click"}));
}

TEST_F(RunTimeTest, ControlInsideDisabledContainerTakesNoInput) {
    Probe& p = probe();
    w.event([&] { p.Frame1.setEnabled(false); });
    // Label2 and Option4 keep their own enabled setting; what blocks them is the frame they sit
    // in. Label1 lies outside the frame and still answers.
    headless::click(p.Label2);
    headless::click(p.Option4);
    EXPECT_TRUE(p.log.empty());
    headless::click(p.Label1);
    EXPECT_EQ(p.log, (std::vector<std::string>{"Label1.MouseDown", "Label1.MouseUp", "Label1.Click"}));
}

// ---- modal calls

TEST_F(RunTimeTest, TimersTickWhileABoxIsOpen) {
    Probe& p = probe();
    p.Command3.Click = [&] {
        p.log.push_back("before box");
        w.app->msgBox("Wait");
        p.log.push_back("after box, ticks " + std::to_string(p.ticks));
    };
    w.event([&] { (void)p.visible(); });
    // The callback runs while the box is open and moves the clock by 350, so ticks fall at 100,
    // 200 and 300 inside the msgBox call, before the click handler goes on.
    w.platform.answerBox(vbOK, [&](const headless::BoxCall&) { w.platform.advance(350); });
    headless::click(p.Command3);
    EXPECT_EQ(p.ticks, 3);
    EXPECT_EQ(p.log.back(), "after box, ticks 3");
    EXPECT_EQ(w.platform.now(), 350);
}

TEST_F(RunTimeTest, ChosenMenuItemHasRunWhenPopupReturns) {
    Probe& p = probe();
    Probe& other = *w.other;
    // Writes to the log of p and not of its own window, so one list shows whether the item ran
    // before popupMenu returned.
    other.Item2.Click = [&] { p.log.push_back("Item2 ran"); };
    p.Command3.Click = [&] {
        p.popupMenu(other.Menu);
        p.log.push_back("popup returned");
    };
    // The choice is set up beforehand, because popupMenu does not return to the click handler
    // until the menu is done.
    w.platform.choose("Item2");
    headless::click(p.Command3);
    EXPECT_TRUE(other.isLoaded()) << "a menu of a hidden window loads that window";
    // Asked through state(), which does not count as a use; loading for the menu must not show the
    // window.
    EXPECT_FALSE(other.state().visible);
    ASSERT_EQ(w.platform.popups.size(), 1u);
    EXPECT_EQ(w.platform.popups[0].owner, "Probe");
    EXPECT_EQ(w.platform.popups[0].menu, "Menu");
    EXPECT_FALSE(w.platform.popups[0].at.has_value());
    EXPECT_EQ(w.platform.popups[0].defaultItem, "");
    // Takes the last two lines, since the press of Command3 has logged focus and mouse events
    // before them.
    EXPECT_EQ(std::vector<std::string>(p.log.end() - 2, p.log.end()),
              (std::vector<std::string>{"Item2 ran", "popup returned"}));

    p.log.clear();
    w.platform.dismissMenu();
    w.event([&] { p.popupMenu(other.Menu, 100, 200, &other.Item1); });
    EXPECT_TRUE(p.log.empty()) << "a dismissed menu runs nothing";
    ASSERT_EQ(w.platform.popups.size(), 2u);
    ASSERT_TRUE(w.platform.popups[1].at.has_value());
    EXPECT_EQ(w.platform.popups[1].at->x, 100);
    EXPECT_EQ(w.platform.popups[1].defaultItem, "Item1");
}

TEST_F(RunTimeTest, BoxWithoutTitleShowsTheProgramTitle) {
    w.event([&] {
        w.app->msgBox("Plain");
        w.app->msgBox("Titled", vbInformation, "Mine");
        w.app->inputBox("Prompt");
    });
    ASSERT_EQ(w.platform.boxes.size(), 2u);
    EXPECT_EQ(w.platform.boxes[0].title, "Pickory");
    EXPECT_EQ(w.platform.boxes[0].style, vbOKOnly);
    EXPECT_EQ(w.platform.boxes[1].title, "Mine");
    EXPECT_EQ(w.platform.inputPrompts, std::vector<std::string>{"Prompt"});
}

// ---- keys and focus

TEST(Keys, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    struct Case {
        const char* what;
        std::function<void(Probe&)> before;
        int key;
        int ascii;
        std::vector<std::string> expected;
    };
    // A key that presses a button stops there and gives no KeyPress. When its button is disabled
    // or hidden, nobody takes the key and it runs on to Form.KeyPress as usual. A focused button
    // wins over the default one and sees KeyDown first.
    const Case cases[] = {
        {"Enter", [](Probe&) {}, vbKeyReturn, 13, {"Form.KeyDown 13", "Command1.Click"}},
        {"Esc", [](Probe&) {}, vbKeyEscape, 27, {"Form.KeyDown 27", "Command2.Click"}},
        {"Enter on a focused button presses that one", [](Probe& p) { p.Command3.setFocus(); }, vbKeyReturn, 13,
         {"Form.KeyDown 13", "Command3.KeyDown 13", "Command3.Click"}},
        {"Enter with the default button disabled is an ordinary key", [](Probe& p) { p.Command1.setEnabled(false); },
         vbKeyReturn, 13, {"Form.KeyDown 13", "Form.KeyPress 13"}},
        {"Esc with the cancel button hidden is an ordinary key", [](Probe& p) { p.Command2.setVisible(false); },
         vbKeyEscape, 27, {"Form.KeyDown 27", "Form.KeyPress 27"}},
        {"Enter after another button became the default", [](Probe& p) { p.Command3.setDefault(true); }, vbKeyReturn,
         13, {"Form.KeyDown 13", "Command3.Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        Probe& p = *w.probe;
        w.event([&] {
            (void)p.visible();
            // Prepares the window in the same event, after the load. The log is cleared
            // afterwards, because setFocus here writes a GotFocus line that is not part of the
            // answer to the key.
            c.before(p);
        });
        p.log.clear();
        p.userKey(c.key, 0, c.ascii);
        EXPECT_EQ(p.log, c.expected);
    }
}

TEST_F(RunTimeTest, KeyPreviewSeesEveryKeyBeforeTheFocusedControl) {
    Probe& p = probe();
    w.event([&] { p.Text1.setFocus(); });
    p.log.clear();
    p.userKey('A', 0, 'a');
    // The window and the box take turns: KeyDown 65 for the key A at both, then KeyPress 97 for
    // the character a at both, and Change once the text holds it.
    EXPECT_EQ(p.log, (std::vector<std::string>{"Form.KeyDown 65", "Text1.KeyDown 65", "Form.KeyPress 97",
                                               "Text1.KeyPress 97", "Text1.Change"}));
    EXPECT_EQ(p.Text1.text(), "a");

    p.log.clear();
    // Eaten at KeyPress, the key has already gone through KeyDown in both places; what the box
    // loses is the character 98.
    p.eatKeyPress = 'b';
    p.userKey('B', 0, 'b');
    EXPECT_EQ(p.log, (std::vector<std::string>{"Form.KeyDown 66", "Text1.KeyDown 66", "Form.KeyPress 98"}));
    EXPECT_EQ(p.Text1.text(), "a") << "a key the window consumes never reaches the box";

    p.log.clear();
    // Eaten at KeyDown, the key stops at once: no KeyDown for the box and no KeyPress for either
    // of them.
    p.eatKeyDown = 'C';
    p.userKey('C', 0, 'c');
    EXPECT_EQ(p.log, std::vector<std::string>{"Form.KeyDown 67"});
    EXPECT_EQ(p.Text1.text(), "a");
}

TEST_F(RunTimeTest, FocusMovesWithLostFocusBeforeGotFocus) {
    Probe& p = probe();
    headless::press(p.Text1);
    // The press moves the focus first and reports the mouse second. With no control focused
    // before, there is no LostFocus.
    EXPECT_EQ(p.log, (std::vector<std::string>{"Text1.GotFocus", "Text1.MouseDown"}));
    EXPECT_EQ(p.activeControl(), &p.Text1);

    p.log.clear();
    headless::press(p.Label1);
    EXPECT_EQ(p.log, std::vector<std::string>{"Label1.MouseDown"}) << "a label takes no focus";
    EXPECT_EQ(p.activeControl(), &p.Text1);

    p.log.clear();
    headless::press(p.Command3);
    EXPECT_EQ(p.log, (std::vector<std::string>{"Text1.LostFocus", "Command3.GotFocus", "Command3.MouseDown"}));

    p.log.clear();
    w.event([&] { p.Check1.setFocus(); });
    EXPECT_EQ(p.log, (std::vector<std::string>{"Command3.LostFocus", "Check1.GotFocus"}));
    EXPECT_EQ(p.activeControl(), &p.Check1);

    p.log.clear();
    w.event([&] { p.Check1.setFocus(); });
    EXPECT_TRUE(p.log.empty()) << "focus on the control that has it raises nothing";
}

// ---- errors and the end

TEST_F(RunTimeTest, UnhandledErrorIsReportedAndTheProgramGoesOn) {
    Probe& p = probe();
    const std::string missing = w.path("missing.txt");
    p.Command3.Click = [&] {
        p.log.push_back("opening");
        // The constructor throws on the missing file, which leaves the handler at this line; the
        // program turns the uncaught error into one critical box.
        TextFile f(missing, TextFile::Mode::Input);
        p.log.push_back("opened");
    };
    headless::click(p.Command3);
    ASSERT_EQ(w.platform.boxes.size(), 1u);
    EXPECT_EQ(w.platform.boxes[0].style, vbCritical);
    EXPECT_EQ(w.platform.boxes[0].title, "Pickory");
    EXPECT_NE(w.platform.boxes[0].text.find(missing), std::string::npos) << w.platform.boxes[0].text;
    EXPECT_EQ(std::count(p.log.begin(), p.log.end(), "opened"), 0);
    EXPECT_FALSE(w.platform.ended);
    EXPECT_FALSE(w.app->ended());

    headless::click(p.Command3);
    EXPECT_EQ(w.platform.boxes.size(), 2u) << "the next event runs as usual";
    // 200 on a clock that has not moved until now gives 2 ticks, so the two errors have not
    // stopped the timer.
    w.platform.advance(200);
    EXPECT_EQ(p.ticks, 2);
}

TEST_F(RunTimeTest, ErrorInAChosenMenuItemAbandonsOnlyThatItem) {
    Probe& p = probe();
    // The item's error is reported when the item ends and does not pass through popupMenu, so the
    // click handler that opened the menu goes on to its next line.
    p.Item1.Click = [&] { throw Error(75, "Path/File access error: " + w.path("x")); };
    p.Command3.Click = [&] {
        p.popupMenu(p.Menu);
        p.log.push_back("popup returned");
    };
    w.platform.choose("Item1");
    headless::click(p.Command3);
    EXPECT_EQ(w.platform.boxes.size(), 1u);
    EXPECT_EQ(p.log.back(), "popup returned");
}

TEST(ProgramEnd, EndUnwindsTheHandlerAndClosesEveryWindow) {
    struct Case {
        const char* where;
        std::function<void(World&)> arrange;  // makes Command3's click end the program somewhere
        size_t boxes;                         // the boxes the case opens itself; no error box
    };
    // The lines that begin with after stand behind the calls that have to unwind. None may appear,
    // however deep end() was called: in a handler, in a menu item under a popup, in a tick under a
    // box, in a click raised by setValue.
    const Case cases[] = {
        {"in the handler itself",
         [](World& w) {
             w.probe->Command3.Click = [&w] {
                 w.app->end();
                 w.probe->log.push_back("after end");
             };
         },
         0},
        {"in a chosen menu item",
         [](World& w) {
             w.probe->Item1.Click = [&w] {
                 w.app->end();
                 w.probe->log.push_back("after end");
             };
             w.probe->Command3.Click = [&w] {
                 w.probe->popupMenu(w.probe->Menu);
                 w.probe->log.push_back("after popup");
             };
             w.platform.choose("Item1");
         },
         0},
        {"in a tick under a box",
         [](World& w) {
             w.probe->Timer1.Tick = [&w] {
                 w.app->end();
                 w.probe->log.push_back("after end");
             };
             w.probe->Command3.Click = [&w] {
                 w.app->msgBox("Wait");
                 w.probe->log.push_back("after box");
             };
             // Timer1 ticks at 100, inside the open box, so end() has to unwind through both the
             // tick and msgBox. The box itself still counts, hence the 1 in this case.
             w.platform.answerBox(vbOK, [&w](const headless::BoxCall&) { w.platform.advance(1000); });
         },
         1},
        {"in a value set from code",
         [](World& w) {
             w.probe->Check1.Click = [&w] {
                 w.app->end();
                 w.probe->log.push_back("after end");
             };
             w.probe->Command3.Click = [&w] {
                 w.probe->Check1.setValue(0);
                 w.probe->log.push_back("after set");
             };
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        World w;
        Probe& p = *w.probe;
        // Both windows are shown first, so the checks after the end prove that each was closed and
        // not that it had never been loaded.
        w.event([&] {
            p.show();
            w.other->show();
        });
        c.arrange(w);
        p.log.clear();
        headless::click(p.Command3);
        EXPECT_TRUE(w.app->ended());
        EXPECT_TRUE(w.platform.ended);
        // rfind with position 0 can match only at the start, so npos means the line does not begin
        // with after.
        for (const std::string& line : p.log) EXPECT_EQ(line.rfind("after", 0), std::string::npos) << line;
        for (Form* f : w.app->forms()) {
            EXPECT_FALSE(f->isLoaded()) << f->name();
            EXPECT_FALSE(f->state().visible) << f->name();
        }
        EXPECT_EQ(w.platform.boxes.size(), c.boxes) << "no error box";
        // Nothing runs any more: input, ticks.
        const int ticks = p.ticks;
        // The click on Label1 would log a line and 500 is five timer periods, so either would show
        // on a program still running.
        headless::click(p.Label1);
        w.platform.advance(500);
        EXPECT_EQ(p.ticks, ticks);
        for (const std::string& line : p.log) EXPECT_NE(line, "Label1.Click");
    }
}

// ---- text files

class TextFileTest : public RunTimeTest {
protected:
    // Binary mode keeps the CR and LF bytes as given. The stream is a temporary that closes at the
    // end of the statement, so the bytes are in the file when the test opens it.
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(w.folder / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) {
        std::ifstream in(w.folder / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(TextFileTest, WrittenLinesEndInCrLf) {
    {
        TextFile f(w.path("out.txt"), TextFile::Mode::Output);
        f.writeLine("one");
        f.writeLine("");
        f.writeLine("two - 3");
        f.close();
    }
    EXPECT_EQ(read("out.txt"), "one\r\n\r\ntwo - 3\r\n");
    {
        TextFile f(w.path("out.txt"), TextFile::Mode::Append);
        // No close() here: leaving the block destroys the file object, and the text must be in the
        // file by then.
        f.writeLine("three");
    }
    EXPECT_EQ(read("out.txt"), "one\r\n\r\ntwo - 3\r\nthree\r\n");
    {
        TextFile f(w.path("out.txt"), TextFile::Mode::Output);
        f.writeLine("fresh");
    }
    EXPECT_EQ(read("out.txt"), "fresh\r\n") << "output empties the file";
}

TEST_F(TextFileTest, ReadingTakesALineUpToCrWithOrWithoutLf) {
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    // A line ends at CR, and an LF right after it belongs to the same end. An end at the very end
    // of the file adds no empty line, so a CR LF b CR LF gives two lines, while a lone CR LF gives
    // one empty line.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\rb\r\nc", {"a", "b", "c"}},
        {"a\nb\r\n", {"a\nb"}},  // a line feed alone ends no line
        {"\r\n", {""}},
        {"last without end", {"last without end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
        write("in.txt", c.bytes);
        TextFile f(w.path("in.txt"), TextFile::Mode::Input);
        std::vector<std::string> lines;
        while (!f.eof()) lines.push_back(f.readLine());
        EXPECT_EQ(lines, c.lines);
        try {
            f.readLine();
            ADD_FAILURE() << "reading past the end must fail";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 62);
            EXPECT_NE(std::string(e.what()).find(w.path("in.txt")), std::string::npos);
        }
    }
}

TEST_F(TextFileTest, FailuresAreErrorsNamingTheFile) {
    const std::string missing = w.path("nowhere.txt");
    try {
        TextFile f(missing, TextFile::Mode::Input);
        ADD_FAILURE() << "opening a missing file for input must fail";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fileExists(missing)) << "opening for input creates nothing";

    const std::string folderAsFile = w.folder.string();
    // Input fails on a missing file too, but Output can create one; a folder is a path on which
    // all three modes have to fail.
    for (auto mode : {TextFile::Mode::Input, TextFile::Mode::Output, TextFile::Mode::Append}) {
        EXPECT_THROW(TextFile(folderAsFile, mode), Error);
    }
    EXPECT_FALSE(fileExists(folderAsFile)) << "a folder is not a file";
    EXPECT_THROW(deleteFile(missing), Error);

    write("gone.txt", "x");
    EXPECT_TRUE(fileExists(w.path("gone.txt")));
    deleteFile(w.path("gone.txt"));
    EXPECT_FALSE(fileExists(w.path("gone.txt")));
}

// ---- the random source

TEST(RandomSource, SameExactSequenceAtEveryStart) {
    Lcg24 first;
    Lcg24 second;
    std::set<float> seen;
    for (int k = 0; k < 100000; ++k) {
        const float a = first.next();
        ASSERT_EQ(a, second.next());
        ASSERT_GE(a, 0.0f);
        ASSERT_LT(a, 1.0f);
        // A float holds 24 significant bits, so k / 2^24 is exact for k below 2^24. Multiplying by
        // 16777216 in double gives k back without rounding, and a draw on a finer grid would leave
        // a fraction.
        const double scaled = static_cast<double>(a) * 16777216.0;
        ASSERT_EQ(scaled, std::floor(scaled)) << "every draw is k / 2^24";
        seen.insert(a);
    }
    EXPECT_EQ(seen.size(), 100000u) << "no early repeat";
}

TEST(RandomSource, ProgramDrawsFromOneSequenceForTheWholeRun) {
    HeadlessPlatform platform;
    Program one(platform, "/tmp");
    Program two(platform, "/tmp");
    Lcg24 reference;
    for (int k = 0; k < 50; ++k) {
        const float r = reference.next();
        // The draws of the two programs alternate. If they shared one sequence, the second would
        // get the reference's value 2 where value 1 is expected, so each holds its own, starting
        // at the same point as a new Lcg24.
        EXPECT_EQ(one.rnd(), r);
        EXPECT_EQ(two.rnd(), r);
    }
}

}  // namespace
