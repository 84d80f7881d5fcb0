// The two platforms under the same rows. A Side holds a platform, a program of one window on it
// and a temporary program folder, and plays the user's part: waiting, answering boxes, choosing
// from menus. The headless side answers from its script; the Qt side finds the open box or menu
// and presses its keys and buttons with real Qt events.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/forms/forms.h"

namespace contract {

enum class Key { Enter, Escape };
enum class Kind { Headless, Qt };

// The window the rows drive: a timer and a popup menu with an item of every kind.
class Window : public forms::Form {
public:
    explicit Window(forms::Program& app);

    forms::Timer Timer1{*this, {.name = "Timer1", .enabled = false, .interval = 50}};
    forms::MenuItem mnuPopup{*this, {.name = "mnuPopup", .caption = "&Popup", .visible = false}};
    forms::MenuItem mnuFirst{*this, {.name = "mnuFirst", .caption = "&First", .container = &mnuPopup}};
    forms::MenuItem mnuOff{*this, {.name = "mnuOff", .caption = "&Off", .container = &mnuPopup, .enabled = false}};
    forms::MenuItem mnuHidden{*this, {.name = "mnuHidden", .caption = "&Hidden", .container = &mnuPopup, .visible = false}};
    forms::MenuItem mnuLine{*this, {.name = "mnuLine", .caption = "-", .container = &mnuPopup}};
    forms::MenuItem mnuMore{*this, {.name = "mnuMore", .caption = "&More", .container = &mnuPopup}};
    forms::MenuItem mnuInner{*this, {.name = "mnuInner", .caption = "&Inner", .container = &mnuMore}};
    forms::MenuItem mnuShut{*this, {.name = "mnuShut", .caption = "&Shut", .container = &mnuPopup, .enabled = false}};
    forms::MenuItem mnuBehind{*this, {.name = "mnuBehind", .caption = "&Behind", .container = &mnuShut}};
    forms::MenuItem mnuLast{*this, {.name = "mnuLast", .caption = "&Last", .container = &mnuPopup}};

    int ticks = 0;
    std::vector<std::string> log;  // what ran, in order: the items' names, "returned" after a popup
};

class Side {
public:
    virtual ~Side();

    Kind kind() const { return kind_; }
    forms::Program& program() { return *program_; }
    Window& window() { return *window_; }
    const std::filesystem::path& folder() const { return folder_; }
    // Runs code as one event of the program, as the platform runs a handler.
    void event(const std::function<void()>& code) { program_->dispatch(code); }

    virtual forms::Platform& platform() = 0;
    // Lets `ms` milliseconds pass: timers tick, sounds play on.
    virtual void wait(int ms) = 0;

    // The user's part in the next modal calls, in order; each may stay open `holdMs` first.
    virtual void boxKey(Key key, int holdMs = 0) = 0;
    virtual void boxButton(int answer) = 0;  // clicks the button that gives this answer
    virtual void input(const std::string& typed, Key key) = 0;
    virtual void menuChoice(forms::MenuItem* item, int holdMs = 0) = 0;  // null: closed with Esc
    // The text and title of every message box shown so far.
    virtual std::vector<std::pair<std::string, std::string>> shownBoxes() = 0;
    // Empty when every step met its call; otherwise what went wrong.
    virtual std::string unmetSteps() = 0;

    virtual std::string clipboardText() = 0;
    // The arguments the last started program received (after the output file it was given),
    // once it has written them; nothing when it never did.
    virtual std::optional<std::vector<std::string>> startedArguments(const std::filesystem::path& output) = 0;
    // Whether anything is heard over the next `ms` milliseconds.
    virtual bool heardOver(int ms) = 0;

protected:
    explicit Side(Kind kind);
    void build(forms::Platform& platform);  // the program and its window, once the platform stands
    void tearDown();

private:
    Kind kind_;
    std::filesystem::path folder_;
    std::unique_ptr<forms::Program> program_;
    std::unique_ptr<Window> window_;
};

std::unique_ptr<Side> makeHeadlessSide();
std::unique_ptr<Side> makeQtSide();
const char* kindName(Kind kind);
inline void PrintTo(Kind kind, std::ostream* os) { *os << kindName(kind); }

}  // namespace contract
