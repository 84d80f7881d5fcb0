// The Qt adapter on the offscreen platform: real Qt mouse and key events on the real widgets,
// and what reaches the run time. The rules are the run time's; these rows check that the adapter
// delivers each gesture to them whole, and that what it shows follows the state.
#include <functional>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/forms/forms.h"
#include "common/qt/bar_views.h"
#include "common/qt/form_window.h"
#include "common/qt/list_view.h"
#include "common/qt/looks.h"
#include "common/qt/panel_views.h"
#include "common/qt/qt_platform.h"

namespace {

using namespace forms;
using Log = std::vector<std::string>;

// A borderless form with one or two controls of each kind under test, each writing its events to
// log as text. Sizes are in twips, 15 to the pixel here, so the form measures 400 x 300 pixels and
// Command1 80 x 30.
class Pad : public Form {
public:
    explicit Pad(Program& app)
        : Form(app, {.name = "Pad", .caption = "Pad", .width = 6000, .height = 4500, .borderStyle = 0, .keyPreview = true}) {
        // The controls are declared further down, but members are initialized before the
        // constructor's body runs, so controls() already holds them all.
        for (Control* c : controls()) watch(*c);
    }

    SSCommand Command1{*this, {.name = "Command1", .caption = "Go", .left = 150, .top = 150, .width = 1200, .height = 450}};
    SSCommand Command2{*this, {.name = "Command2", .caption = "Other", .left = 1500, .top = 150, .width = 1200, .height = 450}};
    Label Label1{*this, {.name = "Label1", .caption = "Label", .left = 150, .top = 750, .width = 1200, .height = 300}};
    // Tooltip and pointer are there for the caption test, which checks that both outlast a change
    // of text.
    SSPanel Panel1{*this, {.name = "Panel1", .caption = "0", .left = 1500, .top = 750, .width = 1200, .height = 300,
                           .toolTip = "The panel", .mousePointer = vbHourglass}};
    SSCheck Check1{*this, {.name = "Check1", .caption = "Check", .left = 150, .top = 1200, .width = 1200, .height = 300}};
    // 3000 twips wide: 200 pixels, arrows of 15 pixels each end.
    FlatScrollBar HScroll1{*this, {.name = "HScroll1", .left = 150, .top = 1650, .width = 3000, .height = 225, .value = 50,
                                   .min = 0, .max = 100, .smallChange = 1, .largeChange = 10}};
    ListBox List1{*this, {.name = "List1", .left = 150, .top = 2100, .width = 3000, .height = 1500}};
    TextBox Text1{*this, {.name = "Text1", .caption = "abc", .left = 3300, .top = 150, .width = 1500, .height = 300}};

    Log log;

private:
    // Hooks one control's events to the log. The name is copied into each handler, since n ends
    // with this call. Entries read "Command1.MouseDown 1", where the number is the button: 1 left,
    // 2 right, 4 middle.
    void watch(Control& c) {
        const std::string n = c.name();
        c.Click = [this, n] { log.push_back(n + ".Click"); };
        c.DblClick = [this, n] { log.push_back(n + ".DblClick"); };
        c.MouseDown = [this, n](int b, int, float, float) { log.push_back(n + ".MouseDown " + std::to_string(b)); };
        c.MouseUp = [this, n](int b, int, float, float) { log.push_back(n + ".MouseUp " + std::to_string(b)); };
        c.Change = [this, n] { log.push_back(n + ".Change"); };
        c.Scroll = [this, n] { log.push_back(n + ".Scroll"); };
    }
};

// Builds platform, program and form in that order, each needing the one before, and takes them
// down in reverse. Tests act on a widget through mouse() or key(), then compare take() with the
// events expected.
class AdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The platform has to know the program before the form is shown. Whatever showing the form
        // logs is dropped at the end, so each test starts with an empty log.
        platform.attach(app);
        pad.show();
        settle();
        pad.log.clear();
    }
    // Runs before the fixture's members are destroyed, so the platform shuts down while the form
    // and the program still exist.
    void TearDown() override { platform.shutdown(); }

    // Several rounds, because handling one event may post others that a single pass could leave
    // waiting.
    static void settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    qt::FormWindow& window() { return *platform.window(pad); }
    QWidget* widget(const Control& c) { return window().widgetOf(&c); }
    // Returns the events so far and leaves the log empty, so each comparison covers only what came
    // after the one before.
    Log take() { return std::exchange(pad.log, {}); }

    // A mouse event as the window system delivers it, through the application and its filters.
    // The buttons held, as the window system would report them with each event.
    static inline Qt::MouseButtons held;
    static void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at) {
        // Updated before the event is built: Qt counts the button in on its press and out on its
        // release. A move passes NoButton, and only this mask tells the widget that a drag is on.
        // The mask outlives a test, so every press needs its release.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) held |= button;
        if (type == QEvent::MouseButtonRelease) held &= ~button;
        QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void press(QWidget* w, Qt::MouseButton b, QPoint at) { mouse(w, QEvent::MouseButtonPress, b, at); }
    static void release(QWidget* w, Qt::MouseButton b, QPoint at) { mouse(w, QEvent::MouseButtonRelease, b, at); }
    static void click(QWidget* w, Qt::MouseButton b, QPoint at) {
        press(w, b, at);
        release(w, b, at);
    }
    // Sends press and release without waiting for the event loop. The text matters for typing: an
    // edit field inserts the text, not the key code.
    static void key(QWidget* w, int k, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &up);
    }

    qt::QtPlatform platform;
    Program app{platform, std::filesystem::temp_directory_path().string()};
    Pad pad{app};
};

