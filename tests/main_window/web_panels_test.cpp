// The controls that lead out of the main window: the web panel and the hint panel with the
// address they open, "Advanced Preferences" and "View Virtual Listing of Numbers".
#include <string>
#include <vector>

#include "common/WebSite.h"
#include "tests/support/fixture.h"

namespace {

using headless::click;
using headless::hover;
using headless::press;
using headless::release;
using testing_support::PickoryTest;

// Colours are written blue, green, red from the high byte down, so FF in the third byte is pure
// blue and C0 in the lowest is a dark red.
constexpr forms::Color kBlue = 0x00FF0000;
constexpr forms::Color kDarkRed = 0x000000C0;

class WebPanelsTest : public PickoryTest {
protected:
    // The program is started for each test and the sound record emptied after it, so the hover
    // tests can compare the whole list of names.
    void SetUp() override {
        PickoryTest::SetUp();
        app->start();
        platform.soundService.clear();
    }
};

// ---- the web panel

TEST_F(WebPanelsTest, LeftOrMiddlePressDarkensTheTextAndTheReleaseOpensTheSite) {
    for (const int button : {forms::vbLeftButton, forms::vbMiddleButton}) {
        SCOPED_TRACE(button);
        // Cleared on each pass, so the list compared below must hold exactly one address per press
        // and release.
        platform.urls.clear();
        event([&] { form1().Image1.setBorderStyle(1); });
        press(form1().Label21, button);
        EXPECT_EQ(form1().Label21.foreColor(), kDarkRed);
        EXPECT_EQ(form1().Image1.borderStyle(), 0);
        EXPECT_TRUE(platform.popups.empty());
        EXPECT_TRUE(platform.drags.empty()) << "the web panel never drags";
        release(form1().Label21, button);  // the release over the panel is its click too
        EXPECT_EQ(form1().Label21.foreColor(), kBlue);
        EXPECT_EQ(platform.urls, std::vector<std::string>{pickory::WebAddress()});
    }
}

TEST_F(WebPanelsTest, RightPressOpensTheMenuWithTheWebSiteCommand) {
    // A right press takes the menu path, with the web site command as the default item, and leaves
    // the text colour as it was.
    press(form1().Label21, forms::vbRightButton);
    ASSERT_EQ(platform.popups.size(), 1u);
    EXPECT_EQ(platform.popups[0].menu, "Program");
    EXPECT_FALSE(platform.popups[0].at.has_value());
    EXPECT_EQ(platform.popups[0].defaultItem, "Website");
    EXPECT_EQ(form1().Label21.foreColor(), kBlue) << "the colour waits for the release";
}

TEST_F(WebPanelsTest, ClickOnTheWebPanelShowsTheMainWindow) {
    // Both effects of the click are undone beforehand: the window is hidden and the text is dark.
    // The click event is then raised without a press or release, so it alone must show the window
    // and restore the blue.
    event([&] {
        form1().hide();
        form1().Label21.setForeColor(kDarkRed);
    });
    form1().Label21.userClick();
    EXPECT_TRUE(form1().visible());
    EXPECT_EQ(form1().Label21.foreColor(), kBlue);
}

// ---- the hint panel

TEST_F(WebPanelsTest, HintPanelLooksPressedUntilTheReleaseAndOpensNoMenu) {
    // Unlike on the web panel, the right button is handled like the left one here.
    for (const int button : {forms::vbLeftButton, forms::vbRightButton}) {
        SCOPED_TRACE(button);
        event([&] { form1().Image1.setBorderStyle(1); });
        press(form1().Text4, button);
        // Both look properties move together: 1 while the button is held and 2 once it is
        // released.
        EXPECT_EQ(form1().Text4.pressedLook(), 1);
        EXPECT_EQ(form1().Text4.secondLook(), 1);
        EXPECT_EQ(form1().Image1.borderStyle(), 0);
        release(form1().Text4, button);
        EXPECT_EQ(form1().Text4.pressedLook(), 2);
        EXPECT_EQ(form1().Text4.secondLook(), 2);
    }
    // The popups are not cleared inside the loop, so this one check covers both buttons.
    EXPECT_TRUE(platform.popups.empty());
}

TEST_F(WebPanelsTest, HintPanelOpensTheSiteAndKeepsTheHint) {
    // Command1 has to replace the welcome text first. The fatal check below confirms that it did,
    // since otherwise a click that reset the hint to its start text would go unnoticed.
    drawAlways(0.5f);
    click(form1().Command1);
    const std::string hint = form1().Text4.caption();
    ASSERT_NE(hint, "Welcome to Pickory");
    click(form1().Text4);
    EXPECT_EQ(platform.urls, std::vector<std::string>{pickory::WebAddress()});
    EXPECT_EQ(form1().Text4.caption(), hint);
}

TEST_F(WebPanelsTest, HintPanelTooltipIsTheAddressAndItsHelpLine) {
    EXPECT_EQ(form1().Text4.toolTip(), pickory::WebAddress());
    hover(form1().Text4);
    EXPECT_EQ(form1().StatusBar1.panelText(), "Click to Visit Web Site");
}

// ---- the address

TEST(WebAddressTest, TheBuiltAddressIsAWebAddress) { EXPECT_TRUE(pickory::IsWebAddress(pickory::WebAddress())); }

struct AddressCase {
    const char* address;
    // Whether the address must reach the platform; if false, nothing may be opened.
    bool opened;
};
// Rows print as what they are about in test listings.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.address; }

class OpenAddressTest : public WebPanelsTest, public ::testing::WithParamInterface<AddressCase> {};

// A refused address is dropped in silence: no site is opened and no message box appears, so a
// caller gets no sign of it on the screen.
TEST_P(OpenAddressTest, OnlyCleanWebAddressesAreOpened) {
    const AddressCase& c = GetParam();
    event([&] { pickory::OpenWebAddress(form1(), c.address); });
    EXPECT_EQ(platform.urls.size(), c.opened ? 1u : 0u) << c.address;
    EXPECT_TRUE(platform.boxes.empty()) << "nothing is reported";
}

// The accepted rows are http or https in any letter case, then a host, an optional port and at
// most one closing slash. A path, a query, a fragment, a user name, a space or a line break makes
// the address refused. So does a port such as 99999, which is above the highest possible 65535, or
// one with a letter in it.
INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenAddressTest,
    ::testing::Values(AddressCase{"http://www.example.com", true}, AddressCase{"https://example.com/", true},
                      AddressCase{"HTTP://Example.COM", true}, AddressCase{"http://example.com:8080", true},
                      AddressCase{"http://localhost", true},
                      AddressCase{"", false}, AddressCase{"www.example.com", false},
                      AddressCase{"ftp://example.com", false}, AddressCase{"file:///etc/passwd", false},
                      AddressCase{"javascript:alert(1)", false}, AddressCase{"http://", false},
                      AddressCase{"http:///", false}, AddressCase{"http://example.com/path", false},
                      AddressCase{"http://example.com//", false}, AddressCase{"http://example.com?q=1", false},
                      AddressCase{"http://example.com/#top", false}, AddressCase{"http://user@evil.example", false},
                      AddressCase{"http://exa mple.com", false}, AddressCase{"http://example.com;reboot", false},
                      AddressCase{"http://example.com\n", false}, AddressCase{"http://-example.com", false},
                      AddressCase{"http://example..com", false}, AddressCase{"http://example.com:", false},
                      AddressCase{"http://example.com:99999", false}, AddressCase{"http://example.com:80x", false},
                      AddressCase{" http://example.com", false}));

