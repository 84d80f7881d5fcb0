#include "common/forms/program.h"

#include <exception>

#include "common/forms/form.h"

namespace forms {

namespace {
// Thrown by end(): unwinds the handler that ended the program up to the dispatcher.
struct ProgramEnded {};
}  // namespace

Program::Program(Platform& platform, std::string folder)
    : platform_(platform), folder_(std::move(folder)), random_(std::make_unique<Lcg24>()) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
    // Without its folder every file would land at the root of the file system.
    if (folder_.empty()) throw Error(76, "Path not found: the program's own folder");
}

Program::~Program() = default;

std::string Program::file(const std::string& name) const { return folder_ + "/" + name; }

Picture Program::loadPicture(const std::string& name) const {
    if (name.empty()) return nullptr;
    return std::make_shared<PictureData>(PictureData{file(name)});
}

// A modal call runs its own event loop: the handlers it runs are outermost again, and when the
// program ended inside it, the handler that opened it unwinds too.
template <class F>
auto Program::modal(F&& call) {
    const int saved = depth_;
    depth_ = 0;
    struct Restore {
        int& depth;
        int saved;
        ~Restore() { depth = saved; }
    } restore{depth_, saved};
    // Whatever button was held went to the menu, box or drag: no control draws itself held after it.
    struct Interrupt {
        Program& program;
        ~Interrupt() {
            for (Form* f : program.forms_) {
                Form::Gesture& g = f->gesture();
                if (g.interrupted || (g.control == nullptr && !g.onForm)) continue;
                g.interrupted = true;
                if (g.control != nullptr && f->isLoaded()) program.platform_.controlChanged(*g.control);
            }
        }
    } interrupt{*this};
    return call();
}

int Program::msgBox(const std::string& text, int style, const std::string& title) {
    const int answer = modal([&] { return platform_.messageBox(text, style, title.empty() ? this->title() : title); });
    checkEnded();
    return answer;
}

std::string Program::inputBox(const std::string& prompt, const std::string& title) {
    std::string answer = modal([&] { return platform_.inputBox(prompt, title.empty() ? this->title() : title); });
    checkEnded();
    return answer;
}

MenuItem* Program::popup(Form& owner, MenuItem& menu, std::optional<Point> at, MenuItem* defaultItem) {
    MenuItem* chosen = modal([&] { return platform_.popupMenu(owner, menu, at, defaultItem); });
    checkEnded();
    return chosen;
}

void Program::dragWindow(Form& form) {
    modal([&] {
        platform_.dragWindow(form);
        return 0;
    });
    checkEnded();
}

void Program::doEvents() {
    modal([&] {
        platform_.doEvents();
        return 0;
    });
    checkEnded();
}

void Program::end() {
    if (!ended_) {
        ended_ = true;
        for (Form* f : forms_) {
            if (f->isLoaded()) f->unloadForEnd();
        }
        platform_.endProgram();
    }
    throw ProgramEnded{};
}

void Program::checkEnded() {
    if (ended_) throw ProgramEnded{};
}

void Program::dispatch(const std::function<void()>& handler) {
    if (ended_) return;
    ++depth_;
    try {
        handler();
    } catch (const ProgramEnded&) {
        if (--depth_ > 0) throw;
        return;
    } catch (const Error& e) {
        --depth_;
        reportError(e);
        return;
    } catch (const std::exception& e) {
        --depth_;
        reportError(Error(51, std::string("Internal error: ") + e.what()));
        return;
    }
    --depth_;
}

// The design ends the program on an unhandled error; we report it and go on instead.
void Program::reportError(const Error& error) {
    if (ended_) return;
    msgBox("Run-time error '" + std::to_string(error.number()) + "':\n\n" + error.what() +
               "\n\nThe action was abandoned; Pickory goes on.",
           vbCritical, title());
}

}  // namespace forms
