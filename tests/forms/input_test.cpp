// The input rules of the run time, as both platforms deliver them: which release clicks, the
// double-click order, the scroll bar's steps and thumb, the drag panel's press, the focus, a
// press that became a window move, and the keys of buttons, text boxes and lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <string>
#include <vector>

#include "common/forms/forms.h"
#include "common/headless/headless.h"

namespace {

using namespace forms;
using headless::HeadlessPlatform;

// One control of each family the rules tell apart; every event writes a line to `log`.
class Pad : public Form {
public:
    // The controls below are members with initializers, so they are constructed before this body
    // runs and controls() already lists them when the loop attaches the handlers. The window's own
    // events are attached separately and, unlike those of the controls, are logged without the
    // button number.
    explicit Pad(Program& app) : Form(app, {.name = "Pad", .caption = "Pad", .width = 3000, .height = 2000, .keyPreview = true}) {
        for (Control* c : controls()) watch(*c);
        Click = [this] { log.push_back("Form.Click"); };
        MouseDown = [this](int, int, float, float) { log.push_back("Form.MouseDown"); };
        MouseUp = [this](int, int, float, float) { log.push_back("Form.MouseUp"); };
        DblClick = [this] { log.push_back("Form.DblClick"); };
    }

    SSCommand Command1{*this, {.name = "Command1", .caption = "Go"}};
    CommandButton Command2{*this, {.name = "Command2", .caption = "Plain"}};
    SSCheck Check1{*this, {.name = "Check1", .caption = "Check"}};
    SSOption Option1{*this, {.name = "Option1", .caption = "One"}};
    Label Label1{*this, {.name = "Label1", .caption = "Label"}};
    SSPanel Panel1{*this, {.name = "Panel1", .caption = "Panel"}};
    SSPanel Drag1{*this, {.name = "Drag1", .caption = "777 ", .dragAuto = true}};
    Image Image1{*this, {.name = "Image1"}};
    StatusBar Status1{*this, {.name = "Status1"}};
    FlatScrollBar HScroll1{*this, {.name = "HScroll1", .value = 50, .min = 0, .max = 100, .smallChange = 1, .largeChange = 10}};
    UpDown UpDown1{*this, {.name = "UpDown1", .value = 50, .min = 0, .max = 100, .smallChange = 5}};
    TextBox Text1{*this, {.name = "Text1", .caption = "abc"}};
    ListBox List1{*this, {.name = "List1", .items = {"a", "b", "c"}}};
    MenuItem Menu{*this, {.name = "Menu", .caption = "Menu", .visible = false}};
    MenuItem Item1{*this, {.name = "Item1", .caption = "First", .container = &Menu}};

    std::vector<std::string> log;

private:
    void watch(Control& c) {
        // The name is copied into each handler, since this local is gone when the events fire.
        const std::string n = c.name();
        c.Click = [this, n] { log.push_back(n + ".Click"); };
        c.DblClick = [this, n] { log.push_back(n + ".DblClick"); };
        // The button number is part of the line, so a left press reads "Command1.MouseDown 1" and
        // a right one "Command1.MouseDown 2". Tests compare these strings exactly, so changing the
        // format means changing the expected logs.
        c.MouseDown = [this, n](int b, int, float, float) { log.push_back(n + ".MouseDown " + std::to_string(b)); };
        c.MouseUp = [this, n](int b, int, float, float) { log.push_back(n + ".MouseUp " + std::to_string(b)); };
        c.Change = [this, n] { log.push_back(n + ".Change"); };
        c.Scroll = [this, n] { log.push_back(n + ".Scroll"); };
        c.DragDrop = [this, n](Control& s, float, float) { log.push_back(n + ".DragDrop " + s.name()); };
    }
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        pad.show();
        // Anything logged while the window came up is dropped, so each test starts from an empty
        // log.
        pad.log.clear();
    }
    Control& control(const std::string& name) {
        for (Control* c : pad.controls()) {
            if (c->name() == name) return *c;
        }
        // A misspelt name in a table ends the test with a message instead of going on with a wrong
        // control.
        throw std::runtime_error("no control " + name);
    }
    // Hands over the log and leaves it empty, so each call returns just the events since the one
    // before. Called as a bare statement, it discards what the setup logged.
    std::vector<std::string> take() { return std::exchange(pad.log, {}); }