// ---- "Advanced Preferences"

TEST_F(WebPanelsTest, AdvancedPreferencesDisablesTheWindowAndShowsTheDialog) {
    // The window must be in the topmost band to begin with, or the check after the click would
    // prove nothing.
    ASSERT_TRUE(form1().topmost());
    event([&] { form1().Image1.setBorderStyle(1); });
    click(form1().Command8);
    EXPECT_FALSE(form1().topmost());
    // The main window is disabled while the dialog is up, which gives the effect of a modal dialog
    // without blocking the test.
    EXPECT_FALSE(form1().enabled());
    EXPECT_TRUE(form2().visible());
    EXPECT_EQ(form1().Image1.borderStyle(), 0);

    // Generating would fill Label2, which is empty at the start, so the empty caption shows that
    // the click never reached the button.
    click(form1().Command1);
    EXPECT_EQ(form1().Label2.caption(), "") << "the disabled window takes no input";
}

// A right press on this button opens nothing, while hovering over it still writes the help line
// and plays the popup sound.
TEST_F(WebPanelsTest, AdvancedPreferencesPressesOpenNoMenu) {
    press(form1().Command8, forms::vbRightButton);
    EXPECT_TRUE(platform.popups.empty());
    hover(form1().Command8);
    EXPECT_EQ(form1().StatusBar1.panelText(), "Advanced Preferences");
    EXPECT_EQ(platform.soundService.names(), std::vector<std::string>{"popup.wav"});
}

// ---- "View Virtual Listing of Numbers"

TEST_F(WebPanelsTest, ListButtonShowsTheListAndKeepsTheMusicIcon) {
    for (const bool iconOn : {true, false}) {
        SCOPED_TRACE(iconOn ? "music icon on" : "music icon off");
        // The click disables the main window and shows the list, so both are undone before each
        // pass; a click on a disabled window would do nothing.
        event([&] {
            form1().Image2.setPicture(iconOn ? form1().Image5.picture() : form1().Image6.picture());
            form1().setEnabled(true);
            form4().hide();
        });
        click(form1().Command9);
        EXPECT_TRUE(form4().visible());
        EXPECT_FALSE(form1().enabled());
        // Opening the list must leave the icon in either state, so a fixed result of on or off
        // would fail one of the two passes.
        EXPECT_EQ(form1().MusicIconOn(), iconOn);
        // This differs from "Advanced Preferences", which disables the window too but also takes
        // it out of the topmost band.
        EXPECT_TRUE(form1().topmost()) << "the main window stays in the topmost band";
    }
}

TEST_F(WebPanelsTest, ListButtonFirstUseHidesTheMainWindow) {
    // The test depends on the click being what loads form4. If something loaded it earlier, the
    // hiding that belongs to the first load would already be over.
    ASSERT_FALSE(form4().isLoaded());
    click(form1().Command9);
    EXPECT_FALSE(form1().visible()) << "the list's first load hides the main window";
    EXPECT_TRUE(form4().visible());
}

TEST_F(WebPanelsTest, ListButtonPressesAndHover) {
    press(form1().Command9, forms::vbRightButton);
    EXPECT_TRUE(platform.popups.empty());
    hover(form1().Command9);
    EXPECT_EQ(form1().StatusBar1.panelText(), "Shows All Saved Numbers");
    EXPECT_EQ(platform.soundService.names(), std::vector<std::string>{"popup.wav"});
    // Music is empty here, so the hover sound also switches the music icon to off.
    EXPECT_TRUE(form1().MusicIconOff());
}

}  // namespace