// ---- gestures per kind

TEST_F(AdapterTest, GesturesDeliverTheEventsOfTheirKind) {
    struct Case {
        const char* name;
        const char* control;
        void (*gesture)(QWidget*);
        Log events;
    };
    const QPoint in(10, 10);
    // Static so that the lambdas below can use it without capturing; a lambda that captures does
    // not convert to the plain function pointer in Case.
    static QPoint inside;
    inside = in;
    // The rows set the kinds apart. Buttons and the check box give Click for the left button only,
    // while label, panel and text box give it for the others tried here too. On a button the
    // second press of a double-click is a press like the first; label and text box report DblClick
    // there and no second MouseDown.
    const Case cases[] = {
        {"button, left click", "Command1", [](QWidget* w) { click(w, Qt::LeftButton, inside); },
         {"Command1.MouseDown 1", "Command1.MouseUp 1", "Command1.Click"}},
        {"button, right click", "Command1", [](QWidget* w) { click(w, Qt::RightButton, inside); },
         {"Command1.MouseDown 2", "Command1.MouseUp 2"}},
        {"button, released off it", "Command1",
         [](QWidget* w) {
             press(w, Qt::LeftButton, inside);
             // The point lies outside the widget, which still gets the release but must not count
             // it as a click.
             release(w, Qt::LeftButton, QPoint(-30, -30));
         },
         {"Command1.MouseDown 1", "Command1.MouseUp 1"}},
        {"button, double-click", "Command1",
         [](QWidget* w) {
             // Qt sends the double-click event in place of the second press, so the sequence is
             // press, release, double-click, release.
             click(w, Qt::LeftButton, inside);
             mouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, inside);
             release(w, Qt::LeftButton, inside);
         },
         {"Command1.MouseDown 1", "Command1.MouseUp 1", "Command1.Click", "Command1.MouseDown 1", "Command1.MouseUp 1",
          "Command1.Click"}},
        {"label, double-click", "Label1",
         [](QWidget* w) {
             click(w, Qt::LeftButton, inside);
             mouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, inside);
             release(w, Qt::LeftButton, inside);
         },
         {"Label1.MouseDown 1", "Label1.MouseUp 1", "Label1.Click", "Label1.DblClick", "Label1.MouseUp 1"}},
        {"label, right click", "Label1", [](QWidget* w) { click(w, Qt::RightButton, inside); },
         {"Label1.MouseDown 2", "Label1.MouseUp 2", "Label1.Click"}},
        {"check box, right click", "Check1", [](QWidget* w) { click(w, Qt::RightButton, inside); },
         {"Check1.MouseDown 2", "Check1.MouseUp 2"}},
        {"check box, left click", "Check1", [](QWidget* w) { click(w, Qt::LeftButton, inside); },
         {"Check1.MouseDown 1", "Check1.MouseUp 1", "Check1.Click"}},
        {"panel, middle click", "Panel1", [](QWidget* w) { click(w, Qt::MiddleButton, inside); },
         {"Panel1.MouseDown 4", "Panel1.MouseUp 4", "Panel1.Click"}},
        {"text box (Qt's widget), double-click", "Text1",
         [](QWidget* w) {
             click(w, Qt::LeftButton, inside);
             mouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, inside);
             release(w, Qt::LeftButton, inside);
         },
         {"Text1.MouseDown 1", "Text1.MouseUp 1", "Text1.Click", "Text1.DblClick", "Text1.MouseUp 1"}},
        {"text box (Qt's widget), right click", "Text1", [](QWidget* w) { click(w, Qt::RightButton, inside); },
         {"Text1.MouseDown 2", "Text1.MouseUp 2", "Text1.Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Control* target = nullptr;
        // The table names its controls as text because its functions and rows know nothing of this
        // fixture's pad; the name is looked up here.
        for (Control* k : pad.controls()) {
            if (k->name() == c.control) target = k;
        }
        ASSERT_NE(target, nullptr);
        // Drops anything still logged from the row before. The settle() after the gesture lets
        // late events in, so that an extra one fails the row too.
        take();
        c.gesture(widget(*target));
        settle();
        EXPECT_EQ(take(), c.events);
    }
}

