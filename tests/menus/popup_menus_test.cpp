// The three popup menus: the tree item by item, the marks they start with, the box toggles and
// their mirrors in the main window, the encryption choice, "&Easy Move" and the hand-overs.
#include <string>
#include <vector>

#include "tests/support/fixture.h"

namespace {

using headless::click;
using testing_support::PickoryTest;

// The program is not started here, because most of the tests need only the forms and their menus.
// Those that depend on a running main window call app->start() themselves.
class PopupMenusTest : public PickoryTest {
protected:
    // A right press on the main window's background with the item chosen in the menu.
    void chooseFromProgram(const std::string& item) {
        // The choice is lodged before the press, since the menu opens and is answered inside the
        // mouse event. Lodged afterwards, it would come too late for this menu.
        platform.choose(item);
        form1().userMouseDown(forms::vbRightButton);
    }
    // The item chosen from its menu, opened as a popup by the main window.
    void choose(const std::string& item) {
        // Looks under Program first and falls back to Hidden2, so a test needs to give only the
        // item's name: "ASave" is found in the first menu, "ASave2" in the second. The check below
        // stops a mistyped name before it is lodged as a choice.
        forms::MenuItem& top = headless::findItem(form2().Program, item) != nullptr ? form2().Program : form2().Hidden2;
        ASSERT_NE(headless::findItem(top, item), nullptr) << item;
        platform.choose(item);
        event([&] { form1().popupMenu(top); });
    }
    // The name must exist under Program or Hidden2, because the second search is dereferenced
    // without a test. Items of the Hidden menu are not looked for.
    forms::MenuItem& item(const std::string& name) {
        forms::MenuItem* found = headless::findItem(form2().Program, name);
        return found != nullptr ? *found : *headless::findItem(form2().Hidden2, name);
    }
};

// ---- the tree

struct Row {
    // Name of the menu directly above the item, which is what lets a flat list still pin down the
    // nesting.
    std::string parent;
    std::string name;  // "-" for a separator
    std::string caption;
    bool mark;
};

// Walks depth first, each item followed at once by everything below it: "Encrypt", then its "Low"
// and "High", then the separator after "Encrypt". The menu passed in gets no row of its own and
// appears only as the parent. Separators are reduced to "-", so their own names are not compared.
std::vector<Row> tree(forms::MenuItem& menu) {
    std::vector<Row> rows;
    for (forms::MenuItem* item : menu.items()) {
        const bool separator = item->isSeparator();
        rows.push_back(
            {menu.name(), separator ? "-" : item->name(), separator ? "-" : item->caption(), item->checked()});
        const std::vector<Row> below = tree(*item);
        rows.insert(rows.end(), below.begin(), below.end());
    }
    return rows;
}

TEST_F(PopupMenusTest, TheMenuTreeItemByItem) {
    // The rows stand in the order tree() yields them, so a moved item fails as surely as a renamed
    // one. The marks set at the start are High, EasyMove, AGather, ASave and ASave2; AGather2 has
    // none, although it shows the same box as AGather.
    const std::vector<Row> expected = {
        {"Program", "Menu", "Program", false},
        {"Menu", "Encrypt", "&Encryption", false},
        {"Encrypt", "Low", "&128-bit", false},
        {"Encrypt", "High", "&256-bit", true},
        {"Menu", "-", "-", false},
        {"Menu", "EasyMove", "&Easy Move", true},
        {"Menu", "HideMe", "&Hide Me", false},
        {"Menu", "Refresh", "&Refresh", false},
        {"Menu", "Roll", "Roll Up/Down", false},
        {"Menu", "-", "-", false},
        {"Menu", "About", "&About", false},
        {"Program", "Orientation", "&Orientation", false},
        {"Orientation", "Top", "Align to Top", false},
        {"Orientation", "Bottom", "Align to Bottom", false},
        {"Orientation", "-", "-", false},
        {"Orientation", "Left", "Align to Left", false},
        {"Orientation", "Right", "Align to Right", false},
        {"Orientation", "-", "-", false},
        {"Orientation", "Center", "Align to Center", false},
        {"Program", "Intro", "Introduction Sound", false},
        {"Program", "-", "-", false},
        {"Program", "Generate", "Generate Numbers", false},
        {"Program", "GenerateX2", "Generate xx Numbers", false},
        {"Program", "CopyNum", "Copy Numbers to Clipboard", false},
        {"Program", "SaveNum", "Save Current Numbers", false},
        {"Program", "-", "-", false},
        {"Program", "AGather", "Auto-Gather Numbers", true},
        {"Program", "ASave", "Auto-Save Numbers", true},
        {"Program", "ScrollLN", "Auto-Scroll Lucky Number", false},
        {"Program", "ScrollCI", "Auto-Scroll Counting Integers", false},
        {"Program", "-", "-", false},
        {"Program", "Kelv", "Kelv Technology", false},
        {"Program", "Options", "Advanced Preferences", false},
        {"Program", "Bigger", "More Options >>", false},
        {"Program", "-", "-", false},
        {"Program", "Website", "Corvane On the Web", false},
        {"Program", "-", "-", false},
        {"Program", "Exit", "E&xit", false},
        {"Hidden2", "Generate2", "Generate Numbers", false},
        {"Hidden2", "GenerateX", "Generate xx Numbers", false},
        {"Hidden2", "AGather2", "Auto-Gather Numbers", false},
        {"Hidden2", "ASave2", "Auto-Save Numbers", true},
        {"Hidden", "ShowMe", "&Show", false},
        {"Hidden", "End", "E&xit", false},
    };
    std::vector<Row> actual;
    // The three top menus must be taken in the order used by the expected rows: Program, Hidden2,
    // Hidden.
    for (forms::MenuItem* top : {&form2().Program, &form2().Hidden2, &form2().Hidden}) {
        const std::vector<Row> rows = tree(*top);
        actual.insert(actual.end(), rows.begin(), rows.end());
    }
    // Has to stop the test when it fails, because the loop below indexes both lists by the same k.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("row " + std::to_string(k) + ": " + expected[k].name);
        EXPECT_EQ(actual[k].parent, expected[k].parent);
        EXPECT_EQ(actual[k].name, expected[k].name);
        EXPECT_EQ(actual[k].caption, expected[k].caption);
        EXPECT_EQ(actual[k].mark, expected[k].mark);
    }
}

