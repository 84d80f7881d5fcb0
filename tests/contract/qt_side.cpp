// The Qt side: the real platform, driven as a user drives it. A timer looks for the open box or
// menu (QApplication's active modal or popup widget) and, once the step's hold has passed,
// presses its keys or clicks its buttons and items with real Qt events.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>

#include "common/qt/qt_platform.h"
#include "tests/contract/sides.h"

namespace contract {

namespace {

// Where a visible item stands in the menus that Qt shows: its index among the shown actions at
// each level below the popup's own menu. Empty when the item, or a submenu above it, is hidden.
std::vector<int> pathOf(forms::MenuItem& item) {
    std::vector<int> path;
    for (forms::MenuItem* i = &item; i->parentMenu() != nullptr; i = i->parentMenu()) {
        if (!i->state().visible) return {};
        int index = 0;
        for (forms::MenuItem* sibling : i->parentMenu()->items()) {
            if (sibling == i) break;
            if (sibling->state().visible) ++index;
        }
        path.insert(path.begin(), index);
    }
    return path;
}

QMessageBox::StandardButton buttonFor(int answer) {
    switch (answer) {
        case 1: return QMessageBox::Ok;
        case 2: return QMessageBox::Cancel;
        case 3: return QMessageBox::Abort;
        case 4: return QMessageBox::Retry;
        case 5: return QMessageBox::Ignore;
        case 6: return QMessageBox::Yes;
        case 7: return QMessageBox::No;
        default: return QMessageBox::NoButton;
    }
}

Qt::Key qtKey(Key key) { return key == Key::Enter ? Qt::Key_Return : Qt::Key_Escape; }

// Keys go where a user's keys go: to the focused widget of that window.
QWidget* keyTarget(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == window ? focus : window;
}

constexpr int kStuckMs = 10000;

struct Step {
    enum What { Box, Input, Menu } what = Box;
    Key key = Key::Enter;
    int answer = 0;  // Box: click this answer's button instead of a key
    std::string typed;
    std::vector<int> path;  // Menu: empty closes it with Esc
    int holdMs = 0;

    QPointer<QWidget> open;  // the box or the popup's own menu, once it showed
    QElapsedTimer since;
    bool acted = false;
    std::size_t level = 0;
    QPointer<QMenu> submenu;  // the submenu a click on its heading should open
    QElapsedTimer waiting;
};

class QtSide : public Side {
public:
    QtSide() : Side(Kind::Qt), platform_(std::make_unique<qt::QtPlatform>()) {
        build(*platform_);
        platform_->attach(program());
        soundFile_ = std::getenv("SDL_DISKAUDIOFILE") != nullptr ? std::getenv("SDL_DISKAUDIOFILE") : "";
        QObject::connect(&poll_, &QTimer::timeout, [this] { step(); });
        poll_.start(5);
    }
    ~QtSide() override {
        poll_.stop();
        platform_->shutdown();
        tearDown();
        platform_.reset();
    }

    forms::Platform& platform() override { return *platform_; }
    void wait(int ms) override { QTest::qWait(ms); }

    void boxKey(Key key, int holdMs) override { steps_.push_back({.what = Step::Box, .key = key, .holdMs = holdMs}); }
    void boxButton(int answer) override { steps_.push_back({.what = Step::Box, .answer = answer}); }
    void input(const std::string& typed, Key key) override {
        steps_.push_back({.what = Step::Input, .key = key, .typed = typed});
    }
    void menuChoice(forms::MenuItem* item, int holdMs) override {
        steps_.push_back({.what = Step::Menu, .path = item != nullptr ? pathOf(*item) : std::vector<int>{},
                          .holdMs = holdMs});
    }
    std::vector<std::pair<std::string, std::string>> shownBoxes() override { return boxes_; }
    std::string unmetSteps() override {
        // The last step is over once its box or menu has closed, whether or not the poll saw it.
        while (!steps_.empty() && steps_.front().since.isValid() &&
               (steps_.front().open.isNull() || !steps_.front().open->isVisible())) {
            steps_.pop_front();
        }
        std::string out = problems_;
        if (!steps_.empty()) out += std::to_string(steps_.size()) + " step(s) never met their box or menu; ";
        return out;
    }

    std::string clipboardText() override { return QGuiApplication::clipboard()->text().toStdString(); }

    std::optional<std::vector<std::string>> startedArguments(const std::filesystem::path& output) override {
        QElapsedTimer t;
        t.start();
        while (!std::filesystem::exists(output)) {
            if (t.elapsed() > 5000) return std::nullopt;
            QTest::qWait(20);
        }
        std::ifstream in(output, std::ios::binary);
        std::vector<std::string> args;
        for (std::string arg; std::getline(in, arg, '\0');) args.push_back(arg);
        return args;
    }