// Nothing has the focus at the start, so a null focus after the right press shows that the press
// did not give it. Qt's own focus is looked at only after the queued events have run.
TEST_F(AdapterTest, RightPressDoesNotFocusAButton) {
    click(widget(pad.Command2), Qt::RightButton, QPoint(10, 10));
    EXPECT_EQ(pad.focusState(), nullptr);
    click(widget(pad.Command2), Qt::LeftButton, QPoint(10, 10));
    EXPECT_EQ(pad.focusState(), &pad.Command2);
    settle();
    EXPECT_TRUE(widget(pad.Command2)->hasFocus()) << "Qt's focus follows the form's";
}

TEST_F(AdapterTest, OnlyTheFocusedButtonShowsAFocusMark) {
    QWidget* first = widget(pad.Command1);
    auto drawn = [](QWidget* w) {
        settle();
        QTest::qWait(40);  // repaints come with the next frame
        return w->grab().toImage();
    };
    // Taken before any control has the focus and used twice: the focused button must differ from
    // it, and must match it again once the focus has moved on.
    const QImage plain = drawn(first);
    click(first, Qt::LeftButton, QPoint(10, 10));
    ASSERT_EQ(pad.focusState(), &pad.Command1);
    EXPECT_NE(drawn(first), plain) << "the focused button shows its mark";
    // A press on the background leaves the focus, and its mark, where it was.
    click(window().client(), Qt::LeftButton, QPoint(300, 280));
    // The point pressed, 300, 280, is free of controls: the lowest one, the list, ends at (2100 +
    // 1500) / 15 = 240 pixels.
    EXPECT_EQ(pad.focusState(), &pad.Command1);
    EXPECT_TRUE(first->hasFocus());
    click(widget(pad.Command2), Qt::LeftButton, QPoint(10, 10));
    EXPECT_EQ(drawn(first), plain) << "the mark went with the focus";
}

// ---- scroll bar parts: 200 pixels, 15-pixel arrows, thumb of 15 at value 50

TEST_F(AdapterTest, ScrollBarPartsStepByTheirChange) {
    struct Case {
        const char* name;
        QPoint at;
        int value;
    };
    // The arrows leave 170 pixels of track. The thumb takes 15 of them and at value 50 stands half
    // way along the other 155, at about 92 to 107, so 40 and 160 hit the track on either side of
    // it.
    const Case cases[] = {
        {"left arrow", {5, 7}, 49},
        {"right arrow", {195, 7}, 51},
        {"track left of the thumb", {40, 7}, 40},
        {"track right of the thumb", {160, 7}, 60},
    };
    QWidget* bar = widget(pad.HScroll1);
    ASSERT_EQ(bar->width(), 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from the middle again. Setting the value may itself log a Change, which
        // take() removes before the click.
        pad.HScroll1.setValue(50);
        take();
        click(bar, Qt::LeftButton, c.at);
        EXPECT_EQ(pad.HScroll1.value(), c.value);
        // Change stands between the two mouse events: the bar steps on the press and does not wait
        // for the release.
        EXPECT_EQ(take(), (Log{"HScroll1.MouseDown 1", "HScroll1.Change", "HScroll1.MouseUp 1"}));
    }
}

