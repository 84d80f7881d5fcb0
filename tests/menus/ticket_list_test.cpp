// The "Current Ticket List" window: its delete commands and keys, opening and closing it, its
// drag and hover sound, and its two commands on the results file.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fixture.h"

namespace {

using headless::click;
using headless::dblClick;
using headless::hover;
using headless::press;
using headless::release;
using testing_support::PickoryTest;

// What a results file holds before its first set. The purge test expects exactly this, then one
// set and CR LF; the viewer test writes it alone, as a file without sets.
const std::string& kHeader = testing_support::kResultsHeader;

// Base of the tests on the list window. f() and list() only reach the window and do not load it:
// PlaceTest still reads f().isLoaded() as false before the first use.
class TicketListTest : public PickoryTest {
protected:
    // The base set-up has to run first, because start() is called on the app member that this
    // class inherits and never fills itself.
    void SetUp() override {
        PickoryTest::SetUp();
        app->start();
    }
    pickory::Form4& f() { return form4(); }
    forms::ListBox& list() { return form4().List1; }

    // Keeps `count` different sets to the list as generations do, the results file left alone;
    // returns them oldest first.
    std::vector<std::string> keepSets(int count) {
        // A click toggles the box, so it is clicked only when ticked. Check1 is not touched here:
        // after keepToFile() has unticked it in the same test, these generations would no longer
        // reach the list.
        if (form1().Check5.checked()) click(form1().Check5);
        std::vector<std::string> kept;
        for (int n = 0; n < count; ++n) {
            // Each round fixes the draw at a fraction of its own, evenly spaced and below 1: a
            // count of 4 gives 0, 0.2, 0.4 and 0.6. That is what makes the sets differ.
            drawAlways(static_cast<float>(n) / static_cast<float>(count + 1));
            click(form1().Command1);
            kept.push_back(numbers());
        }
        // The delete tests tell rows apart by their text alone. With two equal sets, deleting the
        // wrong one of them would go unnoticed. A count of 0 passes, both sizes being 0.
        EXPECT_EQ(std::set<std::string>(kept.begin(), kept.end()).size(), kept.size()) << "sets repeat";
        return kept;
    }
    // The main window's "View Virtual Listing of Numbers".
    void openList() { click(form1().Command9); }
    // One generation with "Auto-Save Numbers" alone, so the set goes to the results file only.
    void keepToFile() {
        // Both boxes are brought to a known state whatever the test did before, since an
        // unconditional click would untick a box that is already as wanted.
        if (form1().Check1.checked()) click(form1().Check1);
        if (!form1().Check5.checked()) click(form1().Check5);
        drawAlways(0.0f);
        click(form1().Command1);
        // ASSERT returns from this helper only, and the calling test runs on. It also needs a void
        // function, which is why keepSets(), with its return value, uses EXPECT.
        ASSERT_TRUE(exists("Results.txt"));
    }
};

// ---- the delete commands and keys

enum class Act { DeleteLast, DeleteFirst, DeleteAll, DeleteSelected, DeleteKey, EnterKey };

// One row of the delete table. Both ticks and remaining count from 0 in the list as it stood
// before the first act, so the numbers do not move as rows go: three items, first then last
// deleted, leaves {1}.
struct DeleteCase {
    const char* name;
    int items;
    std::vector<int> ticks;
    std::vector<Act> acts;
    std::vector<int> remaining;  // positions of the items before the acts
    int shift = 0;               // Shift 1, Ctrl 2, Alt 4, held with the Delete key
};
// GoogleTest finds this through the namespace of its argument and prints the row's name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class DeleteTest : public TicketListTest, public ::testing::WithParamInterface<DeleteCase> {
protected:
    // Performs one step of a row: the first four acts click a button, the other two send a key
    // through the form. Only the Delete key takes the row's shift value.
    void act(Act a) {
        switch (a) {
            case Act::DeleteLast: click(f().Command2); break;
            case Act::DeleteFirst: click(f().Command3); break;
            case Act::DeleteAll: click(f().Command4); break;
            case Act::DeleteSelected: click(f().Command5); break;
            case Act::DeleteKey:
                // The key is handed to the form and not to the list, so the list gets the focus
                // first, as it would have after the user worked in it.
                list().userFocus();
                f().userKey(forms::vbKeyDelete, GetParam().shift);
                break;
            case Act::EnterKey:
                list().userFocus();
                f().userKey(forms::vbKeyReturn, 0, 13);
                break;
        }
    }
};

