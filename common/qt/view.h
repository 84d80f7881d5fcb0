// The base of the drawn views: one widget per control, with the input plumbing every kind shares.
// A view decides nothing: it hit-tests, converts pixels to twips and Qt's buttons to the design's,
// and calls the run time's gesture entries (forms::Control::userPress and the others), which hold
// the rules. The kinds' own views (button_views, panel_views, bar_views) only paint and say what a
// press on one of their parts means.
#pragma once

#include <QWidget>

#include "common/forms/forms.h"

class QMimeData;

namespace qt {

class QtPlatform;

// What a view needs of the window it lies in.
class ViewHost {
public:
    virtual QtPlatform& platform() const = 0;
    // Repaints the widget with the next frame (timers may change a control hundreds of times a second).
    virtual void repaintSoon(QWidget* w) = 0;
    // The drag of a panel with automatic dragging, and the control a drop carries.
    virtual QMimeData* dragData(forms::Control& source) const = 0;
    virtual forms::Control* dragSource(const QMimeData* data) const = 0;

protected:
    ~ViewHost() = default;
};

// A mouse event's place in twips and its button and shift in the design's codes.
struct MouseInput {
    int button;
    int buttons;
    int shift;
    float x;
    float y;
};
MouseInput mouseInput(const QMouseEvent& e, QPoint at);

class ControlView : public QWidget {
public:
    ControlView(ViewHost& host, forms::Control& control, QWidget* parent);
    forms::Control& control() const { return control_; }
    // The control's state changed: repaint with the next frame. Views that keep a drawing of
    // their unchanging parts drop it here when the part changed.
    virtual void stateChanged();

protected:
    // Hooks of the kinds with parts (scroll bars, up-down controls, tab controls): a left press
    // that reached the control, a move and a release of that press.
    virtual void leftPressed(QPoint) {}
    virtual void leftMoved(QPoint) {}
    virtual void leftReleased(QPoint) {}

    // Drawn pressed: the left button went down here, is still held, and the pointer is over it.
    bool drawnDown() const;
    bool focusMarked() const;
    ViewHost& host() const { return host_; }

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void press(QMouseEvent* e, bool second);
    void startDrag();

    ViewHost& host_;
    forms::Control& control_;
};

// Whether Qt moved the focus for the user by Tab: only then is it the user's choice of control.
// A press gives the focus through the run time, which gives it on the left button only.
bool userFocusReason(Qt::FocusReason reason);

}  // namespace qt
