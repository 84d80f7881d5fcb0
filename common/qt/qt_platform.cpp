#include "common/qt/qt_platform.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/qt/clipboard.h"
#include "common/qt/form_window.h"
#include "common/qt/keys.h"
#include "common/qt/looks.h"
#include "common/qt/start_program.h"
#include "common/sound/sdl_sound.h"

namespace qt {

using forms::Kind;

QtPlatform::QtPlatform() {
    // Closing the last window, or a parentless box, must not quit: the program ends only by its own end.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    qApp->installEventFilter(this);
    sound_ = std::make_unique<sound::SdlSound>();
}

QtPlatform::~QtPlatform() { shutdown(); }

void QtPlatform::shutdown() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
    for (auto& [timer, q] : timers_) delete q;
    timers_.clear();
    raising_.clear();
    for (auto& [form, w] : windows_) delete w;
    windows_.clear();
    program_ = nullptr;
}

FormWindow* QtPlatform::window(const forms::Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

FormWindow* QtPlatform::windowOf(const QObject* object) const {
    auto* w = qobject_cast<const QWidget*>(object);
    if (w == nullptr) return nullptr;
    auto* top = dynamic_cast<FormWindow*>(w->window());
    if (top == nullptr) return nullptr;
    for (auto& [form, fw] : windows_) {
        if (fw == top) return fw;
    }
    return nullptr;
}

// ---- windows

void QtPlatform::formChanged(forms::Form& form) {
    if (!form.state().loaded) return;
    FormWindow* w = window(form);
    if (w == nullptr) {
        w = new FormWindow(*this, form);
        windows_[&form] = w;
        return;
    }
    w->apply();
}

void QtPlatform::controlChanged(forms::Control& control) {
    if (FormWindow* w = window(control.form())) w->controlChanged(control);
}

void QtPlatform::formUnloaded(forms::Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    FormWindow* w = it->second;
    windows_.erase(it);
    w->hide();
    // The unload may run inside one of the window's own event handlers.
    w->deleteLater();
}

void QtPlatform::focusChanged(forms::Form& form, forms::Control* control) {
    if (FormWindow* w = window(form)) w->focusControl(control);
}

// A handler that shows a window again and again (a keep after each of thousands of generations)
// raises it once, when it has ended or opens a modal call: nothing reaches the screen before then.
void QtPlatform::raise(forms::Form& form) {
    FormWindow* w = window(form);
    if (w == nullptr) return;
    if (w->mapPending()) {
        w->mapLast();  // it comes to the front when it is mapped
        return;
    }
    // One pass is asked for per batch: the window raised again is already in it.
    const bool asked = !raising_.empty();
    std::erase(raising_, &form);
    raising_.push_back(&form);  // the last shown ends on top
    if (!asked) QTimer::singleShot(0, this, [this] { raisePending(); });
}

void QtPlatform::raisePending() {
    for (forms::Form* f : std::exchange(raising_, {})) {
        FormWindow* w = window(*f);
        if (w == nullptr || !w->isVisible()) continue;
        w->raise();
        w->activateWindow();
    }
}

void QtPlatform::refresh(forms::Form& form) {
    if (FormWindow* w = window(form)) w->repaint();
}

void QtPlatform::timerChanged(forms::Timer& timer) {
    QTimer*& q = timers_[&timer];
    if (q == nullptr) {
        q = new QTimer(this);
        q->setTimerType(Qt::PreciseTimer);
        connect(q, &QTimer::timeout, this, [&timer] { timer.userTick(); });
    }
    if (!timer.runningState()) {
        q->stop();
        return;
    }
    const int interval = timer.state().interval;
    if (!q->isActive() || q->interval() != interval) q->start(interval);
}

// ---- modal calls

// A box sizes itself to its text and buttons; a short text would cut its title. The window
// manager's title font is bolder than ours: a quarter more, and room for its close button.
static void widenForTitle(QMessageBox& box) {
    const int want = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) * 5 / 4 + 64;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(want, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}

int QtPlatform::messageBox(const std::string& message, int style, const std::string& title) {
    raisePending();  // the box opens over the windows its handler showed
    QMessageBox box;
    box.setWindowTitle(text(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(text(message));
    switch (style & 0x70) {
        case forms::vbCritical: box.setIcon(QMessageBox::Critical); break;
        case forms::vbQuestion: box.setIcon(QMessageBox::Question); break;
        case forms::vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case forms::vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    std::vector<Choice> choices;
    switch (style & 0x7) {
        case 1: choices = {{QMessageBox::Ok, 1}, {QMessageBox::Cancel, 2}}; break;
        case 2: choices = {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}}; break;
        case 3: choices = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}, {QMessageBox::Cancel, 2}}; break;
        case forms::vbYesNo: choices = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}}; break;
        case 5: choices = {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, 2}}; break;
        default: choices = {{QMessageBox::Ok, forms::vbOK}}; break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices) buttons |= c.button;
    box.setStandardButtons(buttons);
    // The first button is the default, unless the style names the second or the third.
    const size_t first = std::min<size_t>(static_cast<size_t>((style >> 8) & 0x3), choices.size() - 1);
    box.setDefaultButton(choices[first].button);
    // A dialog with a title and a close button only, above the program's own topmost windows:
    // without the customize hint the window manager adds minimise and maximise buttons.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::WindowStaysOnTopHint);
    widenForTitle(box);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (const Choice& c : choices) {
        if (clicked != nullptr && clicked == box.button(c.button)) return c.answer;
    }
    // Closed without a button (the program ended meanwhile): the last choice is the safe one.
    return choices.back().answer;
}

