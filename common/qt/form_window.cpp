#include "common/qt/form_window.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "common/qt/keys.h"
#include "common/qt/looks.h"
#include "common/qt/qt_platform.h"

namespace qt {

using forms::Kind;

namespace {

constexpr const char* kDragFormat = "application/x-pickory-control";

// The designs give a window's outer size, laid out for the frame of the platform they were drawn
// for; the client area keeps that platform's size whatever frame our window manager adds.
struct Frame {
    int border = 0;
    int caption = 0;
};

Frame frameOf(const forms::FormDesign& d) {
    if (d.borderStyle == 0) return {};
    return {d.borderStyle == 2 ? 4 : 3, d.titleBar ? 19 : 0};
}

// Drawn by us where the window manager draws no frame: no title bar, or no border at all.
bool frameless(const forms::FormDesign& d) { return d.borderStyle == 0 || !d.titleBar; }

}  // namespace

// The client area: the form's background colour and picture, and the form's own mouse events.
class FormWindow::Client : public QWidget {
public:
    explicit Client(FormWindow& window) : QWidget(&window), window_(window) {
        setMouseTracking(true);
        setAcceptDrops(true);
        // A press on the background leaves the focus where it is, as the design's platform does.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const forms::FormDesign& d = window_.form().state().design;
        p.fillRect(rect(), color(d.backColor, buttonFace()));
        if (!d.picture.empty()) p.drawPixmap(0, 0, pixmapFile(window_.form().app().file(d.picture)));
    }
    void mousePressEvent(QMouseEvent* e) override {
        const MouseInput m = mouseInput(*e, e->position().toPoint());
        window_.form().userPress(m.button, m.shift, m.x, m.y);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const MouseInput m = mouseInput(*e, e->position().toPoint());
        window_.form().userRelease(m.button, m.shift, m.x, m.y, rect().contains(e->position().toPoint()));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        const MouseInput m = mouseInput(*e, e->position().toPoint());
        window_.form().userSecondPress(m.button, m.shift, m.x, m.y);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const MouseInput m = mouseInput(*e, e->position().toPoint());
        window_.form().userMouseMove(m.buttons, m.shift, m.x, m.y);
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (window_.dragSource(e->mimeData()) != nullptr) e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (window_.dragSource(e->mimeData()) != nullptr) e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        forms::Control* source = window_.dragSource(e->mimeData());
        if (source == nullptr) return;
        e->acceptProposedAction();
        window_.form().userDrop(*source, static_cast<float>(twips(e->position().x())),
                                static_cast<float>(twips(e->position().y())));
    }

private:
    FormWindow& window_;
};

FormWindow::FormWindow(QtPlatform& platform, forms::Form& form) : QWidget(nullptr), platform_(platform), form_(form) {
    frame_.setSingleShot(true);
    connect(&frame_, &QTimer::timeout, this, [this] {
        lastFrame_.start();
        const auto widgets = std::exchange(dirty_, {});
        for (const QPointer<QWidget>& w : widgets) {
            if (w) w->update();
        }
    });
    const forms::FormDesign& d = form.state().design;
    // Every flag is set here, before the native window exists: setting window flags on a shown
    // widget hides it and makes a new X window.
    Qt::WindowFlags flags = d.showInTaskbar ? Qt::Window : Qt::Tool;
    if (frameless(d)) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (d.controlBox) flags |= Qt::WindowCloseButtonHint;
        if (d.borderStyle == 2) flags |= Qt::WindowMinimizeButtonHint;
    }
    if (form.state().topmost) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(text(form.name()));
    if (!d.icon.empty()) setWindowIcon(QIcon(pixmapFile(form.app().file(d.icon))));
    client_ = new Client(*this);
    build();
    winId();  // the native window exists from the load on, so stacking can be set while hidden
    apply();
}

FormWindow::~FormWindow() = default;

void FormWindow::build() {
    std::vector<std::pair<forms::Control*, QWidget*>> made;
    for (forms::Control* c : form_.controls()) {
        QWidget* w = makeWidget(*this, *c, client_);
        if (w == nullptr) continue;
        w->setObjectName(text(c->name()));
        widgets_.insert(c, w);
        controls_.insert(w, c);
        made.emplace_back(c, w);
    }
    // Containers first, then declaration order among siblings: later controls lie on top.
    for (auto& [c, w] : made) {
        if (QWidget* box = widgets_.value(c->container(), nullptr)) w->setParent(box);
    }
    for (auto& [c, w] : made) w->raise();
    for (auto& [c, w] : made) {
        Shown& shown = shown_[c];
        shown.widget = w;
        updateWidget(*this, *c, w, shown.applied);
    }
}

