/*
 * Builds the parts both sides share, a temporary folder plus a program and its window, and the
 * whole headless side. The base constructor makes the folder; the derived one calls build() once
 * its own platform member exists. A step of the user's part is handed to the platform before the
 * modal call it answers, and a counter goes up with it, so that unmetSteps() can compare what was
 * scripted with what the platform recorded. Teardown runs in reverse: window, program, platform,
 * folder.
 */
#include "tests/contract/sides.h"

#include <cstdlib>

#include "common/headless/headless.h"

namespace contract {

Window::Window(forms::Program& app) : Form(app, {.name = "Window", .caption = "Contract", .width = 4680, .height = 4500}) {
    Timer1.Tick = [this] { ++ticks; };
    for (forms::MenuItem* item : {&mnuFirst, &mnuOff, &mnuHidden, &mnuLine, &mnuMore, &mnuInner, &mnuShut,
                                  &mnuBehind, &mnuLast}) {
        // The pointer is captured by value because the loop variable is gone by the time a click
        // arrives.
        item->Click = [this, item] { log.push_back(item->name()); };
    }
}

Side::Side(Kind kind) : kind_(kind) {
    // mkdtemp writes the final name over the X's, so the pattern must be a writable array and not
    // a literal.
    char pattern[] = "/tmp/pickory-contract-XXXXXX";
    folder_ = mkdtemp(pattern);
}

Side::~Side() {
    std::error_code ec;
    // With the error code a failed removal is ignored instead of thrown out of the destructor.
    std::filesystem::remove_all(folder_, ec);
}

void Side::build(forms::Platform& platform) {
    program_ = std::make_unique<forms::Program>(platform, folder_.string());
    window_ = std::make_unique<Window>(*program_);
}

void Side::tearDown() {
    // The window was built on a reference to the program, so it goes first.
    window_.reset();
    program_.reset();
}

const char* kindName(Kind kind) { return kind == Kind::Headless ? "Headless" : "Qt"; }

namespace {

class HeadlessSide : public Side {
public:
    HeadlessSide() : Side(Kind::Headless) { build(platform_); }
    // platform_ is destroyed before the base class's members are, so the program and window that
    // use it must go here and not in ~Side().
    ~HeadlessSide() override { tearDown(); }

    forms::Platform& platform() override { return platform_; }
    void wait(int ms) override { platform_.advance(ms); }

    void boxKey(Key key, int holdMs) override {
        platform_.answerBoxByKey(key == Key::Enter ? forms::vbKeyReturn : forms::vbKeyEscape, hold(holdMs));
        ++steps_;
    }
    void boxButton(int answer) override {
        platform_.answerBox(answer);
        ++steps_;
    }
    void input(const std::string& typed, Key key) override {
        // Escape is scripted as an empty answer, whatever was typed.
        platform_.answerInput(key == Key::Enter ? typed : std::string());
        ++inputs_;
    }
    void menuChoice(forms::MenuItem* item, int holdMs) override {
        std::function<void()> whileOpen;
        if (holdMs > 0) whileOpen = [this, holdMs] { platform_.advance(holdMs); };
        if (item != nullptr) platform_.choose(item->name(), whileOpen);
        else platform_.dismissMenu(whileOpen);
        ++menus_;
    }
    std::vector<std::pair<std::string, std::string>> shownBoxes() override {
        std::vector<std::pair<std::string, std::string>> out;
        for (const headless::BoxCall& b : platform_.boxes) out.emplace_back(b.text, b.title);
        return out;
    }
    std::string unmetSteps() override {
        std::string out;
        if (platform_.boxes.size() != static_cast<std::size_t>(steps_)) out += "boxes scripted and shown differ; ";
        if (platform_.inputPrompts.size() != static_cast<std::size_t>(inputs_)) out += "input boxes differ; ";
        if (platform_.popups.size() != static_cast<std::size_t>(menus_)) out += "menus differ; ";
        return out;
    }

    std::string clipboardText() override { return platform_.clipboard.empty() ? "" : platform_.clipboard.back(); }
    std::optional<std::vector<std::string>> startedArguments(const std::filesystem::path& output) override {
        if (platform_.programs.empty()) return std::nullopt;
        const std::vector<std::string>& call = platform_.programs.back();
        // The call must name this output file right after its first entry: {"p", "/tmp/out", "a",
        // "b"} gives {"a", "b"} for /tmp/out and nothing for another path.
        if (call.size() < 2 || call[1] != output.string()) return std::nullopt;
        return std::vector<std::string>(call.begin() + 2, call.end());
    }
    bool heardOver(int ms) override {
        wait(ms);
        // The record knows no lengths: only a loop is still heard once its first round is over.
        return !platform_.soundService.looping.empty();
    }

    headless::HeadlessPlatform platform_;

private:
    std::function<void(const headless::BoxCall&)> hold(int ms) {
        if (ms <= 0) return {};
        return [this, ms](const headless::BoxCall&) { platform_.advance(ms); };
    }
    int steps_ = 0, inputs_ = 0, menus_ = 0;
};

}  // namespace

std::unique_ptr<Side> makeHeadlessSide() { return std::make_unique<HeadlessSide>(); }

}  // namespace contract
