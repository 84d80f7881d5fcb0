/*
 * Carries mouse, drag and focus events of a drawn widget to its control, with positions in twips,
 * and repaints the widget afterwards. A press goes to the control first, which may turn it into a
 * drag; if the control holds it, the hook for the kind's parts follows. Moves and releases of a
 * held press reach the hook before the control. Calls into the control may destroy this widget, so
 * handlers that go on afterwards check a QPointer first.
 */
#include "common/qt/view.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include "common/qt/keys.h"
#include "common/qt/kinds.h"
#include "common/qt/looks.h"
#include "common/qt/qt_platform.h"

namespace qt {

MouseInput mouseInput(const QMouseEvent& e, QPoint at) {
    return {vbButton(e.button()), vbButtons(e.buttons()), vbShift(e.modifiers()), static_cast<float>(twips(at.x())),
            static_cast<float>(twips(at.y()))};
}

bool userFocusReason(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

ControlView::ControlView(ViewHost& host, forms::Control& control, QWidget* parent)
    : QWidget(parent), host_(host), control_(control) {
    // Without tracking, Qt sends moves only while a button is down, and userMouseMove would miss
    // the others.
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_Hover, false);
    setFocusPolicy(qt::focusPolicy(control.kind()));
}

void ControlView::stateChanged() { host_.repaintSoon(this); }

// Takes the pointer's place at the moment of the call instead of keeping a flag, which is why
// moves, enters and leaves repaint while the control is held.
bool ControlView::drawnDown() const {
    return control_.heldState() && rect().contains(mapFromGlobal(QCursor::pos()));
}

bool ControlView::focusMarked() const { return control_.form().isLoaded() && control_.form().focusState() == &control_; }

void ControlView::startDrag() {
    const QPixmap icon = pixmapFile(control_.form().app().file(control_.state().dragIcon));
    auto* drag = new QDrag(this);
    drag->setMimeData(host_.dragData(control_));
    if (!icon.isNull()) {
        drag->setPixmap(icon);
        // The icon hangs by its middle: one of 32 by 32 pixels is held at (16, 16).
        drag->setHotSpot(QPoint(icon.width() / 2, icon.height() / 2));
    }
    // Runs an event loop of its own until the drag ends, so press() returns right after it without
    // touching the widget.
    drag->exec(Qt::MoveAction);
}

void ControlView::press(QMouseEvent* e, bool second) {
    const QPoint at = e->position().toPoint();
    const MouseInput m = mouseInput(*e, at);
    QPointer<ControlView> self(this);
    const forms::Press result = second ? control_.userSecondPress(m.button, m.shift, m.x, m.y)
                                       : control_.userPress(m.button, m.shift, m.x, m.y);
    if (!self) return;
    if (result == forms::Press::StartsDrag) {
        startDrag();
        return;
    }
    if (result == forms::Press::Delivered && e->button() == Qt::LeftButton && control_.heldState()) leftPressed(at);
    if (self) update();
}

void ControlView::mousePressEvent(QMouseEvent* e) { press(e, false); }

void ControlView::mouseDoubleClickEvent(QMouseEvent* e) { press(e, true); }

void ControlView::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    QPointer<ControlView> self(this);
    if (e->button() == Qt::LeftButton && control_.heldState()) {
        // The part goes first, while the control still counts as held; userRelease then learns
        // whether the pointer was inside.
        leftReleased(at);
        if (!self) return;
    }
    const MouseInput m = mouseInput(*e, at);
    control_.userRelease(m.button, m.shift, m.x, m.y, rect().contains(at));
    if (self) update();
}

void ControlView::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    QPointer<ControlView> self(this);
    // Read before the calls below, which may change it.
    const bool held = control_.heldState();
    if (held && (e->buttons() & Qt::LeftButton)) {
        leftMoved(at);
        if (!self) return;
    }
    const MouseInput m = mouseInput(*e, at);
    control_.userMouseMove(m.buttons, m.shift, m.x, m.y);
    if (self && held) update();
}

void ControlView::enterEvent(QEnterEvent*) {
    QPointer<ControlView> self(this);
    control_.userEnter();
    if (self && control_.heldState()) update();
}

void ControlView::leaveEvent(QEvent*) {
    QPointer<ControlView> self(this);
    control_.userLeave();
    if (self && control_.heldState()) update();
}

void ControlView::dragEnterEvent(QDragEnterEvent* e) {
    // Qt sends moves and the drop only to a widget that accepted the enter, so a drag without a
    // known source ends here.
    if (host_.dragSource(e->mimeData()) != nullptr) e->acceptProposedAction();
}

void ControlView::dragMoveEvent(QDragMoveEvent* e) {
    if (host_.dragSource(e->mimeData()) != nullptr) e->acceptProposedAction();
}

void ControlView::dropEvent(QDropEvent* e) {
    forms::Control* source = host_.dragSource(e->mimeData());
    if (source == nullptr) return;
    e->acceptProposedAction();
    control_.userDrop(*source, static_cast<float>(twips(e->position().x())), static_cast<float>(twips(e->position().y())));
}

void ControlView::focusInEvent(QFocusEvent* e) {
    QPointer<ControlView> self(this);
    // Focus that moves while the platform applies state is not the user's doing and is not
    // reported; the repaint follows either way.
    if (!host_.platform().applying() && userFocusReason(e->reason())) control_.userFocus();
    if (self) update();
}

void ControlView::focusOutEvent(QFocusEvent*) { update(); }

}  // namespace qt