void FormWindow::placeClient() {
    const forms::FormDesign& d = form_.state().design;
    const Frame f = frameOf(d);
    const QSize outer(std::max(1, px(d.width)), std::max(1, px(d.height)));
    if (frameless(d) && d.insideSize) {
        client_->setGeometry(f.border, f.border, outer.width(), outer.height());
    } else if (frameless(d)) {
        client_->setGeometry(f.border, f.border, std::max(1, outer.width() - 2 * f.border),
                             std::max(1, outer.height() - 2 * f.border - f.caption));
    } else {
        client_->setGeometry(0, 0, width(), height());
    }
}

void FormWindow::apply() {
    PlatformApplying guard(platform_);
    const forms::FormState& st = form_.state();
    const forms::FormDesign& d = st.design;
    const QString title = text(d.caption);
    if (windowTitle() != title) setWindowTitle(title);

    const Frame f = frameOf(d);
    QSize size(std::max(1, px(d.width)), std::max(1, px(d.height)));
    if (d.insideSize) {
        if (frameless(d)) size += QSize(2 * f.border, 2 * f.border + f.caption);
    } else if (!frameless(d)) {
        size -= QSize(2 * f.border, 2 * f.border + f.caption);
    }
    size = size.expandedTo(QSize(1, 1));
    if (this->size() != size || minimumSize() != size) setFixedSize(size);
    placeClient();
    // The outer frame's top-left corner is the form's left and top.
    const QPoint at(px(d.left), px(d.top));
    if (pos() != at) move(at);

    // The topmost band is changed on the live window: on the widget it would hide and re-create it.
    if (QWindow* handle = windowHandle()) {
        if (handle->flags().testFlag(Qt::WindowStaysOnTopHint) != st.topmost) {
            Qt::WindowFlags flags = windowFlags();
            flags.setFlag(Qt::WindowStaysOnTopHint, st.topmost);
            overrideWindowFlags(flags);
            handle->setFlag(Qt::WindowStaysOnTopHint, st.topmost);
        }
    }

    switch (st.mousePointer) {
        case forms::vbHourglass: setCursor(Qt::WaitCursor); break;
        case 13: setCursor(Qt::BusyCursor); break;
        case forms::vbArrow: setCursor(Qt::ArrowCursor); break;
        default: unsetCursor(); break;
    }

    // A window is mapped and unmapped only once the handler that asked for it has ended, in the
    // state it has by then. A hide and a show in one handler (the ticket list's load hides the main
    // window, the keep shows it again) must not reach the window manager as an unmap and a map close
    // together: openbox erases the state of a window it unmaps, at times after Qt has written it for
    // the new map. And a window shown and then put into the topmost band in one handler must be
    // mapped with its stacking already set: a request to a window that openbox has not taken on yet
    // is lost.
    if (st.visible != isVisible() && !syncPending_) scheduleSync();
    update();
}

void FormWindow::scheduleSync() {
    syncPending_ = true;
    const int generation = ++syncGeneration_;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation != syncGeneration_) return;  // asked again later: that one maps it
        syncPending_ = false;
        if (!form_.isLoaded()) return;
        PlatformApplying applying(platform_);
        if (form_.state().visible && !isVisible()) {
            show();
            raise();
            activateWindow();
        } else if (!form_.state().visible && isVisible()) {
            hide();
        }
    });
}

// Windows waiting for their map are mapped in the order they were asked for, and the window
// manager puts the last one mapped in front: a window raised while it waits goes to the end.
void FormWindow::mapLast() {
    if (syncPending_) scheduleSync();
}

void FormWindow::repaintSoon(QWidget* w) {
    constexpr qint64 kFrameMs = 16;
    // A change after a quiet spell shows at once; changes that follow each other faster than the
    // frames wait for the next one together.
    if (!frame_.isActive() && (!lastFrame_.isValid() || lastFrame_.elapsed() >= kFrameMs)) {
        lastFrame_.start();
        w->update();
        return;
    }
    if (!dirty_.contains(w)) dirty_.append(w);
    if (!frame_.isActive()) frame_.start(static_cast<int>(std::max<qint64>(1, kFrameMs - lastFrame_.elapsed())));
}

void FormWindow::controlChanged(forms::Control& c) {
    const auto shown = shown_.find(&c);
    if (shown == shown_.end()) return;
    updateWidget(*this, c, shown->widget, shown->applied);
    if (c.kind() == Kind::SSTab) {
        // The page shown decides which of the tab control's children show.
        for (forms::Control* child : form_.controls()) {
            if (child->container() != &c) continue;
            if (QWidget* cw = widgets_.value(child, nullptr)) cw->setVisible(showsOnScreen(*child));
        }
    }
}

