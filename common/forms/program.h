// The program: its folder, its windows, the random source, the modal boxes, and the dispatcher
// through which every user event and timer tick reaches a handler.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/forms/platform.h"
#include "common/forms/random.h"
#include "common/forms/types.h"

namespace forms {

class Form;
class MenuItem;

class Program {
public:
    // Throws Error when the folder is empty: no file may be joined to nothing.
    Program(Platform& platform, std::string folder);
    virtual ~Program();

    Platform& platform() { return platform_; }
    const std::string& path() const { return folder_; }  // no trailing separator
    std::string file(const std::string& name) const;      // joined to the program folder
    std::string title() const { return "Pickory"; }

    float rnd() { return random_->next(); }
    void setRandom(std::unique_ptr<RandomSource> source) { random_ = std::move(source); }

    Picture loadPicture(const std::string& name) const;  // a new handle each time; empty name: none

    // Modal boxes; a box without a title shows the program title.
    int msgBox(const std::string& text, int style = vbOKOnly, const std::string& title = "");
    std::string inputBox(const std::string& prompt, const std::string& title = "");

    // A popup menu of `menu` for `owner`: the chosen item, or null.
    MenuItem* popup(Form& owner, MenuItem& menu, std::optional<Point> at, MenuItem* defaultItem);
    // The window drag and the one yield: modal too, so timers and input go on inside them.
    void dragWindow(Form& form);
    void releaseCapture() { platform_.releaseCapture(); }

    void setClipboardText(const std::string& text) { platform_.setClipboardText(text); }
    Twips screenWidth() { return platform_.screenWidth(); }
    Twips screenHeight() { return platform_.screenHeight(); }
    void doEvents();

    // Ends the program at once: every window closes, the hidden ones too; nothing of the
    // handler that called it runs after it (it unwinds to the event dispatcher).
    [[noreturn]] void end();
    bool ended() const { return ended_; }
    void checkEnded();  // after a modal call: unwinds when the program ended meanwhile

    // One event: runs the handler unless the program has ended; a run-time error that the
    // handler does not catch is reported in a box and abandons that event only.
    void dispatch(const std::function<void()>& handler);
    void reportError(const Error& error);

    Form* activeForm() const { return active_; }
    // The main window: the owner that a window centred on its owner centres on. Without one,
    // the owner is the window active at the load.
    Form* mainForm() const { return main_; }
    void setMainForm(Form& form) { main_ = &form; }
    void setActiveForm(Form* form) { active_ = form; }
    void addForm(Form& form) { forms_.push_back(&form); }
    const std::vector<Form*>& forms() const { return forms_; }

private:
    template <class F>
    auto modal(F&& call);

    Platform& platform_;
    std::string folder_;
    std::unique_ptr<RandomSource> random_;
    std::vector<Form*> forms_;
    Form* active_ = nullptr;
    Form* main_ = nullptr;
    bool ended_ = false;
    int depth_ = 0;  // handlers running inside each other, without a modal call between them
};

}  // namespace forms