TEST_F(PopupMenusTest, TopMenusAreInvisibleAndEveryItemIsEnabled) {
    const std::pair<forms::MenuItem*, const char*> tops[] = {
        {&form2().Program, "&Program"}, {&form2().Hidden2, "&Hidden2"}, {&form2().Hidden, "&Hidden"}};
    for (const auto& [menu, caption] : tops) {
        // They serve only as sources for popups. An invisible top menu stays off the window's menu
        // bar and can still be opened as a popup.
        EXPECT_FALSE(menu->visible()) << menu->name();
        EXPECT_EQ(menu->caption(), caption);
        EXPECT_EQ(menu->parentMenu(), nullptr);
    }
    // Menu items are among the form's controls, so one pass with a filter by kind reaches nested
    // items without a walk through the tree.
    for (forms::Control* c : form2().controls()) {
        if (c->kind() == forms::Kind::Menu) {
            EXPECT_TRUE(c->enabled()) << c->name();
        }
    }
}

// Two marks start out of step with the main window, until their control or a command is used.
TEST_F(PopupMenusTest, TwoMarksStartOutOfStep) {
    // Check1 is on while AGather2 has no mark, and Option3, the 128-bit choice, is selected while
    // the mark is on High, the 256-bit item. Aligning the start values would break this test and
    // the tree above.
    EXPECT_TRUE(form1().Check1.checked());
    EXPECT_FALSE(form2().AGather2.checked());
    EXPECT_TRUE(form1().Option3.value());
    EXPECT_TRUE(form2().High.checked());
    EXPECT_FALSE(form2().Low.checked());
}

// ---- box toggles

struct ToggleCase {
    const char* item;
    // A function and not a reference, because the cases are built before any test has made a form.
    // Each test calls it with its own main window; the lambdas capture nothing, so they convert to
    // plain function pointers.
    forms::SSCheck& (*box)(pickory::Form1&);
    forms::Timer* (*timer)(pickory::Form1&);         // switched by the toggle, or none
    std::vector<const char*> marks;                   // every mark that shows the box
    // Whether the main window, hidden before the choice, is visible after it. Only Kelv leaves it
    // hidden.
    bool showsMain;
};
// Rows print as what they are about in test listings.
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.item; }

