// The shared modules: the sound requests of PLYWAV32, the stacking of OnTop1 and the drag of Drag1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Drag1.h"
#include "common/OnTop1.h"
#include "common/PLYWAV32.h"
#include "common/forms/forms.h"
#include "common/headless/headless.h"
#include "tests/support/wave_files.h"

namespace {

using namespace forms;
using namespace pickory;

// Label2 sits in Frame1 and is what the drag test presses; ticks counts the Timer1 ticks that get
// through while the window is being dragged.
class Window : public Form {
public:
    explicit Window(Program& app) : Form(app, {.name = "Window", .caption = "Window", .width = 4680, .height = 4500}) {
        // The members below are constructed before this body runs, so Timer1 already exists when
        // it is given its handler.
        Timer1.Tick = [this] { ++ticks; };
    }
    SSFrame Frame1{*this, {.name = "Frame1", .left = 75, .top = 330, .width = 4560, .height = 1005}};
    Label Label2{*this, {.name = "Label2", .left = 225, .top = 405, .width = 495, .height = 405, .container = &Frame1}};
    Timer Timer1{*this, {.name = "Timer1", .enabled = true, .interval = 50}};
    int ticks = 0;
};

class ModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/pickory-modules-XXXXXX";
        folder = mkdtemp(pattern);
        // nothing.wav is not in this list: the tests use that name for a file that does not exist,
        // and adding it here would break them.
        for (const char* wave : {"click.wav", "popup.wav", "background.wav", "idle.wav"}) {
            testing_support::writeWave(folder / wave);
        }
        app = std::make_unique<Program>(platform, folder.string());
        window = std::make_unique<Window>(*app);
    }
    void TearDown() override {
        // The window goes before the program it was built on, and the folder last. With the
        // error_code overload a failed removal does not throw out of the teardown.
        window.reset();
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::string wave(const std::string& name) const { return (folder / name).string(); }
    void event(const std::function<void()>& code) { app->dispatch(code); }
    headless::RecordingSound& sound() { return platform.soundService; }

    std::filesystem::path folder;
    headless::HeadlessPlatform platform;
    std::unique_ptr<Program> app;
    std::unique_ptr<Window> window;
};

// ---- PLYWAV32

TEST_F(ModulesTest, EachRequestUsesItsFlags) {
    // With SND_ASYNC as 1, SND_NODEFAULT as 2 and SND_LOOP as 8, playing once sends 1 + 2 = 3 and
    // looping sends 1 + 8 = 9.
    PlayWave(*app, wave("click.wav"));
    LoopWave(*app, wave("background.wav"));
    StopWave(*app);
    ASSERT_EQ(sound().calls.size(), 3u);
    EXPECT_EQ(sound().calls[0].path, wave("click.wav"));
    EXPECT_EQ(sound().calls[0].flags, 3u) << "SND_ASYNC | SND_NODEFAULT";
    EXPECT_EQ(sound().calls[1].path, wave("background.wav"));
    EXPECT_EQ(sound().calls[1].flags, 9u) << "SND_ASYNC | SND_LOOP";
    EXPECT_EQ(sound().calls[2].path, app->path()) << "StopWave is PlayWave of the program folder";
    EXPECT_EQ(sound().calls[2].flags, 3u);
    for (const auto& c : sound().calls) EXPECT_FALSE(c.toEnd);
}

TEST_F(ModulesTest, MissingFileIsSilentOnceButLoopsTheDefaultSound) {
    PlayWave(*app, wave("nothing.wav"));
    LoopWave(*app, wave("nothing.wav"));
    ASSERT_EQ(sound().calls.size(), 2u);
    EXPECT_FALSE(sound().calls[0].defaultSound) << "PlayWave never plays the default sound";
    EXPECT_TRUE(sound().calls[1].defaultSound) << "LoopWave has no SND_NODEFAULT";
    EXPECT_EQ(sound().looping, "");
}