std::string QtPlatform::inputBox(const std::string& prompt, const std::string& title) {
    raisePending();  // the box opens over the windows its handler showed
    QInputDialog dialog;
    dialog.setWindowTitle(text(title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(text(prompt));
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint);
    if (dialog.exec() != QDialog::Accepted) return "";
    return dialog.textValue().toStdString();
}

static void buildMenu(QMenu& into, forms::MenuItem& menu, forms::MenuItem* defaultItem) {
    for (forms::MenuItem* item : menu.items()) {
        const forms::Design& s = item->state();
        if (!s.visible) continue;
        if (item->isSeparator()) {
            into.addSeparator();
            continue;
        }
        if (!item->items().empty()) {
            QMenu* sub = into.addMenu(text(s.caption));
            sub->setEnabled(s.enabled);
            buildMenu(*sub, *item, defaultItem);
            continue;
        }
        QAction* action = into.addAction(text(s.caption));
        action->setEnabled(s.enabled);
        if (s.value != 0) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (item == defaultItem) {
            QFont f = action->font();
            f.setBold(true);
            action->setFont(f);
        }
        action->setData(QVariant::fromValue(reinterpret_cast<quintptr>(item)));
    }
}

forms::MenuItem* QtPlatform::popupMenu(forms::Form& owner, forms::MenuItem& menu, std::optional<forms::Point> at,
                                       forms::MenuItem* defaultItem) {
    raisePending();
    QMenu popup;
    buildMenu(popup, menu, defaultItem);
    if (popup.isEmpty()) return nullptr;
    QPoint where = QCursor::pos();
    if (at) {
        if (FormWindow* w = window(owner)) where = w->globalPoint(at->x, at->y);
    }
    QAction* chosen = popup.exec(where);
    if (chosen == nullptr) return nullptr;
    return reinterpret_cast<forms::MenuItem*>(chosen->data().value<quintptr>());
}

void QtPlatform::dragWindow(forms::Form& form) {
    raisePending();
    FormWindow* w = window(form);
    // The button may already be up (the yield before the drag handled the release): then there is
    // nothing to drag, as on the design's platform.
    if (w == nullptr || !w->isVisible() || QGuiApplication::mouseButtons() == Qt::NoButton) return;
    if (QWindow* handle = w->windowHandle(); handle != nullptr && handle->startSystemMove()) {
        w->systemMoveStarted(QCursor::pos());
        return;
    }
    w->followPointer();
}

void QtPlatform::releaseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

void QtPlatform::doEvents() { QCoreApplication::processEvents(); }

// ---- the world

void QtPlatform::setClipboardText(const std::string& t) { qt::setClipboardText(t); }

forms::Twips QtPlatform::screenWidth() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s != nullptr ? twips(s->geometry().width()) : 0;
}