    // SDL's disk driver writes what the device plays, in time: what it wrote meanwhile is what
    // was heard. A file written anew (the device opened again) counts from its start.
    bool heardOver(int ms) override {
        const std::uintmax_t before = soundSize();
        wait(ms);
        std::ifstream in(soundFile_, std::ios::binary);
        const std::uintmax_t after = soundSize();
        in.seekg(static_cast<std::streamoff>(after >= before ? before : 0));
        std::int16_t sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
            if (sample > 1000 || sample < -1000) return true;
        }
        return false;
    }

private:
    std::uintmax_t soundSize() const {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(soundFile_, ec);
        return ec ? 0 : size;
    }

    QWidget* openNow(Step::What what) const {
        return what == Step::Menu ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    }

    void step() {
        if (steps_.empty()) {
            closeStray();
            return;
        }
        Step& s = steps_.front();
        if (s.open.isNull()) {
            if (s.acted || s.since.isValid()) {  // it was open and has closed: the step is over
                steps_.pop_front();
                return;
            }
            s.open = openNow(s.what);
            if (s.open.isNull()) return;
            s.since.start();
        }
        if (!s.open->isVisible()) {
            steps_.pop_front();
            return;
        }
        if (s.since.elapsed() < s.holdMs) return;
        if (s.since.elapsed() > s.holdMs + kStuckMs) {
            problems_ += "a box or menu stayed open; ";
            forceClose(s.open);
            return;
        }
        switch (s.what) {
            case Step::Box: actOnBox(s); break;
            case Step::Input: actOnInput(s); break;
            case Step::Menu: actOnMenu(s); break;
        }
    }

    void actOnBox(Step& s) {
        if (s.acted) return;
        s.acted = true;
        if (auto* box = qobject_cast<QMessageBox*>(s.open.data())) {
            boxes_.emplace_back(box->text().toStdString(), box->windowTitle().toStdString());
        }
        if (s.answer == 0) {
            QTest::keyClick(keyTarget(s.open), qtKey(s.key));
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(s.open.data());
        QAbstractButton* button = box != nullptr ? box->button(buttonFor(s.answer)) : nullptr;
        if (button == nullptr) {
            problems_ += "no button for answer " + std::to_string(s.answer) + "; ";
            forceClose(s.open);
            return;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void actOnInput(Step& s) {
        if (s.acted) return;
        s.acted = true;
        auto* edit = s.open->findChild<QLineEdit*>();
        if (edit == nullptr) {
            problems_ += "the input box has no text field; ";
            forceClose(s.open);
            return;
        }
        QTest::keyClicks(edit, QString::fromStdString(s.typed));
        QTest::keyClick(keyTarget(s.open), qtKey(s.key));
    }

    void actOnMenu(Step& s) {
        auto* current = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (current == nullptr) return;
        // A click that chose nothing leaves the menu open: the user closes it, level by level.
        if (s.acted || s.path.empty()) {
            s.acted = true;
            QTest::keyClick(current, Qt::Key_Escape);
            return;
        }
        if (!s.submenu.isNull() || s.waiting.isValid()) {
            if (current != s.submenu) {
                if (s.waiting.elapsed() < 1000) return;
                s.acted = true;  // the heading opened nothing
                return;
            }
            s.submenu = nullptr;
            s.waiting.invalidate();
        }
        const QList<QAction*> actions = current->actions();
        const int index = s.path[s.level];
        if (index >= actions.size()) {
            problems_ += "the menu shows fewer items than the window has; ";
            s.acted = true;
            return;
        }
        QAction* action = actions[index];
        QTest::mouseClick(current, Qt::LeftButton, {}, current->actionGeometry(action).center());
        if (s.level + 1 < s.path.size()) {
            ++s.level;
            s.submenu = action->menu();
            s.waiting.start();
        } else {
            s.acted = true;
        }
    }

    // A box or menu that no step expects would hang the row: close it and say so.
    void closeStray() {
        QWidget* open = QApplication::activePopupWidget();
        if (open == nullptr) open = QApplication::activeModalWidget();
        if (open == nullptr) {
            stray_.invalidate();
            return;
        }
        if (!stray_.isValid()) stray_.start();
        if (stray_.elapsed() < 2000) return;
        problems_ += "a box or menu opened that no step expected; ";
        forceClose(open);
        stray_.invalidate();
    }

    static void forceClose(QWidget* w) {
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
        else if (w != nullptr) w->close();
    }

    std::unique_ptr<qt::QtPlatform> platform_;
    std::string soundFile_;
    QTimer poll_;
    std::deque<Step> steps_;
    std::string problems_;
    QElapsedTimer stray_;
    std::vector<std::pair<std::string, std::string>> boxes_;
};

}  // namespace

std::unique_ptr<Side> makeQtSide() { return std::make_unique<QtSide>(); }

}  // namespace contract