class ToggleTest : public PopupMenusTest, public ::testing::WithParamInterface<ToggleCase> {};

// Round one expects the opposite of the starting value, round two the starting value again. For
// AGather the box starts on: the first choice clears the box and both marks, the second sets all
// three, so AGather2 ends in step with the box although it did not start so.
TEST_P(ToggleTest, TwiceReturnsBoxTimerAndMarks) {
    const ToggleCase& c = GetParam();
    forms::SSCheck& box = c.box(form1());
    const bool start = box.checked();

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Brings back the hidden window and the raised border before each round. Otherwise the
        // second round could pass on what the first one left behind.
        event([&] {
            form1().hide();
            form1().Image1.setBorderStyle(1);
        });
        choose(c.item);
        const bool expected = round == 1 ? !start : start;
        EXPECT_EQ(box.checked(), expected);
        if (c.timer != nullptr) {
            EXPECT_EQ(c.timer(form1())->enabled(), expected);
        }
        for (const char* mark : c.marks) EXPECT_EQ(item(mark).checked(), expected) << mark;
        EXPECT_EQ(form1().Image1.borderStyle(), 0);
        EXPECT_EQ(form1().visible(), c.showsMain);
    }
}

// Items that share a box have a row each, with the same marks, so a choice in either menu must
// update both. The last argument names the tests after the items; GoogleTest requires such names
// to be unique and made of letters, digits and the like.
INSTANTIATE_TEST_SUITE_P(
    Items, ToggleTest,
    ::testing::Values(
        ToggleCase{"AGather", [](pickory::Form1& f) -> forms::SSCheck& { return f.Check1; }, nullptr,
                   {"AGather", "AGather2"}, true},
        ToggleCase{"AGather2", [](pickory::Form1& f) -> forms::SSCheck& { return f.Check1; }, nullptr,
                   {"AGather", "AGather2"}, true},
        ToggleCase{"ASave", [](pickory::Form1& f) -> forms::SSCheck& { return f.Check5; }, nullptr,
                   {"ASave", "ASave2"}, true},
        ToggleCase{"ASave2", [](pickory::Form1& f) -> forms::SSCheck& { return f.Check5; }, nullptr,
                   {"ASave", "ASave2"}, true},
        ToggleCase{"ScrollLN", [](pickory::Form1& f) -> forms::SSCheck& { return f.Check2; },
                   [](pickory::Form1& f) { return &f.Timer3; }, {"ScrollLN"}, true},
        ToggleCase{"ScrollCI", [](pickory::Form1& f) -> forms::SSCheck& { return f.Check3; },
                   [](pickory::Form1& f) { return &f.Timer4; }, {"ScrollCI"}, true},
        ToggleCase{"Kelv", [](pickory::Form1& f) -> forms::SSCheck& { return f.Check4; }, nullptr, {"Kelv"},
                   false}),
    [](const ::testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.item); });

TEST_F(PopupMenusTest, ChosenFromTheOpenMenu) {
    app->start();
    // Takes the way a user does, with a right press on the started main window, where the cases
    // above open the popup directly.
    chooseFromProgram("AGather");
    EXPECT_FALSE(form1().Check1.checked());
    EXPECT_FALSE(form2().AGather.checked());
    EXPECT_FALSE(form2().AGather2.checked());
}

// The decision looks at the box, never at the mark.
TEST_F(PopupMenusTest, ToggleDecidesByTheBox) {
    // Mark on, box off. A toggle that trusted the mark would switch off and leave the timer idle;
    // going by the box, it switches the box, the timer and the mark on.
    event([&] { form2().ScrollLN.setChecked(true); });
    choose("ScrollLN");
    EXPECT_TRUE(form1().Check2.checked());
    EXPECT_TRUE(form1().Timer3.enabled());
    EXPECT_TRUE(form2().ScrollLN.checked());
}

// ---- encryption

struct EncryptCase {
    const char* why;
    bool startWith256;
    const char* item;
    bool expect256;
};
// Rows print as what they are about in test listings.
void PrintTo(const EncryptCase& c, std::ostream* os) { *os << c.why; }

class EncryptTest : public PopupMenusTest, public ::testing::WithParamInterface<EncryptCase> {};