void FormWindow::focusControl(forms::Control* c) {
    PlatformApplying guard(platform_);
    QWidget* w = widgets_.value(c, nullptr);
    // The focus mark is drawn from the form's focus: the control that lost it and the one that
    // has it now are repainted, and no other.
    if (marked_ && marked_ != w) marked_->update();
    if (w != nullptr) w->update();
    marked_ = w;
    if (w != nullptr) {
        w->setFocus(Qt::OtherFocusReason);
    } else {
        client_->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* FormWindow::widgetOf(const forms::Control* c) const { return widgets_.value(c, nullptr); }

forms::Control* FormWindow::controlOf(const QWidget* w) const {
    for (; w != nullptr && w != this && w != client_; w = w->parentWidget()) {
        if (forms::Control* c = controls_.value(w, nullptr)) return c;
    }
    return nullptr;
}

QPoint FormWindow::globalPoint(float x, float y) const {
    return client_->mapToGlobal(QPoint(px(static_cast<forms::Twips>(x)), px(static_cast<forms::Twips>(y))));
}

void FormWindow::systemMoveStarted(QPoint from) {
    systemMove_ = true;
    moveFrom_ = from;
    windowFrom_ = pos();
}

void FormWindow::systemMoveReleased(QPoint at) {
    if (!systemMove_) return;
    systemMove_ = false;
    if ((at - moveFrom_).manhattanLength() < QApplication::startDragDistance() && pos() == windowFrom_) return;
    // The place itself comes with the window manager's move event; here the press learns it moved.
    const forms::FormDesign& d = form_.state().design;
    form_.userMoved(d.left, d.top);
}

void FormWindow::followPointer() {
    if (QGuiApplication::mouseButtons() == Qt::NoButton) return;
    // No window manager to move us: follow the pointer here until the button comes up, as the
    // platform's own move loop does. The release ends the drag and reaches no control.
    class Follow : public QObject {
    public:
        Follow(FormWindow& w, QEventLoop& loop) : w_(w), loop_(loop), start_(QCursor::pos()), origin_(w.pos()) {}
        bool eventFilter(QObject*, QEvent* e) override {
            switch (e->type()) {
                case QEvent::MouseMove:
                    w_.move(origin_ + QCursor::pos() - start_);
                    return true;
                case QEvent::MouseButtonRelease:
                    if (static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton) loop_.quit();
                    return true;
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonDblClick:
                    return true;
                default:
                    return false;
            }
        }

    private:
        FormWindow& w_;
        QEventLoop& loop_;
        QPoint start_;
        QPoint origin_;
    };
    QEventLoop loop;
    Follow follow(*this, loop);
    QPointer<FormWindow> self(this);
    qApp->installEventFilter(&follow);
    grabMouse();
    loop.exec();
    qApp->removeEventFilter(&follow);
    if (self) releaseMouse();
}

QMimeData* FormWindow::dragData(forms::Control& source) const {
    auto* data = new QMimeData;
    data->setData(kDragFormat, QByteArray::number(reinterpret_cast<quintptr>(&source)));
    return data;
}

forms::Control* FormWindow::dragSource(const QMimeData* data) const {
    if (data == nullptr || !data->hasFormat(kDragFormat) || platform_.program() == nullptr) return nullptr;
    bool ok = false;
    const quintptr id = data->data(kDragFormat).toULongLong(&ok);
    if (!ok) return nullptr;
    // Only a control of this program is ever taken from a drag.
    for (forms::Form* f : platform_.program()->forms()) {
        for (forms::Control* c : f->controls()) {
            if (reinterpret_cast<quintptr>(c) == id) return c;
        }
    }
    return nullptr;
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && isVisible()) {
        form_.userActivate();
        // Qt hands the active window's focus to a widget of its choosing; the form's own focus
        // is the one that counts, so the keyboard focus goes back there.
        QTimer::singleShot(0, this, [this] {
            if (form_.isLoaded()) focusControl(form_.focusState());
        });
    }
    return QWidget::event(e);
}

// A window without a control box cannot be minimised, though some window managers offer it all
// the same: it comes straight back, so a dialog that keeps another window disabled never vanishes.
void FormWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || form_.state().design.controlBox || !isMinimized()) return;
    QTimer::singleShot(0, this, [this] {
        if (!isMinimized()) return;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        if (form_.isLoaded() && form_.state().visible) show();
    });
}

// The window manager's close request: the form decides, the window stays.
void FormWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    form_.userClose();
}

// A window moved by the window manager's move (or by our own follow) tells the form where it is now.
void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (platform_.applying() || !isVisible() || !form_.isLoaded()) return;
    const forms::FormDesign& d = form_.state().design;
    const QPoint at = pos();
    if (at == QPoint(px(d.left), px(d.top))) return;
    form_.userMoved(twips(at.x()), twips(at.y()));
}

void FormWindow::paintEvent(QPaintEvent*) {
    const forms::FormDesign& d = form_.state().design;
    if (!frameless(d) || d.borderStyle == 0) return;
    QPainter p(this);
    p.fillRect(rect(), buttonFace());
    buttonEdge(p, rect(), false);
}

}  // namespace qt
