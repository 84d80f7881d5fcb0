// The main window as a frame: its load, its start state, and the rules of its background and
// status bar (right press, body drag, stacking, keys, help line, unload).
#include <functional>
#include <string>
#include <vector>

#include "common/OnTop1.h"
#include "tests/support/fixture.h"

namespace {

using testing_support::PickoryTest;
using namespace forms;

class WindowTest : public PickoryTest {
protected:
    // Reading a property of the form is enough to load it. It is not shown by that, which lets the
    // tests look at the state between load and show.
    void load() { event([&] { (void)form1().visible(); }); }
    void showMain() { event([&] { form1().show(); }); }
};

// ---- load

struct Screen {
    // The size of the screen, in twips.
    Twips width, height;
    // Where the window must end up on it; negative values are expected when the screen is too
    // small.
    Twips left, top;
};
// Rows print as what they are about in test listings.
void PrintTo(const Screen& c, std::ostream* os) { *os << "screen " << c.width << " x " << c.height << " twips"; }

class CentringTest : public PickoryTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(CentringTest, LoadSizesAndCentresTheWindowWithoutClamping) {
    const Screen s = GetParam();
    // The screen size has to be set before the form is first touched, because the position is
    // worked out during the load.
    platform.screenW = s.width;
    platform.screenH = s.height;
    event([&] { (void)form1().visible(); });
    EXPECT_EQ(form1().width(), 4680);
    EXPECT_EQ(form1().height(), 4500);
    EXPECT_EQ(form1().left(), s.left);
    EXPECT_EQ(form1().top(), s.top);
}

// Each offset is (screen - window) / 2 in whole numbers, with 15 twips to the pixel in these rows.
// For the first, (15360 - 4680) / 2 = 5340. Division drops the fraction towards zero, so a
// difference of 3 gives 1 and one of -15 gives -7. The last row shows that the axes are
// independent: 1320 / 2 = 660 across and -500 / 2 = -250 down.
INSTANTIATE_TEST_SUITE_P(Screens, CentringTest,
                         ::testing::Values(Screen{1024 * 15, 768 * 15, 356 * 15, 234 * 15},  // 5340, 3510
                                           Screen{1920 * 15, 1080 * 15, 12060, 5850},
                                           Screen{4680, 4500, 0, 0},          // just fits
                                           Screen{4681, 4503, 0, 1},          // odd differences drop the half
                                           Screen{4680 - 15, 4500 - 15, -7, -7},  // -7, not -8
                                           Screen{4679, 4499, 0, 0},          // -1 halves to 0
                                           Screen{6000, 4000, 660, -250}));   // wider but shorter

TEST_F(WindowTest, LoadMakesTheWindowTopmostAndHiddenWithTheMusicOffIcon) {
    auto& f = form1();
    load();
    EXPECT_TRUE(f.topmost());
    EXPECT_FALSE(f.visible()) << "the start-up shows it, not the load";
    // Checked first and fatally, because two missing pictures would also compare equal on the next
    // line.
    ASSERT_NE(f.Image6.picture(), nullptr);
    EXPECT_EQ(f.Image2.picture(), f.Image6.picture()) << "the same picture handle as Image6";
    EXPECT_NE(f.Image2.picture(), f.Image5.picture());
    EXPECT_EQ(f.caption(), "Pickory");
}

// ---- start state

TEST_F(WindowTest, StartStateOfEveryControl) {
    auto& f = form1();
    load();
    struct Row {
        const char* control;
        // A function rather than a value, so captions, numbers and texts fit one table and are
        // read when the row is checked.
        std::function<std::string()> actual;
        std::string expected;
    };
    // The inner function refers to the control itself, which belongs to the form and outlives this
    // call.
    auto cap = [](Control& c) { return [&c] { return c.caption(); }; };
    // The getter is copied into the inner function because the parameter is gone once num returns.
    // Numbers become text so that they share the expected column with the captions.
    auto num = [](std::function<int()> get) { return [get] { return std::to_string(get()); }; };
    const Row rows[] = {
        {"Label1", cap(f.Label1), "Pickory Final"},
        {"Image1 border", num([&] { return f.Image1.borderStyle(); }), "0"},
        {"Label27", cap(f.Label27), "H"},
        {"Label26", cap(f.Label26), "!"},
        {"Label20", cap(f.Label20), "^"},
        {"Label17", cap(f.Label17), "X"},
        {"SSCommand1", cap(f.SSCommand1), ""},
        {"Music", [&] { return f.Music.has_value() ? std::string("set") : std::string("empty"); }, "empty"},
        {"i", num([&] { return f.i; }), "0"},
        {"Frame1", cap(f.Frame1), "Generated Numbers"},
        {"Label2", cap(f.Label2), ""},
        {"Label4", cap(f.Label4), "P"},
        {"Label8", cap(f.Label8), "I"},
        {"Label9", cap(f.Label9), "C"},
        {"Label5", cap(f.Label5), "K"},
        {"Label6", cap(f.Label6), "O"},
        {"Label10", cap(f.Label10), ""},
        {"Command13", cap(f.Command13), "Copy to Clipboard"},
        {"Command1", cap(f.Command1), "Generate!"},
        {"Text4", cap(f.Text4), "Welcome to Pickory"},
        {"Label18", cap(f.Label18), "777 "},
        {"Label19", cap(f.Label19), "777 "},
        {"Check1", num([&] { return f.Check1.value(); }), "1"},
        {"Check5", num([&] { return f.Check5.value(); }), "1"},
        {"Label3", cap(f.Label3), "Your Lucky Number is: 40"},
        {"Check2", num([&] { return f.Check2.value(); }), "0"},
        {"HScroll1", num([&] { return f.HScroll1.value(); }), "40"},
        {"Command5", cap(f.Command5), ">>"},
        {"Command14", cap(f.Command14), "View Saved File"},
        {"Command12", cap(f.Command12), "Save Current Numbers to File"},
        {"Command2", cap(f.Command2), "Save Current Numbers to List"},
        {"Command9", cap(f.Command9), "View Virtual Listing of Numbers"},
        {"UpDown1", num([&] { return f.UpDown1.value(); }), "150"},
        {"UpDown2", num([&] { return f.UpDown2.value(); }), "100"},
        {"Text2", [&] { return f.Text2.text(); }, "8"},
        {"Text3", [&] { return f.Text3.text(); }, "7"},
        {"Command4", cap(f.Command4), "&Stop"},
        {"StatusBar1", [&] { return f.StatusBar1.panelText(); }, "Pickory"},
        {"Label21", cap(f.Label21), "Visit Us On the Web"},
        {"Label22", cap(f.Label22), "Counting Integer:"},
        {"Number", cap(f.Number), "25"},
        {"VScroll1", num([&] { return f.VScroll1.value(); }), "25"},
        {"VScroll2", num([&] { return f.VScroll2.value(); }), "2"},
        {"VScroll3", num([&] { return f.VScroll3.value(); }), "2"},
        {"Label23", cap(f.Label23), "2"},
        {"Label24", cap(f.Label24), "2"},
        {"Check3", num([&] { return f.Check3.value(); }), "0"},
        {"Check4", num([&] { return f.Check4.value(); }), "0"},
        {"Option3", num([&] { return f.Option3.value(); }), "1"},
        {"Option4", num([&] { return f.Option4.value(); }), "0"},
        {"Command8", cap(f.Command8), "Advanced Preferences"},
        {"ProgressBar1", num([&] { return f.ProgressBar1.value(); }), "0"},
        {"Text1", [&] { return f.Text1.text(); }, ""},
        {"Command6", cap(f.Command6), "<< Clear Text"},
        {"Command7", cap(f.Command7), "Exit"},
        {"Command3", cap(f.Command3), ""},
    };
    // Not fatal, so one run lists every control that differs, each by its name.
    for (const Row& r : rows) EXPECT_EQ(r.actual(), r.expected) << r.control;

    struct TimerRow {
        // A reference, so the row reads the form's own timer and not a copy.
        Timer& timer;
        bool running;
        int interval;
    };
    // Three timers run from the start and the rest wait to be switched on. The intervals of Timer1
    // and Timer2, 150 and 100, equal the start values of UpDown1 and UpDown2 above. The 50 of
    // Timer7 and Timer8 is what the title bar tests count as one tick.
    const TimerRow timers[] = {
        {f.Timer1, true, 150}, {f.Timer2, true, 100}, {f.Timer6, true, 220}, {f.Timer3, false, 40},
        {f.Timer4, false, 40}, {f.Timer5, false, 50}, {f.Timer7, false, 50}, {f.Timer8, false, 50},
        {f.Timer9, false, 50},
    };
    for (const TimerRow& t : timers) {
        EXPECT_EQ(t.timer.enabled(), t.running) << t.timer.name();
        EXPECT_EQ(t.timer.interval(), t.interval) << t.timer.name();
    }

    EXPECT_EQ(f.defaultButton(), nullptr) << "no default button at start";
    for (Control* c : f.controls()) {
        // Timers are left out of the visibility and enabled checks; their state is covered by the
        // table above.
        if (c->kind() == Kind::Timer) continue;
        // The two images that only store the music icon's pictures are the only controls that
        // start hidden.
        const bool holder = c == &f.Image5 || c == &f.Image6;
        EXPECT_EQ(c->visible(), !holder) << c->name();
        EXPECT_TRUE(c->enabled()) << c->name();
    }
}

// ---- presses on the background and the status bar

struct Surface {
    const char* name;
    // Raises the mouse press on this surface with the given button.
    std::function<void(pickory::Form1&, int button)> press;
};

// The background and the status bar must answer a press in the same way, so the tests below run
// over both.
const Surface kSurfaces[] = {
    {"background", [](pickory::Form1& f, int button) { f.userMouseDown(button); }},
    {"status bar", [](pickory::Form1& f, int button) { f.StatusBar1.userMouseDown(button); }},
};

TEST_F(WindowTest, RightPressOpensTheProgramMenuAtThePointerWithNoDefault) {
    for (const Surface& s : kSurfaces) {
        // Easy Move must have no say in a right press: the menu opens and nothing is dragged with
        // either setting.
        for (bool easyMove : {true, false}) {
            SCOPED_TRACE(std::string(s.name) + (easyMove ? ", Easy Move checked" : ", Easy Move clear"));
            // Both records are cleared on every pass, since the checks below expect exact
            // contents.
            platform.popups.clear();
            platform.drags.clear();
            showMain();
            event([&] {
                form2().EasyMove.setChecked(easyMove);
                form1().Image1.setBorderStyle(1);
            });
            s.press(form1(), vbRightButton);
            ASSERT_EQ(platform.popups.size(), 1u);
            EXPECT_EQ(platform.popups[0].owner, "Form1");
            EXPECT_EQ(platform.popups[0].menu, "Program");
            EXPECT_FALSE(platform.popups[0].at.has_value()) << "at the pointer";
            EXPECT_EQ(platform.popups[0].defaultItem, "");
            EXPECT_TRUE(platform.drags.empty());
            EXPECT_EQ(form1().Image1.borderStyle(), 0);
        }
    }
}

TEST_F(WindowTest, OtherPressDragsOnlyWhileEasyMoveIsChecked) {
    for (const Surface& s : kSurfaces) {
        // The middle button counts as the left one; only the right button has a path of its own.
        for (int button : {vbLeftButton, vbMiddleButton}) {
            for (bool easyMove : {true, false}) {
                SCOPED_TRACE(::testing::Message() << s.name << ", button " << button
                                                  << (easyMove ? ", Easy Move checked" : ", Easy Move clear"));
                platform.drags.clear();
                platform.popups.clear();
                showMain();
                event([&] {
                    form2().EasyMove.setChecked(easyMove);
                    form1().Image1.setBorderStyle(1);
                });
                s.press(form1(), button);
                // A drag is recorded under the name of the form, so with Easy Move clear the list
                // must be empty.
                EXPECT_EQ(platform.drags, easyMove ? std::vector<std::string>{"Form1"} : std::vector<std::string>{});
                EXPECT_TRUE(platform.popups.empty());
                EXPECT_EQ(form1().Image1.borderStyle(), 0);
            }
        }
    }
}

TEST_F(WindowTest, StatusBarClickClearsTheIconBorder) {
    showMain();
    // Set by hand so that the click has a border to remove.
    event([&] { form1().Image1.setBorderStyle(1); });
    form1().StatusBar1.userClick();
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
}

TEST_F(WindowTest, BackgroundClickLeavesTheTopmostBandUntilSetOnTop) {
    showMain();
    ASSERT_TRUE(form1().topmost());
    event([&] {
        // With Easy Move checked the press would start a drag, so it is cleared to leave a plain
        // click.
        form2().EasyMove.setChecked(false);
        form1().Image1.setBorderStyle(1);
    });
    headless::clickForm(form1());
    EXPECT_FALSE(form1().topmost());
    EXPECT_TRUE(form1().visible());
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
    // 5340 is the centred left edge on a screen 15360 twips wide, as in the first centring row.
    EXPECT_EQ(form1().left(), 5340) << "it stays where it is";
    // The second click shows that this is not a toggle: only SetOnTop brings the window back into
    // the band.
    headless::clickForm(form1());
    EXPECT_FALSE(form1().topmost()) << "it stays out of the band";
    event([&] { pickory::SetOnTop(form1()); });
    EXPECT_TRUE(form1().topmost());
}

// With a drag under way, what counts as a click depends on whether the window moved. A move ends
// with the release and keeps the window topmost; a press and release without motion is still a
// click and takes it out of the band.
TEST_F(WindowTest, BackgroundDragThatMovedTheWindowKeepsItTopmost) {
    showMain();
    // Plays the user's part during the drag: the window goes 450 twips to the right and 300 down
    // from where it stands.
    platform.onDrag = [](forms::Form& f) { f.userMoved(f.state().design.left + 450, f.state().design.top + 300); };
    headless::clickForm(form1());
    ASSERT_EQ(platform.drags, std::vector<std::string>{"Form1"});
    EXPECT_TRUE(form1().topmost()) << "the release ended the move: no click on the background";
    EXPECT_EQ(form1().left(), 5340 + 450);
    platform.onDrag = nullptr;
    headless::clickForm(form1());  // no motion: a click, out of the band
    EXPECT_FALSE(form1().topmost());
}

// ---- keys

TEST_F(WindowTest, AnyCharacterMovesTheFocusToText2AndChangesNoBox) {
    struct Key {
        int code;
        int ascii;
        // Whether Check2 takes the focus first, so that the move to Text2 is seen from another
        // control too.
        bool focusElsewhereFirst;
    };
    // The digits matter most: Text2 and Text3 hold numbers, yet a typed digit must not change them
    // either.
    const Key keys[] = {{65, 'a', false}, {53, '5', false}, {32, ' ', false}, {65, 'a', true}, {57, '9', true}};
    for (const Key& k : keys) {
        SCOPED_TRACE(static_cast<char>(k.ascii));
        showMain();
        event([&] {
            if (k.focusElsewhereFirst) form1().Check2.setFocus();
        });
        // The key goes on, unchanged, to the box that now has the focus.
        std::vector<int> reached;
        // Keeps the form's own handler, so the spy can pass the key on and the handler can be put
        // back afterwards.
        auto own = form1().Text2.KeyPress;
        form1().Text2.KeyPress = [&reached, own](int& ascii) {
            // Noted before the form's handler runs, because the character is passed by reference
            // and that handler may change it.
            reached.push_back(ascii);
            // The form may have set no handler, and calling an empty std::function throws.
            if (own) own(ascii);
        };
        form1().userKey(k.code, 0, k.ascii);
        // The spy refers to reached, which ends with this pass, so it must be removed here. Left
        // in place, it would also be wrapped by the spy of the next pass.
        form1().Text2.KeyPress = own;
        EXPECT_EQ(reached, std::vector<int>{k.ascii});
        EXPECT_EQ(form1().activeControl(), &form1().Text2);
        EXPECT_EQ(form1().Text2.text(), "8");
        EXPECT_EQ(form1().Text3.text(), "7");
        EXPECT_EQ(form1().Text1.text(), "");
        EXPECT_EQ(form1().Check2.value(), 0);
    }
}

// ---- help line

TEST_F(WindowTest, HelpLineFromTheBackgroundStaysOverTheStatusBar) {
    showMain();
    EXPECT_EQ(form1().StatusBar1.panelText(), "Pickory");
    // The status bar is tried before and after the background, and each time the text must stay
    // what it was. This shows that it neither writes a text of its own nor resets the one left
    // there.
    form1().StatusBar1.userMouseMove();
    EXPECT_EQ(form1().StatusBar1.panelText(), "Pickory") << "the status bar writes no help text";
    form1().userMouseMove();
    EXPECT_EQ(form1().StatusBar1.panelText(), "Pickory Deluxe - Right Click Menu");
    form1().StatusBar1.userMouseMove();
    EXPECT_EQ(form1().StatusBar1.panelText(), "Pickory Deluxe - Right Click Menu");
}

// ---- unload

TEST_F(WindowTest, UnloadStopsTheSound) {
    showMain();
    // Emptied just before the unload, so whatever is recorded next was caused by it.
    platform.soundService.clear();
    event([&] { form1().unload(); });
    // Fatal because the next line takes the last element, which an empty list does not have.
    ASSERT_FALSE(platform.soundService.calls.empty());
    // Only the last call matters: whatever else the unload may play, stopping the sound has to
    // come at the end.
    const auto& last = platform.soundService.calls.back();
    EXPECT_EQ(last.path, app->path()) << "StopWave: the program folder";
    EXPECT_EQ(last.flags, 3u);
    EXPECT_FALSE(last.defaultSound);
}

}  // namespace
