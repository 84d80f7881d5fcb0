// The forms run time on Qt 6 Widgets: one real window per loaded form, one widget per control,
// a QTimer per timer, Qt's boxes and menus for the modal calls, and SDL2 for the sound.
//
// The adapter holds no state of the design's own. It shows what form.state() and control.state()
// say when the run time reports a change, and turns what the user does into the run time's
// user*() calls; the run time decides everything else.
#pragma once

#include <QObject>
#include <memory>
#include <unordered_map>

#include "common/forms/forms.h"

class QKeyEvent;
class QTimer;

namespace sound {
class SdlSound;
}

namespace qt {

class FormWindow;

class QtPlatform : public QObject, public forms::Platform {
public:
    // Needs a QApplication. Installs the font substitutes and opens the sound device.
    QtPlatform();
    ~QtPlatform() override;

    // The program whose windows this platform shows.
    void attach(forms::Program& program) { program_ = &program; }
    // Destroys every window and timer; call it before the program object goes away.
    void shutdown();

    FormWindow* window(const forms::Form& form) const;
    forms::Program* program() const { return program_; }
    // True while the adapter itself sets a widget from the state: the widget's signals are then
    // echoes, not the user's doing.
    bool applying() const { return applying_ > 0; }

    // ---- forms::Platform
    void formChanged(forms::Form& form) override;
    void controlChanged(forms::Control& control) override;
    void formUnloaded(forms::Form& form) override;
    void focusChanged(forms::Form& form, forms::Control* control) override;
    void raise(forms::Form& form) override;
    void refresh(forms::Form& form) override;
    void timerChanged(forms::Timer& timer) override;
    int messageBox(const std::string& text, int style, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title) override;
    forms::MenuItem* popupMenu(forms::Form& owner, forms::MenuItem& menu, std::optional<forms::Point> at,
                               forms::MenuItem* defaultItem) override;
    void dragWindow(forms::Form& form) override;
    void releaseCapture() override;
    void doEvents() override;
    void setClipboardText(const std::string& text) override;
    forms::Twips screenWidth() override;
    forms::Twips screenHeight() override;
    long long colourCount() override;
    std::string dateText() override;
    std::string timeText() override;
    int today() override;
    bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
    bool openUrl(const std::string& url) override;
    forms::SoundService& sound() override;
    void endProgram() override;

protected:
    // Keys go to the form, as the run time's one key call; a disabled form takes no input.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PlatformApplying;
    FormWindow* windowOf(const QObject* object) const;
    bool routeKey(FormWindow& window, QObject* watched, QKeyEvent* event);
    void raisePending();  // the windows shown since the last event, to the front in the order shown

    forms::Program* program_ = nullptr;
    std::unordered_map<const forms::Form*, FormWindow*> windows_;
    std::unordered_map<const forms::Timer*, QTimer*> timers_;
    std::unique_ptr<sound::SdlSound> sound_;
    int applying_ = 0;
    std::vector<forms::Form*> raising_;
};

// Marks the adapter's own updates of widgets (see QtPlatform::applying).
class PlatformApplying {
public:
    explicit PlatformApplying(QtPlatform& p) : p_(p) { ++p_.applying_; }
    ~PlatformApplying() { --p_.applying_; }
    PlatformApplying(const PlatformApplying&) = delete;
    PlatformApplying& operator=(const PlatformApplying&) = delete;

private:
    QtPlatform& p_;
};

}  // namespace qt
