// A platform for tests: a virtual clock, scripted answers for boxes, input boxes and popup menus,
// and records of every sound, clipboard text, opened address, started program and window drag.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/forms/forms.h"

namespace headless {

struct BoxCall {
    std::string text;
    int style = 0;
    std::string title;
};

struct PopupCall {
    std::string owner;
    std::string menu;
    std::optional<forms::Point> at;
    std::string defaultItem;  // empty: none
};

struct SoundCall {
    std::string path;
    unsigned flags = 0;
    bool toEnd = false;        // the separate play-to-end player
    bool defaultSound = false; // the file could not be played and the default sound played instead
};

// Records every request; a request of a file that is not a playable wave file (the run time's
// own check, the one the real service makes) plays the default sound unless SND_NODEFAULT says
// otherwise, as the real service does.
class RecordingSound : public forms::SoundService {
public:
    bool sndPlaySound(const std::string& path, unsigned flags) override;
    bool playToEnd(const std::string& path) override;

    std::vector<SoundCall> calls;
    std::string looping;  // the file that loops now, empty when none
    // Names (without folder) of the requests, in order: handy for exact comparisons.
    std::vector<std::string> names() const;
    void clear() { calls.clear(); }
};

class HeadlessPlatform : public forms::Platform {
public:
    // ---- the virtual clock
    long long now() const { return now_; }
    // Fires every due tick up to now + ms, in time order (ties in the order the timers were started).
    void advance(long long ms);

    // ---- scripts: each modal call takes the next answer; without one it takes the default
    // (the first button of a box, Cancel of an input box, a dismissed menu).
    void answerBox(int answer, std::function<void(const BoxCall&)> whileOpen = {});
    // The next box answered with a key: Enter takes its default button, the first; Esc its
    // cancel answer (Cancel, else No, else Abort, else its one button).
    void answerBoxByKey(int keyCode, std::function<void(const BoxCall&)> whileOpen = {});
    void answerInput(std::string text, std::function<void()> whileOpen = {});
    // The next popup menu chooses this item, as a user can: an item that the user cannot reach
    // (invisible, disabled, a separator, a submenu's heading, not in that menu) is refused, the
    // menu closes without a choice and the refusal is kept in refusedChoices.
    // `whileOpen` runs first, while the menu is still open.
    void choose(std::string itemName, std::function<void()> whileOpen = {});
    void dismissMenu(std::function<void()> whileOpen = {});  // the next popup menu is closed without a choice
    std::function<void(forms::Form&)> onDrag;  // what the user does while a window drag runs
    std::function<void()> onYield;             // the events that a yield to the event loop handles

    // ---- records
    std::vector<BoxCall> boxes;
    std::vector<std::string> inputPrompts;
    std::vector<std::string> inputTitles;
    std::vector<PopupCall> popups;
    std::vector<std::string> refusedChoices;  // "item: why the user cannot choose it"
    RecordingSound soundService;
    std::vector<std::string> clipboard;  // every text put on it
    std::vector<std::string> urls;
    std::vector<std::vector<std::string>> programs;  // program, then its arguments
    std::vector<std::string> drags;                  // names of the dragged windows
    std::vector<std::string> raised;                 // names of the windows brought to the front
    int yields = 0;
    int releases = 0;
    int refreshes = 0;
    bool ended = false;

    // ---- the world
    forms::Twips screenW = 1024 * 15;
    forms::Twips screenH = 768 * 15;
    long long colours = 16777216;
    std::string date = "12/21/2026";
    std::string time = "10:15:30 PM";
    int todayValue = 20261221;
    bool clipboardFails = false;
    bool startFails = false;

    // ---- forms::Platform
    void formChanged(forms::Form&) override {}
    void controlChanged(forms::Control&) override {}
    void formUnloaded(forms::Form&) override {}
    void focusChanged(forms::Form&, forms::Control*) override {}
    void raise(forms::Form& form) override { raised.push_back(form.name()); }
    void refresh(forms::Form&) override { ++refreshes; }
    void timerChanged(forms::Timer& timer) override;
    int messageBox(const std::string& text, int style, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    forms::MenuItem* popupMenu(forms::Form& owner, forms::MenuItem& menu, std::optional<forms::Point> at,
                               forms::MenuItem* defaultItem) override;
    void dragWindow(forms::Form& form) override;
    void releaseCapture() override { ++releases; }
    void doEvents() override {
        ++yields;
        if (onYield) onYield();
    }
    void setClipboardText(const std::string& text) override;
    forms::Twips screenWidth() override { return screenW; }
    forms::Twips screenHeight() override { return screenH; }
    long long colourCount() override { return colours; }
    std::string dateText() override { return date; }
    std::string timeText() override { return time; }
    int today() override { return todayValue; }
    bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
    bool openUrl(const std::string& url) override;
    forms::SoundService& sound() override { return soundService; }
    void endProgram() override { ended = true; }

private:
    struct Due {
        long long at;
        long long order;
    };
    std::map<forms::Timer*, Due> timers_;
    long long now_ = 0;
    long long order_ = 0;
    std::deque<std::function<int(const BoxCall&)>> boxAnswers_;
    std::deque<std::function<std::string()>> inputAnswers_;
    std::deque<std::function<forms::MenuItem*(forms::MenuItem&)>> menuAnswers_;
};

// ---- What a user does, through the same gesture entries the Qt platform calls.
inline forms::Press press(forms::Control& c, int button = forms::vbLeftButton) { return c.userPress(button); }
inline void release(forms::Control& c, int button = forms::vbLeftButton) { c.userRelease(button); }
inline void click(forms::Control& c, int button = forms::vbLeftButton) {
    c.userPress(button);
    c.userRelease(button);
}
inline void dblClick(forms::Control& c) {
    click(c);
    c.userSecondPress(forms::vbLeftButton);
    c.userRelease(forms::vbLeftButton);
}
inline void hover(forms::Control& c) {
    c.userEnter();
    c.userMouseMove();
}
inline void clickForm(forms::Form& f, int button = forms::vbLeftButton) {
    f.userPress(button);
    f.userRelease(button);
}
// A left press on `source` that starts its drag, released over `target`. Returns false, and drops
// nothing, when the press does not start a drag.
inline bool dragAndDrop(forms::Control& source, forms::Control& target) {
    if (source.userPress(forms::vbLeftButton) != forms::Press::StartsDrag) return false;
    target.userDrop(source);
    return true;
}

// The answers of a box's buttons, in their order, for the buttons part of its style.
std::vector<int> boxButtons(int style);
int cancelAnswer(int style);

// Finds a menu item by name under `menu`, depth first; null when there is none.
forms::MenuItem* findItem(forms::MenuItem& menu, const std::string& name);
// Why a user cannot choose `item` in the open popup of `menu`; empty when they can.
std::string unreachable(forms::MenuItem& menu, forms::MenuItem* item);

}  // namespace headless
