/*
 * Stands in for the desktop in tests: a request from program code is written to a record, and its
 * answer comes from a queue that the test filled beforehand. The scripting calls push closures,
 * and messageBox, inputBox and popupMenu each take one from the front, so a script must be queued
 * before the code that opens the box runs. The three queues are separate, so order matters only
 * within one kind. Time moves only in advance, which runs timer ticks on the caller's stack, while
 * timerChanged edits the same schedule when a timer starts or stops.
 */
#include "common/headless/headless.h"

#include <algorithm>
#include <filesystem>

#include "common/forms/wave_file.h"

namespace headless {

namespace {
// Decided as the real sound service decides it, by the same check.
bool playable(const std::string& path) { return forms::isPlayableWave(path); }

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

bool RecordingSound::sndPlaySound(const std::string& path, unsigned flags) {
    // The error code overload keeps is_directory from throwing; a path that does not exist just
    // counts as no folder and goes on to the playable check.
    std::error_code ec;
    const bool stopOnly = path.empty() || std::filesystem::is_directory(path, ec);
    const bool ok = !stopOnly && playable(path);
    calls.push_back({path, flags, false, !stopOnly && !ok && (flags & forms::SND_NODEFAULT) == 0});
    // Assigned on every request, so a stop, a failed file or a sound without SND_LOOP clears the
    // previous loop.
    looping = ok && (flags & forms::SND_LOOP) != 0 ? path : std::string();
    return ok;
}

// Leaves `looping` alone, because this player does not end the current sound.
bool RecordingSound::playToEnd(const std::string& path) {
    const bool ok = playable(path);
    calls.push_back({path, 0, true, false});
    return ok;
}

std::vector<std::string> RecordingSound::names() const {
    std::vector<std::string> out;
    for (const SoundCall& c : calls) out.push_back(baseName(c.path));
    return out;
}

void HeadlessPlatform::timerChanged(forms::Timer& timer) {
    if (timer.runningState()) {
        // A running timer that is reported again starts a full interval from now and takes a new
        // order number, which puts it behind the others in a tie.
        timers_[&timer] = Due{now_ + timer.state().interval, order_++};
    } else {
        timers_.erase(&timer);
    }
}

// With a 100 ms timer started at 0, advance(250) ticks at 100 and 200, leaves the clock at 250 and
// the next tick due at 300.
void HeadlessPlatform::advance(long long ms) {
    const long long target = now_ + ms;
    for (;;) {
        forms::Timer* next = nullptr;
        Due best{0, 0};
        for (auto& [timer, due] : timers_) {
            if (due.at > target) continue;
            // The map is sorted by pointer, so ties need the explicit order number to come out the
            // same in every run.
            if (next == nullptr || due.at < best.at || (due.at == best.at && due.order < best.order)) {
                next = timer;
                best = due;
            }
        }
        if (next == nullptr) break;
        now_ = best.at;
        // Rescheduled before the tick, so that a handler which stops or restarts the timer has the
        // last word. The search starts afresh afterwards, since the handler may change the map.
        timers_[next] = Due{best.at + next->state().interval, best.order};
        next->userTick();
    }
    // A handler may itself call advance and pass the target; the clock must not go back then.
    if (now_ < target) now_ = target;
}

void HeadlessPlatform::answerBox(int answer, std::function<void(const BoxCall&)> whileOpen) {
    boxAnswers_.push_back([answer, whileOpen](const BoxCall& box) {
        if (whileOpen) whileOpen(box);
        return answer;
    });
}

void HeadlessPlatform::answerBoxByKey(int keyCode, std::function<void(const BoxCall&)> whileOpen) {
    boxAnswers_.push_back([keyCode, whileOpen](const BoxCall& box) {
        if (whileOpen) whileOpen(box);
        // Any key other than Esc counts as Enter here.
        return keyCode == forms::vbKeyEscape ? cancelAnswer(box.style) : boxButtons(box.style).front();
    });
}

std::vector<int> boxButtons(int style) {
    // Only the low three bits choose the buttons: vbYesNo + vbQuestion is 36, and 36 & 7 is 4, so
    // Yes and No.
    switch (style & 7) {
        case 1: return {forms::vbOK, 2};
        case 2: return {3, 4, 5};
        case 3: return {forms::vbYes, forms::vbNo, 2};
        case forms::vbYesNo: return {forms::vbYes, forms::vbNo};
        case 5: return {4, 2};
        default: return {forms::vbOK};
    }
}

int cancelAnswer(int style) {
    const std::vector<int> buttons = boxButtons(style);
    // Tried in order of preference: a vbYesNo box has no 2, so it gives vbNo; a plain OK box has
    // none of the three and falls through to its only button.
    for (int answer : {2, forms::vbNo, 3}) {
        if (std::find(buttons.begin(), buttons.end(), answer) != buttons.end()) return answer;
    }
    return buttons.front();
}

void HeadlessPlatform::answerInput(std::string text, std::function<void()> whileOpen) {
    inputAnswers_.push_back([text, whileOpen] {
        if (whileOpen) whileOpen();
        return text;
    });
}

// What keeps a user from choosing the item in the open menu, or an empty text when nothing does:
// an item shows only while it and every submenu above it are visible, and only an enabled item
// below enabled submenus, that is neither a separator nor a submenu's heading, can be chosen.
std::string unreachable(forms::MenuItem& menu, forms::MenuItem* item) {
    // findItem can return the root itself, which is the open menu and not a choice in it.
    if (item == nullptr || item == &menu) return "there is no such item in the menu";
    if (item->isSeparator()) return "it is a separator";
    if (!item->items().empty()) return "it is the heading of a submenu";
    // Climbs from the item and stops below `menu`, so the popup's own visible and enabled flags
    // play no part. The level nearest the item gives the reason.
    for (forms::MenuItem* i = item; i != nullptr && i != &menu; i = i->parentMenu()) {
        if (!i->state().visible) return i == item ? "it is invisible" : "its submenu is invisible";
        if (!i->state().enabled) return i == item ? "it is disabled" : "its submenu is disabled";
    }
    return "";
}

void HeadlessPlatform::choose(std::string itemName, std::function<void()> whileOpen) {
    menuAnswers_.push_back([this, itemName, whileOpen](forms::MenuItem& menu) -> forms::MenuItem* {
        // Runs before the lookup, so items that it hides, disables or adds are judged as they then
        // stand.
        if (whileOpen) whileOpen();
        forms::MenuItem* item = findItem(menu, itemName);
        if (std::string why = unreachable(menu, item); !why.empty()) {
            // A user can only close the menu then.
            refusedChoices.push_back(itemName + ": " + why);
            return nullptr;
        }
        return item;
    });
}

void HeadlessPlatform::dismissMenu(std::function<void()> whileOpen) {
    menuAnswers_.push_back([whileOpen](forms::MenuItem&) -> forms::MenuItem* {
        if (whileOpen) whileOpen();
        return nullptr;
    });
}

int HeadlessPlatform::messageBox(const std::string& text, int style, const std::string& title) {
    boxes.push_back({text, style, title});
    if (boxAnswers_.empty()) return boxButtons(style).front();
    auto answer = std::move(boxAnswers_.front());
    boxAnswers_.pop_front();
    return answer(boxes.back());
}

std::string HeadlessPlatform::inputBox(const std::string& prompt, const std::string& title) {
    inputPrompts.push_back(prompt);
    inputTitles.push_back(title);
    if (inputAnswers_.empty()) return "";
    auto answer = std::move(inputAnswers_.front());
    // Removed before it runs: its whileOpen may open another input box, which must take the next
    // answer and not this one again.
    inputAnswers_.pop_front();
    return answer();
}

forms::MenuItem* HeadlessPlatform::popupMenu(forms::Form& owner, forms::MenuItem& menu,
                                             std::optional<forms::Point> at, forms::MenuItem* defaultItem) {
    popups.push_back({owner.name(), menu.name(), at, defaultItem != nullptr ? defaultItem->name() : ""});
    if (menuAnswers_.empty()) return nullptr;
    auto answer = std::move(menuAnswers_.front());
    menuAnswers_.pop_front();
    return answer(menu);
}

void HeadlessPlatform::dragWindow(forms::Form& form) {
    drags.push_back(form.name());
    if (onDrag) onDrag(form);
}

void HeadlessPlatform::setClipboardText(const std::string& text) {
    // Thrown before the record is made, so `clipboard` holds only texts that were really put
    // there.
    if (clipboardFails) throw forms::Error(521, "Can't open Clipboard");
    clipboard.push_back(text);
}

bool HeadlessPlatform::startProgram(const std::string& program, const std::vector<std::string>& args) {
    if (startFails) return false;
    std::vector<std::string> call{program};
    call.insert(call.end(), args.begin(), args.end());
    programs.push_back(std::move(call));
    return true;
}

bool HeadlessPlatform::openUrl(const std::string& url) {
    urls.push_back(url);
    return true;
}

// The first match wins when names repeat, and `menu` itself is tested before its items.
forms::MenuItem* findItem(forms::MenuItem& menu, const std::string& name) {
    if (menu.name() == name) return &menu;
    for (forms::MenuItem* item : menu.items()) {
        if (forms::MenuItem* found = findItem(*item, name)) return found;
    }
    return nullptr;
}

}  // namespace headless