TEST_F(ModulesTest, EveryRequestEndsTheSoundBefore) {
    struct Case {
        const char* what;
        std::function<void()> next;
        // The path expected in looping after the request, empty when no loop may be left.
        std::string loopingAfter;
    };
    const Case cases[] = {
        {"a file played once", [&] { PlayWave(*app, wave("click.wav")); }, ""},
        {"a missing file played once", [&] { PlayWave(*app, wave("nothing.wav")); }, ""},
        {"StopWave", [&] { StopWave(*app); }, ""},
        {"the empty path", [&] { PlayWave(*app, ""); }, ""},
        {"another loop", [&] { LoopWave(*app, wave("idle.wav")); }, wave("idle.wav")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopWave(*app, wave("background.wav"));
        // Without this check the cases that expect an empty path would pass even if the background
        // loop had never started.
        ASSERT_EQ(sound().looping, wave("background.wav"));
        c.next();
        EXPECT_EQ(sound().looping, c.loopingAfter);
    }
}

TEST_F(ModulesTest, StopWaveWithNothingPlayingDoesNothingAudible) {
    StopWave(*app);
    PlayWave(*app, "");
    ASSERT_EQ(sound().calls.size(), 2u);
    for (const auto& c : sound().calls) EXPECT_FALSE(c.defaultSound);
    EXPECT_EQ(sound().looping, "");
    // SND_NODEFAULT is absent here, as in LoopWave, yet the result differs from a missing file: a
    // folder path fails without falling back to the default sound.
    EXPECT_FALSE(sndPlaySoundA(*app, app->path(), SND_ASYNC)) << "a folder plays nothing, not even the default";
    EXPECT_FALSE(sound().calls.back().defaultSound);
}

// ---- OnTop1

TEST_F(ModulesTest, StackingKeepsPlaceSizeAndVisibility) {
    struct Place {
        Twips left, top, width, height;
    };
    // The positions off the screen are not multiples of 15, the twips in a pixel at 96 dots per
    // inch. -2000 is 133.3 pixels to the left, so stacking that passed the place through whole
    // pixels would bring it back as -1995 and fail.
    const Place places[] = {
        {5340, 3510, 4680, 4500},    // on the screen
        {-2000, -700, 4680, 4500},   // partly off to the top left
        {14000, 10000, 6825, 315},   // partly off to the bottom right
    };
    for (const Place& at : places) {
        // The same window goes through the six combinations, and each round ends with SetNotOnTop,
        // so the next one starts from a window that is not topmost.
        for (bool visible : {false, true}) {
            SCOPED_TRACE(::testing::Message() << at.left << ", " << at.top << (visible ? " shown" : " hidden"));
            Window& w = *window;
            event([&] {
                w.move(at.left, at.top, at.width, at.height);
                if (visible) w.show(); else w.hide();
            });
            event([&] { SetOnTop(w); });
            EXPECT_TRUE(w.topmost());
            EXPECT_EQ(w.visible(), visible) << "stacking neither shows nor hides";
            EXPECT_EQ(w.left(), at.left);
            EXPECT_EQ(w.top(), at.top);
            EXPECT_EQ(w.width(), at.width);
            EXPECT_EQ(w.height(), at.height);
            event([&] { SetNotOnTop(w); });
            EXPECT_FALSE(w.topmost());
            EXPECT_EQ(w.visible(), visible);
            EXPECT_EQ(w.left(), at.left);
            EXPECT_EQ(w.top(), at.top);
            EXPECT_EQ(w.width(), at.width);
            EXPECT_EQ(w.height(), at.height);
        }
    }
}

TEST_F(ModulesTest, HiddenTopmostWindowShowsTopmost) {
    Window& w = *window;
    // Nothing has loaded or shown the window yet: SetOnTop itself loads it, and the topmost state
    // has to survive until the later show.
    event([&] { SetOnTop(w); });
    EXPECT_TRUE(w.isLoaded()) << "the handle is a use of the window";
    EXPECT_FALSE(w.visible());
    event([&] { w.show(); });
    EXPECT_TRUE(w.visible());
    EXPECT_TRUE(w.topmost());
}

// ---- Drag1

TEST_F(ModulesTest, DragWindowYieldsReleasesTheCaptureThenDragsTheWholeWindow) {
    Window& w = *window;
    std::vector<std::string> log;
    w.Label2.MouseDown = [&](int, int, float, float) {
        log.push_back("press");
        DragWindow(w);
        log.push_back("drag returned");
    };
    platform.onYield = [&] {
        // The release count is 0 here and 1 in the drag, which pins the order: yield first, then
        // release the capture, then drag.
        log.push_back("yield with " + std::to_string(platform.releases) + " release");
        platform.advance(50);  // a tick that waited in the queue
    };
    platform.onDrag = [&](Form& dragged) {
        log.push_back("dragging " + dragged.name() + " after " + std::to_string(platform.yields) + " yield, " +
                      std::to_string(platform.releases) + " release");
        platform.advance(200);  // the button is held: the timers go on
        dragged.move(100, 200);
    };
    event([&] { w.show(); });
    headless::press(w.Label2);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "yield with 0 release", "dragging Window after 1 yield, 1 release",
                                             "drag returned"}));
    EXPECT_EQ(platform.yields, 1);
    EXPECT_EQ(platform.releases, 1);
    EXPECT_EQ(platform.drags, std::vector<std::string>{"Window"});
    // The clock moves 50 during the yield and 200 during the drag; at an interval of 50 that is 1
    // + 4 = 5 ticks.
    EXPECT_EQ(w.ticks, 5);
    EXPECT_EQ(w.left(), 100);
    EXPECT_EQ(w.Label2.left(), 225) << "the control stays where it is in the window";
}

}  // namespace