    // The order of these three matters: the program takes the platform and the window takes the
    // program, and they are destroyed in reverse.
    HeadlessPlatform platform;
    Program app{platform, "/tmp"};
    Pad pad{app};
};

using Log = std::vector<std::string>;

// ---- which release makes a click

TEST_F(InputTest, ReleaseClicksByKindButtonAndPlace) {
    // Three things decide a click: the kind of control, the button, and whether the release lies
    // over the control. The button kinds click for the left button alone, labels and panels also
    // for the others, and the scroll bar, up-down and list log no Click even for a left release
    // over them.
    struct Case {
        const char* name;
        const char* control;
        int button;
        // Passed to userRelease() as the place of the release; the coordinates stay 0 in every
        // row.
        bool over;
        bool clicks;
    };
    const Case cases[] = {
        {"3-D button, left", "Command1", vbLeftButton, true, true},
        {"3-D button, right release", "Command1", vbRightButton, true, false},
        {"3-D button, middle release", "Command1", vbMiddleButton, true, false},
        {"3-D button, released off it", "Command1", vbLeftButton, false, false},
        {"plain button, right release", "Command2", vbRightButton, true, false},
        {"check box, right release", "Check1", vbRightButton, true, false},
        {"option button, right release", "Option1", vbRightButton, true, false},
        {"label, right", "Label1", vbRightButton, true, true},
        {"label, released off it", "Label1", vbLeftButton, false, false},
        {"panel, middle", "Panel1", vbMiddleButton, true, true},
        {"status bar, left", "Status1", vbLeftButton, true, true},
        {"scroll bar, left", "HScroll1", vbLeftButton, true, false},
        {"up-down, left", "UpDown1", vbLeftButton, true, false},
        {"list, left", "List1", vbLeftButton, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Control& target = control(c.control);
        // Drops what the previous row left, so that the count and the first entry below belong to
        // this row.
        take();
        EXPECT_EQ(target.userPress(c.button), Press::Delivered);
        target.userRelease(c.button, 0, 0, 0, c.over);
        const Log log = take();
        const std::string click = std::string(c.control) + ".Click";
        // Counting the Click lines leaves the rest of the log open, so a row does not fail over
        // other events that its control may fire.
        EXPECT_EQ(std::count(log.begin(), log.end(), click), c.clicks ? 1 : 0);
        // The press is reported first in every row, also in those where no click follows.
        EXPECT_EQ(log.front(), std::string(c.control) + ".MouseDown " + std::to_string(c.button));
    }
}

// A click needs a press and a release of the same button on the same control. Command1 is pressed
// with the left button; the release on Label1 then has the wrong control, and the right release on
// Command1 has the wrong button.
TEST_F(InputTest, ReleaseWithoutItsPressOnTheControlClicksNothing) {
    pad.Command1.userPress(vbLeftButton);
    pad.Label1.userRelease(vbLeftButton);
    pad.Command1.userRelease(vbRightButton);  // another button than the one pressed
    const Log log = take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Label1.Click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Command1.Click"), 0);
}

// ---- the double-click

TEST_F(InputTest, DoubleClickOrderFollowsWhetherTheKindHasTheEvent) {
    // Label1 and Panel1 have the double-click event: the second press fires DblClick in place of
    // MouseDown, and its release gives MouseUp without another Click. Command1 and Status1 do not
    // have it, so the second press counts as an ordinary one and the gesture yields two full
    // clicks.
    struct Case {
        const char* control;
        Log events;
    };
    const Case cases[] = {
        {"Label1", {"Label1.MouseDown 1", "Label1.MouseUp 1", "Label1.Click", "Label1.DblClick", "Label1.MouseUp 1"}},
        {"Panel1", {"Panel1.MouseDown 1", "Panel1.MouseUp 1", "Panel1.Click", "Panel1.DblClick", "Panel1.MouseUp 1"}},
        {"Command1",
         {"Command1.MouseDown 1", "Command1.MouseUp 1", "Command1.Click", "Command1.MouseDown 1", "Command1.MouseUp 1",
          "Command1.Click"}},
        {"Status1",
         {"Status1.MouseDown 1", "Status1.MouseUp 1", "Status1.Click", "Status1.MouseDown 1", "Status1.MouseUp 1",
          "Status1.Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        take();
        headless::dblClick(control(c.control));
        EXPECT_EQ(take(), c.events);
    }
}

// The window follows the same order as a label. The first click is a complete one, and the second
// press must go through userSecondPress(), because a plain userPress() is logged as another
// MouseDown.
TEST_F(InputTest, DoubleClickOnTheWindowItself) {
    headless::clickForm(pad);
    pad.userSecondPress(vbLeftButton);
    pad.userRelease(vbLeftButton);
    EXPECT_EQ(take(), (Log{"Form.MouseDown", "Form.MouseUp", "Form.Click", "Form.DblClick", "Form.MouseUp"}));
}

// ---- scroll bars and up-down controls

TEST_F(InputTest, ScrollBarStepsByItsSmallAndLargeChange) {
    struct Case {
        const char* name;
        // The gestures capture nothing, so they convert to plain function pointers and take the
        // scroll bar as their argument.
        void (*gesture)(FlatScrollBar&);
        int value;
        Log events;
    };
    const Case cases[] = {
        {"less arrow", [](FlatScrollBar& b) { b.userArrow(-1); }, 49, {"HScroll1.Change"}},
        {"more arrow", [](FlatScrollBar& b) { b.userArrow(+1); }, 51, {"HScroll1.Change"}},
        {"track before the thumb", [](FlatScrollBar& b) { b.userPage(-1); }, 40, {"HScroll1.Change"}},
        {"track after the thumb", [](FlatScrollBar& b) { b.userPage(+1); }, 60, {"HScroll1.Change"}},
        {"thumb dragged and released elsewhere",
         [](FlatScrollBar& b) {
             // A drag is a userScroll() for each movement and a userSetValue() for the release.
             // The thumb goes from 50 over 55 to 60: two Scroll events, then a single Change,
             // because the value differs from the 50 where the drag began.
             b.userScroll(55);
             b.userScroll(60);
             b.userSetValue(60);
         },
         60, {"HScroll1.Scroll", "HScroll1.Scroll", "HScroll1.Change"}},
        {"thumb dragged away and back to where it began",
         [](FlatScrollBar& b) {
             // The release puts the value back to the 50 it had before the drag, so there is a
             // Scroll for the movement but no Change.
             b.userScroll(57);
             b.userSetValue(50);
         },
         50, {"HScroll1.Scroll"}},
        {"thumb released without moving", [](FlatScrollBar& b) { b.userSetValue(50); }, 50, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from 50, whatever the last gesture left. The log is emptied after the
        // reset and not before it, so nothing the reset fires is counted as part of the gesture.
        pad.HScroll1.setValue(50);
        take();
        c.gesture(pad.HScroll1);
        EXPECT_EQ(pad.HScroll1.value(), c.value);
        EXPECT_EQ(take(), c.events);
    }
}

TEST_F(InputTest, StepsStopAtTheEndsOfTheRange) {
    pad.HScroll1.setValue(95);
    // 95 plus the large change of 10 would be 105; the value stops at the maximum of 100.
    pad.HScroll1.userPage(+1);
    EXPECT_EQ(pad.HScroll1.value(), 100);
    take();
    pad.HScroll1.userArrow(+1);
    EXPECT_TRUE(take().empty()) << "no Change at the end";
    pad.UpDown1.setValue(3);
    // 3 minus the small change of 5 would be -2; the value stops at the minimum of 0.
    pad.UpDown1.userStep(-1);
    EXPECT_EQ(pad.UpDown1.value(), 0);
}

// ---- the drag panel

TEST_F(InputTest, LeftPressOnADragPanelStartsTheDragAndIsNotDelivered) {
    // The result tells the caller what became of the press. StartsDrag means the control logged no
    // MouseDown and a drag should begin; Delivered means the control got the event. On a panel
    // with dragAuto just the left button starts a drag, so the right press below arrives as usual.
    EXPECT_EQ(pad.Drag1.userPress(vbLeftButton), Press::StartsDrag);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(pad.Drag1.userSecondPress(vbLeftButton), Press::StartsDrag) << "a quick second press drags again";
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(pad.Drag1.userPress(vbRightButton), Press::Delivered);
    EXPECT_EQ(take(), Log{"Drag1.MouseDown 2"});
    ASSERT_TRUE(headless::dragAndDrop(pad.Drag1, pad.Panel1));
    // The drop is an event of the target, with the dragged control as its argument, so the line
    // begins with Panel1 and ends with Drag1.
    EXPECT_EQ(take(), Log{"Panel1.DragDrop Drag1"});
    EXPECT_FALSE(headless::dragAndDrop(pad.Panel1, pad.Drag1)) << "a panel without automatic dragging";
}

// ---- what takes no input fires nothing

TEST_F(InputTest, DisabledControlOrWindowFiresNothing) {
    struct Case {
        const char* name;
        // Called with true to disable and with false to enable again, so each row can undo its own
        // change.
        void (*disable)(Pad&, bool);
    };
    const Case cases[] = {
        {"control", [](Pad& p, bool off) { p.Command1.setEnabled(!off); }},
        {"window", [](Pad& p, bool off) { p.setEnabled(!off); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.disable(pad, true);
        take();
        // The remaining steps of a double-click and a Space key are sent even though the first
        // press was refused: no later step may fire an event either.
        EXPECT_EQ(pad.Command1.userPress(vbLeftButton), Press::Refused);
        pad.Command1.userRelease(vbLeftButton);
        pad.Command1.userSecondPress(vbLeftButton);
        pad.Command1.userRelease(vbLeftButton);
        pad.userKey(vbKeySpace, 0, ' ');
        EXPECT_TRUE(take().empty());
        // Without this the control would still be disabled in the window's row, and that row would
        // pass without testing the window.
        c.disable(pad, false);
    }
}

// ---- focus

TEST_F(InputTest, OnlyALeftPressGivesTheFocus) {
    // The right and middle buttons come first, while nothing has the focus. After the left press
    // below, Command1 would hold it already and these checks could show nothing.
    for (int button : {vbRightButton, vbMiddleButton}) {
        pad.Command1.userPress(button);
        pad.Command1.userRelease(button);
        EXPECT_EQ(pad.focusState(), nullptr) << "button " << button;
    }
    pad.Command1.userPress(vbLeftButton);
    EXPECT_EQ(pad.focusState(), &pad.Command1);
    pad.Label1.userPress(vbLeftButton);
    EXPECT_EQ(pad.focusState(), &pad.Command1) << "a label takes no focus";
}

// ---- a press that the window manager made a move of the window

TEST_F(InputTest, PressThatBecameAWindowMoveDeliversNeitherReleaseNorClick) {
    pad.Label1.userPress(vbLeftButton);
    // The move arrives between press and release, which is what turns the press into a window
    // move. The MouseDown was already delivered by then, so it stays in the log as the single
    // event.
    pad.userMoved(pad.state().design.left + 300, pad.state().design.top + 150);
    pad.Label1.userRelease(vbLeftButton);
    EXPECT_EQ(take(), Log{"Label1.MouseDown 1"});
    EXPECT_EQ(pad.left(), 300);

    // The same rule for a press on the window's own surface, where the release and click would be
    // the form's events.
    pad.userPress(vbLeftButton);
    pad.userMoved(600, 150);
    pad.userRelease(vbLeftButton);
    EXPECT_EQ(take(), Log{"Form.MouseDown"});

    // Still a click when the window stayed where it was, or moved before the press.
    pad.userMoved(900, 150);
    headless::click(pad.Label1);
    EXPECT_EQ(take(), (Log{"Label1.MouseDown 1", "Label1.MouseUp 1", "Label1.Click"}));
}

TEST_F(InputTest, AMenuOpenedByThePressEndsTheHeldLook) {
    // The handler runs inside userPress(), so the menu has been opened before that call returns.
    // The held look must then be gone without waiting for a release.
    pad.Command1.MouseDown = [this](int, int, float, float) { pad.popupMenu(pad.Menu); };
    pad.Command1.userPress(vbLeftButton);
    EXPECT_FALSE(pad.Command1.heldState());
    // With the handler removed, the same press keeps the button held until its release, which
    // shows that the menu made the difference above.
    pad.Command1.MouseDown = nullptr;
    pad.Command1.userRelease(vbLeftButton);
    pad.Command1.userPress(vbLeftButton);
    EXPECT_TRUE(pad.Command1.heldState());
    pad.Command1.userRelease(vbLeftButton);
    EXPECT_FALSE(pad.Command1.heldState());
}

// ---- keys

TEST_F(InputTest, SpaceOnAFocusedButtonRunsAfterTheWindowsKeyPreview) {
    // pad previews keys but has no KeyPress handler, so nothing moves the focus and the Space
    // reaches the button as a click. The second window below differs just in having such a
    // handler.
    pad.Command1.setFocus();
    pad.userKey(vbKeySpace, 0, ' ');
    EXPECT_EQ(take(), Log{"Command1.Click"});

    // A preview that moves the focus on every character takes the Space from the button.
    Pad previewing{app};
    previewing.log.clear();
    auto& probe = previewing;
    probe.KeyPress = [&probe](int&) { probe.Text1.setFocus(); };
    probe.Command1.setFocus();
    probe.userKey(vbKeySpace, 0, ' ');
    // The preview ran first and moved the focus to Text1, so by the time the Space was to be
    // handled Command1 no longer had it. Had the button acted first, its Click would be in this
    // log.
    EXPECT_EQ(std::count(probe.log.begin(), probe.log.end(), "Command1.Click"), 0);
    EXPECT_EQ(probe.focusState(), &probe.Text1);
}

TEST_F(InputTest, TextBoxAndListKeys) {
    struct Case {
        const char* name;
        // The selection before the key, counted from 0 in "abc"; a length of 0 is a bare caret.
        // Start 2 with length 0 stands between b and c, so a backspace leaves "ac"; start 1 with
        // length 2 covers "bc", so typing x leaves "ax".
        int start, length;
        // ascii is 0 for a key such as Delete that types no character.
        int key, ascii;
        const char* text;
    };
    const Case cases[] = {
        {"backspace before the caret", 2, 0, vbKeyBack, 8, "ac"},
        {"backspace at the start", 0, 0, vbKeyBack, 8, "abc"},
        {"delete after the caret", 1, 0, vbKeyDelete, 0, "ac"},
        {"delete at the end", 3, 0, vbKeyDelete, 0, "abc"},
        {"delete the selection", 0, 2, vbKeyDelete, 0, "c"},
        {"a character over the selection", 1, 2, 'X', 'x', "ax"},
    };
    pad.Text1.setFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pad.Text1.setText("abc");
        // Text and selection are set anew for each row, because the key before changed both the
        // text and the place of the caret.
        pad.Text1.setSelection(c.start, c.length);
        pad.userKey(c.key, 0, c.ascii);
        EXPECT_EQ(pad.Text1.text(), c.text);
    }

    pad.List1.setFocus();
    // The list starts with no row chosen: the first Down lands on row 0 and the second on row 1.
    pad.userKey(vbKeyDown);
    pad.userKey(vbKeyDown);
    EXPECT_EQ(pad.List1.listIndex(), 1);
    // The first Up goes from row 1 to row 0, and the second stays there instead of leaving the
    // list without a choice.
    pad.userKey(vbKeyUp);
    pad.userKey(vbKeyUp);
    EXPECT_EQ(pad.List1.listIndex(), 0);
    // Five presses from row 0 are more than the three rows need: two reach row 2 and the others
    // change nothing.
    for (int i = 0; i < 5; ++i) pad.userKey(vbKeyDown);
    EXPECT_EQ(pad.List1.listIndex(), 2) << "stays on the last row";
}

}  // namespace