TEST_P(DeleteTest, RemovesWhatItSays) {
    const DeleteCase& c = GetParam();
    const std::vector<std::string> kept = keepSets(c.items);
    openList();
    // Toggling, not setting: the row {1, 1} ends with item 1 unticked, and Delete Selected then
    // has nothing to remove.
    for (int t : c.ticks) list().userToggle(t);
    for (Act a : c.acts) act(a);

    std::vector<std::string> expected;
    // Turns positions back into texts, in list order. For five items with ticks on 0 and 4 this
    // expects kept[1], kept[2] and kept[3], so a change of order fails as well as a wrong
    // deletion.
    for (int r : c.remaining) expected.push_back(kept[static_cast<size_t>(r)]);
    EXPECT_EQ(list().itemsCopy(), expected);
    // Neither a question before deleting nor a complaint about an empty list or missing ticks may
    // appear, in any row.
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_TRUE(f().visible());
}

// LastOfOne acts twice, so its second act meets a list that has just become empty.
// NeighbouringTicks matters because removing row 1 moves row 2 into its place: a loop counting
// upwards without allowing for that would skip a ticked row. The shift value 7 is Shift, Ctrl and
// Alt together, 1 + 2 + 4. The name function must give unique names of letters and digits, as
// GoogleTest builds test names from them.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteTest,
    ::testing::Values(
        DeleteCase{"EmptyDeleteLast", 0, {}, {Act::DeleteLast}, {}},
        DeleteCase{"EmptyDeleteFirst", 0, {}, {Act::DeleteFirst}, {}},
        DeleteCase{"EmptyDeleteAll", 0, {}, {Act::DeleteAll}, {}},
        DeleteCase{"EmptyDeleteSelected", 0, {}, {Act::DeleteSelected}, {}},
        DeleteCase{"EmptyDeleteKey", 0, {}, {Act::DeleteKey}, {}},
        DeleteCase{"FirstThenLast", 3, {}, {Act::DeleteFirst, Act::DeleteLast}, {1}},
        DeleteCase{"LastOfOne", 1, {}, {Act::DeleteLast, Act::DeleteLast}, {}},
        DeleteCase{"TicksOnFirstAndLast", 5, {0, 4}, {Act::DeleteSelected}, {1, 2, 3}},
        DeleteCase{"NeighbouringTicks", 5, {1, 2, 3}, {Act::DeleteSelected}, {0, 4}},
        DeleteCase{"TickedTwiceIsUnticked", 3, {1, 1}, {Act::DeleteSelected}, {0, 1, 2}},
        DeleteCase{"NothingTicked", 3, {}, {Act::DeleteSelected}, {0, 1, 2}},
        DeleteCase{"AllTickedDeleteKey", 4, {0, 1, 2, 3}, {Act::DeleteKey}, {}},
        DeleteCase{"DeleteKeyWithShift", 4, {0, 2}, {Act::DeleteKey}, {1, 3}, 1},
        DeleteCase{"DeleteKeyWithCtrl", 4, {0, 2}, {Act::DeleteKey}, {1, 3}, 2},
        DeleteCase{"DeleteKeyWithCtrlAltShift", 4, {0, 2}, {Act::DeleteKey}, {1, 3}, 7},
        DeleteCase{"DeleteAllIgnoresTicks", 3, {1}, {Act::DeleteAll}, {}},
        DeleteCase{"EnterPressesDeleteAll", 3, {2}, {Act::EnterKey}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Positions are not 16-bit: the list takes sets beyond 32,767 and still deletes by position.
TEST_F(TicketListTest, ListHasNoCapAt32767) {
    click(form1().Check5);
    drawAlways(0.5f);
    // Runs the handler directly inside a single event instead of making 40,000 clicks. The draw
    // stays at 0.5 throughout, and still each call has to add a row of its own.
    event([&] {
        for (int n = 0; n < 40000; ++n) form1().Command1_Click();
    });
    ASSERT_EQ(list().listCount(), 40000);
    openList();
    // The ticked row lies beyond 32,767. The three commands then take one row each, the ticked
    // one, the last and the first: 40,000 - 3 = 39,997.
    list().userToggle(39000);
    click(f().Command5);
    click(f().Command2);
    click(f().Command3);
    EXPECT_EQ(list().listCount(), 39997);
    EXPECT_TRUE(platform.boxes.empty());
}

// ---- opening and closing

TEST_F(TicketListTest, FirstOpeningHidesTheMainWindowAndLaterOnesDoNot) {
    // Nothing has been kept to the list yet, so this opening is also what loads the window. It
    // hides the main window as well as disabling it.
    openList();
    EXPECT_TRUE(f().visible());
    EXPECT_TRUE(f().topmost());
    EXPECT_FALSE(form1().visible());
    EXPECT_FALSE(form1().enabled());

    click(f().Command1);
    EXPECT_FALSE(f().visible());
    EXPECT_TRUE(form1().visible());
    EXPECT_TRUE(form1().enabled());

    // The window was only hidden by the close above and is still loaded. This time the main window
    // stays in sight but disabled, so visibility and enabling have to be checked separately.
    openList();
    EXPECT_TRUE(f().visible());
    EXPECT_TRUE(form1().visible()) << "a later opening leaves the main window behind the list";
    EXPECT_FALSE(form1().enabled());
}

// The sets live in the window's own list box, so keeping the first one has to load the window. It
// gets its topmost state at that point, before it has ever been shown.
TEST_F(TicketListTest, FirstKeepToTheListLoadsItHiddenAndLeavesTheMainWindowShown) {
    const auto kept = keepSets(1);
    EXPECT_TRUE(f().isLoaded());
    EXPECT_FALSE(f().visible());
    EXPECT_TRUE(f().topmost());
    EXPECT_TRUE(form1().visible());
    EXPECT_EQ(list().itemsCopy(), kept);
}

struct CloseCase {
    const char* name;
    std::function<void(pickory::Form4&)> close;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseTest : public TicketListTest, public ::testing::WithParamInterface<CloseCase> {};

// Each way of closing must hide the window and not unload it, because the items are held by its
// list box. The second opening proves that they came through.
TEST_P(CloseTest, GivesTheMainWindowBackAndKeepsTheItems) {
    const auto kept = keepSets(2);
    openList();
    GetParam().close(f());
    EXPECT_FALSE(f().visible());
    EXPECT_TRUE(f().isLoaded());
    EXPECT_TRUE(form1().visible());
    EXPECT_TRUE(form1().enabled());
    EXPECT_EQ(app->activeForm(), &form1());

    openList();
    EXPECT_EQ(list().itemsCopy(), kept);
}

// Label2 is a button in spite of its name; HoverTest lists it among the SSCommand controls. The
// last row closes through the form itself and touches no control.
INSTANTIATE_TEST_SUITE_P(Ways, CloseTest,
                         ::testing::Values(CloseCase{"GoBack", [](pickory::Form4& w) { click(w.Command1); }},
                                           CloseCase{"X", [](pickory::Form4& w) { click(w.Label2); }},
                                           CloseCase{"WindowManager", [](pickory::Form4& w) { w.userClose(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the closings above, this one takes the window away altogether. The main window was hidden
// and disabled by the first opening, so without the hand-back the user would be left with no
// window to use.
TEST_F(TicketListTest, UnloadedBySystemShowsAndEnablesTheMainWindow) {
    keepSets(1);
    openList();
    event([&] { f().unload(); });
    EXPECT_FALSE(f().isLoaded());
    EXPECT_TRUE(form1().visible());
    EXPECT_TRUE(form1().enabled());
}

// ---- where the window opens

struct PlaceCase {
    const char* name;
    forms::Twips mainLeft, mainTop;  // where the main window stands before the first use
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // platform and the main window as arguments.
    void (*firstUse)(headless::HeadlessPlatform&, pickory::Form1&);
    forms::Twips left, top;  // where the list opens, then and ever after
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PlaceTest : public TicketListTest, public ::testing::WithParamInterface<PlaceCase> {};

// The screen is 15360 x 11520 twips; the main window (4680 x 4500) starts centred at 5340, 3510;
// the list (5895 x 4875) centred on it stands at 4733, 3323. It centres on the main window also
// when the restore icon (1605 x 1590 at 200, 200) is the active window at its load.
TEST_P(PlaceTest, CentresOnTheMainWindowWithinTheScreen) {
    // Worked for the starting place: 5340 + (4680 - 5895) / 2 = 4732.5 and 3510 + (4500 - 4875) /
    // 2 = 3322.5, which stand as 4733 and 3323.
    const PlaceCase& c = GetParam();
    // The main window has to be moved before the list is loaded, since the place is settled at the
    // load. The ASSERT below makes sure that the move did not load it.
    event([&] { form1().move(c.mainLeft, c.mainTop); });
    ASSERT_FALSE(f().isLoaded());
    c.firstUse(platform, form1());
    ASSERT_TRUE(f().isLoaded());
    EXPECT_EQ(f().state().design.left, c.left);
    EXPECT_EQ(f().state().design.top, c.top);

    // Where the first use left the restore icon showing, a double-click on it comes before the
    // list is opened. The place found at the load must still hold then.
    if (form5().visible()) dblClick(form5().Image1);
    openList();
    ASSERT_TRUE(f().visible());
    EXPECT_EQ(f().left(), c.left);
    EXPECT_EQ(f().top(), c.top);
}

// The last three rows are held within the screen. At bottom right, centring gives 10072.5 and
// 6832.5, but the furthest the list may stand is 15360 - 5895 = 9465 and 11520 - 4875 = 6645. A
// negative result, as with the main window at -2000, becomes 0.
INSTANTIATE_TEST_SUITE_P(
    FirstUses, PlaceTest,
    ::testing::Values(
        PlaceCase{"HButton", 5340, 3510, [](headless::HeadlessPlatform&, pickory::Form1& w) { click(w.Label27); },
                  4733, 3323},
        PlaceCase{"HideMe", 5340, 3510,
                  [](headless::HeadlessPlatform& p, pickory::Form1& w) {
                      // The menu choice is set up beforehand; the right press that follows opens
                      // the menu and takes it.
                      p.choose("HideMe");
                      w.userMouseDown(forms::vbRightButton);
                  },
                  4733, 3323},
        PlaceCase{"ViewList", 5340, 3510, [](headless::HeadlessPlatform&, pickory::Form1& w) { click(w.Command9); },
                  4733, 3323},
        PlaceCase{"HButtonMainAtTopLeft", 0, 0, [](headless::HeadlessPlatform&, pickory::Form1& w) { click(w.Label27); },
                  0, 0},
        PlaceCase{"HButtonMainAtBottomRight", 10680, 7020,
                  [](headless::HeadlessPlatform&, pickory::Form1& w) { click(w.Label27); }, 9465, 6645},
        PlaceCase{"ViewListMainHalfOffTheScreen", -2000, 9000,
                  [](headless::HeadlessPlatform&, pickory::Form1& w) { click(w.Command9); }, 0, 6645}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- drag and hover

TEST_F(TicketListTest, OnlyTheLeftButtonDragsByBackgroundAndHeading) {
    openList();
    for (int button : {forms::vbRightButton, forms::vbMiddleButton}) {
        f().userMouseDown(button);
        press(f().Label1, button);
    }
    EXPECT_TRUE(platform.drags.empty());
    EXPECT_TRUE(platform.popups.empty());

    // Four left presses but only two drags: the background and the heading each move the window,
    // the list and a button do not.
    f().userMouseDown(forms::vbLeftButton);
    press(f().Label1, forms::vbLeftButton);
    press(f().List1, forms::vbLeftButton);
    press(f().Command4, forms::vbLeftButton);
    EXPECT_EQ(platform.drags, (std::vector<std::string>{"Form4", "Form4"}));
}

// The icon decides about the sound, not the Music flag: IconOffMusicMarkedOn has the flag set and
// must still sound.
struct HoverCase {
    const char* name;
    bool iconOn;
    bool music;
    bool sound;
};
void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.name; }

class HoverTest : public TicketListTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HoverTest, EveryButtonAsksTheMusicIcon) {
    openList();
    auto& m = form1();
    event([&] {
        m.Music = GetParam().music;
        m.Image2.setPicture(GetParam().iconOn ? m.Image5.picture() : m.Image6.picture());
    });
    const forms::Picture icon = m.Image2.picture();
    forms::SSCommand* const buttons[] = {&f().Command1, &f().Command2, &f().Command3, &f().Command5,
                                         &f().Command6, &f().Command7, &f().Command4, &f().Label2};
    for (forms::SSCommand* b : buttons) {
        // Cleared for each button, so that a sound from the one before cannot stand in for a
        // silent one.
        platform.soundService.clear();
        hover(*b);
        EXPECT_EQ(platform.soundService.names(),
                  GetParam().sound ? std::vector<std::string>{"popup.wav"} : std::vector<std::string>{})
            << b->name();
        EXPECT_EQ(m.Image2.picture(), icon) << b->name();
    }
    platform.soundService.clear();
    // In every state of the icon the list and the heading stay silent, also where the buttons
    // sound.
    hover(f().List1);
    hover(f().Label1);
    EXPECT_TRUE(platform.soundService.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(States, HoverTest,
                         ::testing::Values(HoverCase{"IconOff", false, false, true},
                                           HoverCase{"IconOffMusicMarkedOn", false, true, true},
                                           HoverCase{"IconOn", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- "View Saved Results"

TEST_F(TicketListTest, ViewStartsTheViewerThenSaysLoadedOutsideTheTopmostBand) {
    keepToFile();
    openList();
    // Starts at the opposite of what is expected, so the test also fails if the box never appears
    // and the callback never runs. The callback is the only moment at which the state during the
    // box can be seen.
    bool topmostDuringBox = true;
    platform.answerBox(forms::vbOK, [&](const headless::BoxCall&) { topmostDuringBox = f().state().topmost; });
    click(f().Command6);

    EXPECT_EQ(platform.programs,
              (std::vector<std::vector<std::string>>{{path("pickory-viewer"), path("Results.txt")}}));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Loaded 1 file(s) into memory");
    EXPECT_EQ(platform.boxes[0].title, "Pickory");
    EXPECT_EQ(platform.boxes[0].style, forms::vbOKOnly);
    EXPECT_FALSE(topmostDuringBox);
    EXPECT_TRUE(f().topmost());
    EXPECT_TRUE(f().visible());
}

// Declared ahead because the two types need each other: the case takes a ViewFailTest&, and
// ViewFailTest has the case as its parameter type.
class ViewFailTest;

struct ViewFailCase {
    const char* name;
    std::function<void(ViewFailTest&)> arrange;
};
void PrintTo(const ViewFailCase& c, std::ostream* os) { *os << c.name; }

// The using lines make inherited protected members public, so that the arrange functions in the
// table, which are not members, can reach them.
class ViewFailTest : public TicketListTest, public ::testing::WithParamInterface<ViewFailCase> {
public:
    using TicketListTest::keepToFile;
    using TicketListTest::path;
    using TicketListTest::platform;
};

TEST_P(ViewFailTest, SaysThereAreNoSavedResults) {
    GetParam().arrange(*this);
    openList();
    bool topmostDuringBox = false;
    platform.answerBox(forms::vbOK, [&](const headless::BoxCall&) { topmostDuringBox = f().state().topmost; });
    click(f().Command6);

    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "There are currently no saved results available");
    EXPECT_EQ(platform.boxes[0].title, "Oops");
    EXPECT_EQ(platform.boxes[0].style, forms::vbExclamation);
    EXPECT_TRUE(topmostDuringBox) << "this box is shown without leaving the topmost band";
    EXPECT_TRUE(platform.programs.empty());
    EXPECT_TRUE(f().topmost());
}

// Three different causes, one message: no file, a folder in its place, and a file that is there
// while the viewer does not start.
INSTANTIATE_TEST_SUITE_P(
    Failures, ViewFailTest,
    ::testing::Values(ViewFailCase{"NoFile", [](ViewFailTest&) {}},
                      ViewFailCase{"FolderNamedResults",
                                   [](ViewFailTest& t) { std::filesystem::create_directory(t.path("Results.txt")); }},
                      ViewFailCase{"ViewerCannotStart",
                                   [](ViewFailTest& t) {
                                       t.keepToFile();
                                       t.platform.startFails = true;
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The path goes to the viewer as one argument, whatever blanks and quotes the folder holds.
TEST_F(TicketListTest, ViewerGetsThePathAsOneArgument) {
    // Split at blanks or read by a shell, this name would fall into several arguments or commands.
    // The test wants exactly two strings, the viewer and the file.
    const std::filesystem::path odd = folder / "my \"lucky\" numbers; rm -rf 'x'";
    std::filesystem::create_directory(odd);
    // Ends the first program before the second is made on the same platform. Assignment alone
    // would build the new one while the old one still existed.
    app.reset();
    app = newProgram(platform, odd);
    app->start();
    std::ofstream(odd / "Results.txt", std::ios::binary) << kHeader;

    openList();
    click(form4().Command6);

    ASSERT_EQ(platform.programs.size(), 1u);
    EXPECT_EQ(platform.programs[0],
              (std::vector<std::string>{(odd / "pickory-viewer").string(), (odd / "Results.txt").string()}));
}

// ---- "Purge Saved Results"

TEST_F(TicketListTest, PurgeTwiceDeletesOnceAndNeverAsks) {
    keepToFile();
    openList();
    click(f().Command7);
    EXPECT_FALSE(exists("Results.txt"));
    click(f().Command7);
    EXPECT_FALSE(exists("Results.txt"));
    EXPECT_TRUE(platform.boxes.empty());

    // The main window is disabled while the list is open, so the list is closed before
    // keepToFile() clicks there.
    click(f().Command1);
    keepToFile();  // the next keep starts the file afresh
    EXPECT_EQ(readFile("Results.txt"), kHeader + numbers() + "\r\n");
}

TEST_F(TicketListTest, PurgeLeavesAFolderOfThatNameAndOtherFilesAlone) {
    std::filesystem::create_directory(path("Results.txt"));
    // Near misses in name: one longer, one differing only in case. The second is a file of its own
    // only where the file system tells upper from lower case.
    writeFile("Results.txt.bak", "keep me");
    writeFile("Results.TXT", "keep me");
    openList();
    click(f().Command7);
    EXPECT_TRUE(std::filesystem::is_directory(path("Results.txt")));
    EXPECT_TRUE(exists("Results.txt.bak"));
    EXPECT_TRUE(exists("Results.TXT"));
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(TicketListTest, FileThatCannotBeDeletedIsReportedAndTheProgramGoesOn) {
    keepToFile();
    openList();
    // Deleting a file needs write permission on its folder, not on the file, so the folder is what
    // gets locked.
    chmod(folder.c_str(), 0555);
    // The superuser passes this check in spite of the mode, and the deletion would succeed. The
    // mode is put back before the skip, which leaves the test at once.
    if (access(folder.c_str(), W_OK) == 0) {
        chmod(folder.c_str(), 0755);
        GTEST_SKIP() << "running as a user who may delete anyway";
    }
    click(f().Command7);
    // Restored ahead of the first ASSERT, which may end the test; a locked folder could not be
    // emptied afterwards.
    chmod(folder.c_str(), 0755);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].style, forms::vbCritical);
    EXPECT_NE(platform.boxes[0].text.find(path("Results.txt")), std::string::npos);
    EXPECT_TRUE(exists("Results.txt"));
    EXPECT_FALSE(platform.ended);
    click(f().Command1);
    EXPECT_TRUE(form1().enabled());
}

}  // namespace
