// The one seam between the run time and the world. The Qt adapter shows real windows through
// it; the headless platform of the tests answers it from a script and records what it was asked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/forms/sound.h"
#include "common/forms/types.h"

namespace forms {

class Control;
class Form;
class MenuItem;
class Timer;

struct Point {
    float x = 0;
    float y = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Windows: the platform reads the new values from form.state() and control.state().
    virtual void formChanged(Form& form) = 0;  // place, size, visibility, enabled, topmost, pointer, caption
    virtual void controlChanged(Control& control) = 0;
    virtual void formUnloaded(Form& form) = 0;
    virtual void focusChanged(Form& form, Control* control) = 0;
    virtual void raise(Form& form) = 0;  // shown: to the front and active
    virtual void refresh(Form& form) = 0;
    virtual void timerChanged(Timer& timer) = 0;  // read timer.runningState() and interval

    // Modal calls: timers go on ticking while they are open.
    virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
    virtual std::string inputBox(const std::string& prompt, const std::string& title) = 0;  // "" on Cancel
    // Returns the chosen item, or null when the menu was dismissed. `at` is in the owner's twips.
    virtual MenuItem* popupMenu(Form& owner, MenuItem& menu, std::optional<Point> at, MenuItem* defaultItem) = 0;
    // Moves the window with the pointer until the button is released.
    virtual void dragWindow(Form& form) = 0;
    virtual void releaseCapture() = 0;
    virtual void doEvents() = 0;

    // The world.
    virtual void setClipboardText(const std::string& text) = 0;  // throws Error when it cannot
    virtual Twips screenWidth() = 0;
    virtual Twips screenHeight() = 0;
    virtual long long colourCount() = 0;
    virtual std::string dateText() = 0;  // short date, as the system writes it
    virtual std::string timeText() = 0;  // time of day with seconds
    virtual int today() = 0;             // year * 10000 + month * 100 + day
    // Starts a program maximised with the focus, without waiting, never through a shell.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& args) = 0;
    virtual bool openUrl(const std::string& url) = 0;
    virtual SoundService& sound() = 0;
    virtual void endProgram() = 0;
};

}  // namespace forms