TEST_F(AdapterTest, ThumbDragRaisesScrollAndOneChangeOnlyWhenItEndsElsewhere) {
    auto* bar = static_cast<qt::BarView*>(widget(pad.HScroll1));
    const QPoint thumb = bar->thumbRect().center();
    pad.HScroll1.setValue(50);
    take();
    press(bar, Qt::LeftButton, thumb);
    // Each move raises Scroll, also the one leading back. Change depends on the value at the
    // release compared with that at the press, so this round trip gives none.
    mouse(bar, QEvent::MouseMove, Qt::NoButton, thumb + QPoint(30, 0));
    mouse(bar, QEvent::MouseMove, Qt::NoButton, thumb);
    release(bar, Qt::LeftButton, thumb);
    EXPECT_EQ(pad.HScroll1.value(), 50);
    EXPECT_EQ(take(), (Log{"HScroll1.MouseDown 1", "HScroll1.Scroll", "HScroll1.Scroll", "HScroll1.MouseUp 1"}))
        << "back where it began: no Change";

    // The thumb is back at 50, so the point measured at the start still hits it. Thirty of 155
    // pixels come to about 19 steps; the test asks only for a value above 50 and leaves the
    // rounding open.
    press(bar, Qt::LeftButton, thumb);
    mouse(bar, QEvent::MouseMove, Qt::NoButton, thumb + QPoint(30, 0));
    release(bar, Qt::LeftButton, thumb + QPoint(30, 0));
    EXPECT_GT(pad.HScroll1.value(), 50);
    EXPECT_EQ(take(), (Log{"HScroll1.MouseDown 1", "HScroll1.Scroll", "HScroll1.Change", "HScroll1.MouseUp 1"}));
}

// ---- the list: drawn from the control's rows, the first row selectable

TEST_F(AdapterTest, ListShowsTheControlsRowsAfterEachChange) {
    auto* view = static_cast<qt::ListView*>(widget(pad.List1));
    // Number of whole rows in sight. The 4 pixels are a border of 2 above and 2 below, which is
    // also why row positions further down start at 2.
    const int rows = (view->height() - 4) / view->rowHeight();
    app.dispatch([&] {
        // Three rows more than fit, and the bar's maximum is the number of rows out of sight: 3
        // now, 2 after one is removed.
        for (int n = 0; n < rows + 3; ++n) pad.List1.addItem("row " + std::to_string(n));
    });
    EXPECT_TRUE(view->scrollBar()->isVisibleTo(view));
    EXPECT_EQ(view->scrollBar()->maximum(), 3);
    app.dispatch([&] { pad.List1.removeItem(0); });
    EXPECT_EQ(view->scrollBar()->maximum(), 2);
    // Selecting a row below the visible ones brings it into sight.
    app.dispatch([&] { pad.List1.setListIndex(rows + 1); });
    // Scrolled no further than needed, the selected row becomes the last visible one. If 6 rows
    // fit, row 7 is selected and the first row shown is 7 - 6 + 1 = 2.
    EXPECT_EQ(view->firstRow(), 2);
    // Asks from the other side: the middle of the lowest visible row must belong to the selected
    // item.
    EXPECT_EQ(view->rowAt(QPoint(20, 2 + (rows - 1) * view->rowHeight() + view->rowHeight() / 2)), rows + 1);
    app.dispatch([&] { pad.List1.clear(); });
    EXPECT_FALSE(view->scrollBar()->isVisibleTo(view));
    EXPECT_EQ(view->firstRow(), 0);
}

// While the window is hidden an added row only counts; the window shows the list as if each
// change had been drawn, the row selected meanwhile brought into sight.
TEST_F(AdapterTest, RowsAddedWhileTheWindowIsHiddenShowWithIt) {
    auto* view = static_cast<qt::ListView*>(widget(pad.List1));
    const int rows = (view->height() - 4) / view->rowHeight();
    // Hides the form, makes the change in an event of its own and shows the form again. The ASSERT
    // keeps the test honest: with the view still visible, the ordinary drawing path would be
    // tested instead.
    const auto hidden = [&](const std::function<void()>& change) {
        app.dispatch([&] { pad.hide(); });
        settle();
        ASSERT_FALSE(view->isVisible());
        app.dispatch(change);
        app.dispatch([&] { pad.show(); });
        settle();
    };
    hidden([&] {
        for (int n = 0; n < rows + 3; ++n) pad.List1.addItem("row " + std::to_string(n));
    });
    EXPECT_TRUE(view->scrollBar()->isVisibleTo(view));
    EXPECT_EQ(view->scrollBar()->maximum(), 3);
    EXPECT_EQ(view->firstRow(), 0);
    // The selected row is the last one at that moment, and two more follow it. The rows + 5 items
    // give a maximum of 5. The first row shown is rows + 2 - rows + 1 = 3, so the later rows must
    // not pull the view further down.
    hidden([&] {
        pad.List1.setListIndex(rows + 2);
        pad.List1.addItem("one more");
        pad.List1.addItem("and another");
    });
    EXPECT_EQ(view->scrollBar()->maximum(), 5);
    EXPECT_EQ(view->firstRow(), 3);
    EXPECT_EQ(view->rowAt(QPoint(20, 2 + (rows - 1) * view->rowHeight() + view->rowHeight() / 2)), rows + 2);
}