TEST_P(EncryptTest, ChoiceSelectsTheOptionAndMarksOneItem) {
    const EncryptCase& c = GetParam();
    // Selects 256-bit on the main window itself, so the menu command under test is the only one
    // that runs.
    if (c.startWith256) event([&] { form1().Option4.setValue(true); });
    choose(c.item);
    EXPECT_EQ(form1().Option4.value(), c.expect256);
    EXPECT_EQ(form1().Option3.value(), !c.expect256);
    EXPECT_EQ(form2().High.checked(), c.expect256);
    EXPECT_EQ(form2().Low.checked(), !c.expect256);
}

// The first case is less idle than it looks: 128-bit is already selected, but the mark starts on
// High, so choosing Low must move the mark while the option stays. The third case checks that
// choosing the selected size again does not switch it off.
INSTANTIATE_TEST_SUITE_P(Choices, EncryptTest,
                         ::testing::Values(EncryptCase{"128 from the start", false, "Low", false},
                                           EncryptCase{"256 from the start", false, "High", true},
                                           EncryptCase{"256 when already selected", true, "High", true},
                                           EncryptCase{"back to 128", true, "Low", false}));

// ---- Easy Move

TEST_F(PopupMenusTest, EasyMoveSwitchesTheBodyDragOnly) {
    app->start();
    // The count is taken after the start, because starting may raise windows too. Only a rise
    // caused by the menu choice would change it.
    const std::size_t raised = platform.raised.size();
    event([&] { form1().Image1.setBorderStyle(1); });
    chooseFromProgram("EasyMove");
    EXPECT_FALSE(form2().EasyMove.checked());
    EXPECT_EQ(form1().Image1.borderStyle(), 0);
    EXPECT_EQ(platform.raised.size(), raised) << "the main window does not come forward";

    // Clears earlier drags, so the empty list after the left press speaks for that press alone.
    // The item starts marked, the first choice switches it off and the second one on again.
    platform.drags.clear();
    form1().userMouseDown(forms::vbLeftButton);
    EXPECT_TRUE(platform.drags.empty());
    form1().Label1.userMouseDown(forms::vbLeftButton);
    EXPECT_EQ(platform.drags, std::vector<std::string>{"Form1"}) << "the title panel still drags";

    chooseFromProgram("EasyMove");
    EXPECT_TRUE(form2().EasyMove.checked());
    platform.drags.clear();
    form1().userMouseDown(forms::vbLeftButton);
    EXPECT_EQ(platform.drags, std::vector<std::string>{"Form1"});
}

// ---- the hand-overs to the main window

TEST_F(PopupMenusTest, GenerateItemsRunTheGenerateButton) {
    app->start();
    // Fixes every random draw at 0, which makes the generated set the same each time and lets the
    // test compare the whole text.
    drawAlways(0.0f);
    for (const char* item : {"Generate", "Generate2"}) {
        SCOPED_TRACE(item);
        // Wipes the numbers and the mark before each item, so the second item cannot pass on the
        // result of the first.
        event([&] {
            form1().Label2.setCaption("");
            form1().Frame1.setMark(0);
        });
        choose(item);
        EXPECT_EQ(numbers(), "1 - 6 - 2 - 17 - 13 - 14 - 2");
        EXPECT_EQ(form1().Frame1.mark(), 3);
    }
}

TEST_F(PopupMenusTest, CopyNumbersPutsTheSetOnTheClipboard) {
    app->start();
    drawAlways(0.0f);
    // A set must exist before it can be copied, so the generate button is used first. The
    // clipboard list must then hold that one text and no further entry.
    click(form1().Command1);
    chooseFromProgram("CopyNum");
    EXPECT_EQ(platform.clipboard, std::vector<std::string>{"1 - 6 - 2 - 17 - 13 - 14 - 2"});
}

TEST_F(PopupMenusTest, ExitRunsTheExitPrompt) {
    app->start();
    // The answer is lodged before the choice, because the question is asked and answered inside
    // the same mouse event.
    platform.answerBox(forms::vbNo);
    chooseFromProgram("Exit");
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Are You Sure You Want to Exit?");
    EXPECT_FALSE(platform.ended);
    EXPECT_TRUE(form1().visible());
}

}  // namespace