forms::Twips QtPlatform::screenHeight() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s != nullptr ? twips(s->geometry().height()) : 0;
}

long long QtPlatform::colourCount() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // A 32-bit visual still shows 24 bits of colour.
    const int depth = std::clamp(s != nullptr ? s->depth() : 24, 1, 24);
    return 1LL << depth;
}

std::string QtPlatform::dateText() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string QtPlatform::timeText() {
    const QLocale locale = QLocale::system();
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (!format.contains('s')) format.replace("mm", "mm:ss");
    return locale.toString(QTime::currentTime(), format).toStdString();
}

int QtPlatform::today() {
    const QDate d = QDate::currentDate();
    return d.year() * 10000 + d.month() * 100 + d.day();
}

bool QtPlatform::startProgram(const std::string& program, const std::vector<std::string>& args) {
    return startDetached(program, args);
}

bool QtPlatform::openUrl(const std::string& url) { return QDesktopServices::openUrl(QUrl(text(url))); }

forms::SoundService& QtPlatform::sound() { return *sound_; }

void QtPlatform::endProgram() {
    for (auto& [form, w] : windows_) w->hide();
    sound_->sndPlaySound("", forms::SND_ASYNC);
    // Leaves every event loop, the nested ones of open boxes and menus too.
    QCoreApplication::exit(0);
}

// ---- keys, and the input a disabled form does not take

static bool inputOnForm(const forms::Control& c) { return c.form().state().enabled && c.takesInput(); }

static bool caretKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}

bool QtPlatform::routeKey(FormWindow& window, QObject* watched, QKeyEvent* e) {
    forms::Form& form = window.form();
    if (!form.state().enabled) return true;
    const int key = e->key();
    const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && plain) return false;  // focus moves as Qt does it
    forms::Control* c = window.controlOf(qobject_cast<QWidget*>(watched));
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit != nullptr && c != nullptr && c == form.focusState() && caretKey(key)) return false;

    int ascii = 0;
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() < 127 && key != Qt::Key_Delete) ascii = t[0].unicode();
    int code = vbKeyCode(key);
    if (code == 0 && ascii != 0) code = QChar(ascii).toUpper().unicode();
    if (code == 0) return true;
    // Alt+Down opens a combo box's list; it is not the arrow that steps it.
    if (key == Qt::Key_Down && (e->modifiers() & Qt::AltModifier)) code = 0;

    QPointer<FormWindow> guard(&window);
    if (code != 0) form.userKey(code, vbShift(e->modifiers()), ascii);
    if (!guard || !form.isLoaded()) return true;

    // The drop-down of a focused combo box opens as Qt's own: F4 or Alt+Down.
    forms::Control* focused = form.focusState();
    if (focused != nullptr && focused == c && focused->kind() == Kind::ComboBox && inputOnForm(*focused) &&
        (key == Qt::Key_F4 || (key == Qt::Key_Down && (e->modifiers() & Qt::AltModifier)))) {
        if (auto* box = qobject_cast<QComboBox*>(window.widgetOf(focused))) box->showPopup();
    }
    return true;
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            FormWindow* w = windowOf(watched);
            return w != nullptr && routeKey(*w, watched, static_cast<QKeyEvent*>(event));
        }
        case QEvent::MouseButtonRelease: {
            FormWindow* w = windowOf(watched);
            if (w == nullptr) return false;
            if (w->form().state().enabled) {
                w->systemMoveReleased(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
                return false;
            }
            return true;
        }
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::ContextMenu: {
            // A disabled form takes no input, yet its controls keep their looks: filter, don't disable.
            FormWindow* w = windowOf(watched);
            return w != nullptr && !w->form().state().enabled;
        }
        default:
            return false;
    }
}

}  // namespace qt