TEST_F(AdapterTest, AClickOnTheFirstRowShowsItSelected) {
    auto* view = static_cast<qt::ListView*>(widget(pad.List1));
    app.dispatch([&] {
        pad.List1.addItem("first");
        pad.List1.addItem("second");
    });
    settle();
    // Near the right edge, clear of the short text, so the pixel read later shows the row's
    // background and not a letter. With two rows no scroll bar is in the way.
    const QPoint row(view->width() - 30, 2 + view->rowHeight() / 2);
    ASSERT_EQ(view->rowAt(row), 0);
    take();
    click(view, Qt::LeftButton, row);
    EXPECT_EQ(pad.List1.listIndex(), 0);
    // Click comes before MouseUp here, unlike on a button: the list selects on the press.
    EXPECT_EQ(take(), (Log{"List1.MouseDown 1", "List1.Click", "List1.MouseUp 1"}));
    settle();
    EXPECT_EQ(view->grab().toImage().pixelColor(row), QColor(0, 0, 128)) << "drawn in the highlight";
    EXPECT_EQ(pad.focusState(), &pad.List1);
}

// ---- what a widget shows

TEST_F(AdapterTest, ACaptionChangeKeepsTooltipAndPointerAndLaysOutOnce) {
    // The cast holds because a panel control is shown by a PanelView. Its two counters tell the
    // cost of a repaint: drawings() for background and bevels, layouts() for the caption.
    auto* panel = static_cast<qt::PanelView*>(widget(pad.Panel1));
    ASSERT_EQ(panel->toolTip(), "The panel");
    ASSERT_EQ(panel->cursor().shape(), Qt::WaitCursor);
    // repaint() paints at once, where update() would only queue it and could merge several. This
    // first one fills what the widget keeps, so that the counts read next are a settled base.
    panel->repaint();
    const int drawings = panel->drawings(), layouts = panel->layouts();
    for (int n = 1; n <= 5; ++n) {
        app.dispatch([&] { pad.Panel1.setCaption(std::to_string(n)); });
        panel->repaint();
    }
    EXPECT_EQ(panel->toolTip(), "The panel");
    EXPECT_EQ(panel->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(panel->drawings(), drawings) << "background and bevels are copied, not drawn again";
    EXPECT_EQ(panel->layouts(), layouts + 5) << "one layout per caption";
    // A repaint with nothing changed must not lay out again, so the count stays at five above the
    // base.
    panel->repaint();
    EXPECT_EQ(panel->layouts(), layouts + 5);
    // The bevel is part of the kept background, so changing it has to cause exactly one new
    // drawing.
    app.dispatch([&] { pad.Panel1.setOuterBevel(5); });
    panel->repaint();
    EXPECT_EQ(panel->drawings(), drawings + 1);
}

TEST_F(AdapterTest, ALabelLaysOutEachCaptionOnce) {
    auto* label = static_cast<qt::LabelView*>(widget(pad.Label1));
    label->repaint();
    const int layouts = label->layouts();
    // Each caption differs from the one before and is painted twice. Five layouts for ten repaints
    // mean that the second repaint used what the first had worked out.
    for (const char* caption : {"P", "I", "C", "K", "O"}) {
        app.dispatch([&] { pad.Label1.setCaption(caption); });
        label->repaint();
        label->repaint();
    }
    EXPECT_EQ(label->layouts(), layouts + 5);
}

TEST_F(AdapterTest, ScrollBarTrackIsDrawnOncePerSize) {
    auto* bar = static_cast<qt::BarView*>(widget(pad.HScroll1));
    bar->repaint();
    const int drawings = bar->drawings();
    // A new value moves only the thumb, so the kept track still serves. The new width further
    // down, 2400 twips or 160 pixels, no longer fits it and costs one drawing.
    for (int v : {10, 20, 30}) {
        app.dispatch([&] { pad.HScroll1.setValue(v); });
        bar->repaint();
    }
    EXPECT_EQ(bar->drawings(), drawings);
    app.dispatch([&] { pad.HScroll1.setWidth(2400); });
    bar->repaint();
    EXPECT_EQ(bar->drawings(), drawings + 1);
}

TEST_F(AdapterTest, TopmostChangesOnTheLiveWindow) {
    // Handle and id are taken before the first change and compared after each one.
    // QWidget::setWindowFlags() would hide a visible window, which is why visibility is checked as
    // well.
    QWindow* handle = window().windowHandle();
    ASSERT_NE(handle, nullptr);
    const WId id = window().winId();
    for (bool on : {true, false, true}) {
        app.dispatch([&] { pad.setTopmost(on); });
        settle();
        EXPECT_EQ(handle->flags().testFlag(Qt::WindowStaysOnTopHint), on);
        EXPECT_EQ(window().windowHandle(), handle);
        EXPECT_EQ(window().winId(), id) << "the native window is not made again";
        EXPECT_TRUE(window().isVisible());
    }
}

// ---- keys

TEST_F(AdapterTest, KeysReachTheRunTimeOnce) {
    app.dispatch([&] { pad.Text1.setFocus(); });
    // Puts the caret after the third character, the end of "abc", with nothing selected, so
    // Backspace has exactly the "c" to remove.
    app.dispatch([&] { pad.Text1.setSelection(3, 0); });
    settle();
    QWidget* edit = widget(pad.Text1);
    // The key passes both Qt's edit widget and the run time. If each acted on it, "a" would be
    // left instead of "ab".
    key(edit, Qt::Key_Backspace, "\b");
    EXPECT_EQ(pad.Text1.text(), "ab") << "one character, not two";
    key(edit, Qt::Key_X, "x");
    EXPECT_EQ(pad.Text1.text(), "abx");
    app.dispatch([&] { pad.Command1.setFocus(); });
    // Empties the log of what the typing and the focus change wrote. Space must then give a single
    // Click without any mouse events.
    take();
    key(widget(pad.Command1), Qt::Key_Space, " ");
    EXPECT_EQ(take(), Log{"Command1.Click"});
}

// ---- boxes

TEST_F(AdapterTest, BoxesAnswerEnterWithTheFirstButtonAndAreDialogsWideEnoughForTheirTitle) {
    struct Case {
        const char* name;
        int style;
        int key;
        int answer;
    };
    // Enter takes the first button, Yes or OK. Esc gives No where there is a choice, and OK where
    // OK is the only button.
    const Case cases[] = {
        {"Yes/No, Enter", vbYesNo | vbQuestion, Qt::Key_Return, vbYes},
        {"Yes/No, Esc", vbYesNo | vbQuestion, Qt::Key_Escape, vbNo},
        {"OK, Enter", vbOKOnly, Qt::Key_Return, vbOK},
        {"OK, Esc", vbExclamation, Qt::Key_Escape, vbOK},
    };
    // Long on purpose, as the width is measured against it: a quarter more than its width in the
    // application font, plus 60 pixels. A title of 400 pixels needs a box of at least 560.
    const std::string title = "Pickory - Are You Sure You Want to Exit This Program Now?";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int width = 0;
        Qt::WindowFlags flags;
        // messageBox() does not return until the box is answered, so the look at the open box is
        // scheduled beforehand. The timer fires in the box's own event loop, notes its size and
        // flags, and sends the key that closes it.
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            flags = box->windowFlags();
            key(box, c.key);
        });
        EXPECT_EQ(platform.messageBox("", c.style, title), c.answer);
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        // Only the hints asked for reach the window manager, which otherwise adds every button.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        // Room for the title in the window manager's (bolder) title font beside its close button.
        EXPECT_GE(width, QFontMetrics(QApplication::font()).horizontalAdvance(qt::text(title)) * 5 / 4 + 60);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // These have to be set before QApplication is built, which picks its platform then. The last
    // argument 0 leaves a value already in the environment alone, so the tests can be run on a
    // real display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Only where the session gives no runtime folder is one made, with the user id in its name so
    // that users of one machine do not share it.
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        const std::string dir = std::filesystem::temp_directory_path() / ("pickory-qt-test-" + std::to_string(getuid()));
        std::filesystem::create_directories(dir);
        // Set explicitly, since the folder may exist from an earlier run and a new one gets its
        // mode from the umask. A runtime folder is expected to be open to its owner alone.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    // Widgets can exist only while a QApplication does, so it is built before the first fixture
    // and lives until the last test is over.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
