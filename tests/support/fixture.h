// A program on the headless platform, in a fresh temporary program folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/headless/headless.h"
#include "app/pickory.h"
#include "tests/support/wave_files.h"
#include "main_window/form1.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "menus/form5.h"
#include "startup/corvlogo.h"
#include "startup/first.h"
#include "startup/frmsplash.h"

namespace testing_support {

// A row's text as a test name: its letters and digits, each word capitalised ("every draw 0"
// gives "EveryDraw0").
inline std::string identifier(const std::string& text) {
    std::string out;
    bool up = true;
    for (char ch : text) {
        const bool word = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
        if (!word) {
            up = true;
            continue;
        }
        out += up && ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
        up = false;
    }
    return out;
}

// The four header lines a new results file begins with, each ended by CR LF.
inline const std::string kResultsHeader =
    " Below Are The Requested And Saved Numbers\r\n\r\n===========================================\r\n\r\n";

// Draws from a script; after the script, every draw is `rest`. Counts the draws taken.
class ScriptedRandom : public forms::RandomSource {
public:
    explicit ScriptedRandom(float rest = 0.0f, std::deque<float> script = {}) : rest_(rest), script_(std::move(script)) {}
    float next() override {
        ++*taken;
        if (script_.empty()) return rest_;
        const float v = script_.front();
        script_.pop_front();
        return v;
    }
    std::shared_ptr<int> taken = std::make_shared<int>(0);

private:
    float rest_;
    std::deque<float> script_;
};

class PickoryTest : public ::testing::Test {
protected:
    // The wave files the windows play, real and short; present unless a test removes one.
    static constexpr const char* kWaves[] = {"theme.wav", "popup.wav", "click.wav", "big.wav",
                                             "small.wav", "background.wav", "bye.wav", "idle.wav"};

    void SetUp() override {
        char pattern[] = "/tmp/pickory-test-XXXXXX";
        folder = mkdtemp(pattern);
        for (const char* wave : kWaves) writeWave(folder / wave);
        // app->start() opens the main window at once, as the tests of the main window and its
        // menus want it; the tests of the start-up screens choose the logo window.
        app = newProgram(platform, folder);
    }

    void TearDown() override {
        // A scripted choice that no user could make tests a path that does not exist.
        EXPECT_TRUE(platform.refusedChoices.empty()) << "refused menu choice: " << platform.refusedChoices.front();
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    pickory::Form1& form1() { return app->form1(); }
    pickory::Form2& form2() { return app->form2(); }
    pickory::Form4& form4() { return app->form4(); }
    pickory::Form5& form5() { return app->form5(); }
    pickory::CorvLogo& corvLogo() { return app->corvLogo(); }
    pickory::frmSplash& splash() { return app->splash(); }
    pickory::First& first() { return app->first(); }

    virtual pickory::Pickory::StartAt startAt() const { return pickory::Pickory::StartAt::MainWindow; }
    // A program on `p` in `where`, starting where this fixture's tests start.
    std::unique_ptr<pickory::Pickory> newProgram(forms::Platform& p, const std::filesystem::path& where) const {
        return std::make_unique<pickory::Pickory>(p, where.string(), startAt());
    }

    // Every draw of the random source is `value` from now on; returns the count of draws taken.
    std::shared_ptr<int> drawAlways(float value, std::deque<float> script = {}) {
        auto source = std::make_unique<ScriptedRandom>(value, std::move(script));
        auto taken = source->taken;
        app->setRandom(std::move(source));
        return taken;
    }

    // Runs code as one event, as the platform would (a run-time error is reported, the end unwinds).
    void event(const std::function<void()>& code) { app->dispatch(code); }

    std::string path(const std::string& name) const { return (folder / name).string(); }
    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::string readFile(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder / name); }

    // The seven number boxes, left to right, joined by " - ".
    std::string numbers() {
        auto& f = form1();
        return f.Label2.caption() + " - " + f.Label4.caption() + " - " + f.Label8.caption() + " - " +
               f.Label9.caption() + " - " + f.Label5.caption() + " - " + f.Label6.caption() + " - " +
               f.Label10.caption();
    }

    std::filesystem::path folder;
    headless::HeadlessPlatform platform;
    std::unique_ptr<pickory::Pickory> app;
};

}  // namespace testing_support
