// One widget per control. The 3-D and common controls, labels, images, lines and the tab control
// are drawn here (ControlView); text boxes, lists, combo boxes and the calendar are Qt's own
// widgets, kept showing the control's state. Nothing here decides anything: presses, releases,
// drops and steps become the control's user*() calls, and the state comes back through update().
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "common/forms/forms.h"

namespace qt {

class FormWindow;

// Whether the control shows: its own visible flag and, on a tab control, its page.
bool showsOnScreen(const forms::Control& c);
// Whether the kind of control has a double-click event of its own; for the others a
// double-click is two clicks, as on the design's platform.
bool hasDoubleClick(forms::Kind kind);
// Whether Qt moved the focus for the user (a click, Tab): only then is it the user's choice of
// control; the focus Qt gives a window when it becomes active is not.
bool userFocusReason(Qt::FocusReason reason);
// Whether the control has the form's focus, which its focus mark shows.
bool hasFocusMark(const forms::Control& c);
// Pixels at the left of a list row that belong to its tick box.
int listCheckZone();
// Menus, timers and the colour-count control have no widget.
bool hasWidget(forms::Kind kind);

// Makes the widget of `control` under `parent`; apply its state with updateWidget().
QWidget* makeWidget(FormWindow& window, forms::Control& control, QWidget* parent);
// Shows the control's current state on its widget: place, visibility, tooltip, pointer and the
// kind's own values; repaints only that widget.
void updateWidget(FormWindow& window, forms::Control& control, QWidget* widget);

class ControlView : public QWidget {
public:
    ControlView(FormWindow& window, forms::Control& control, QWidget* parent);
    forms::Control& control() const { return control_; }

protected:
    void paintEvent(QPaintEvent*) override;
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
    // The parts of a scroll bar or up-down control that a press can hit.
    enum class Part { None, Less, LessPage, Thumb, MorePage, More };
    Part partAt(QPoint p) const;
    QRect thumbRect() const;
    int valueAtThumb(QPoint p) const;
    void step(Part part);
    int tabAt(QPoint p) const;
    void startDrag();

    void paintButton(QPainter& p);
    void paintPanel(QPainter& p);
    void paintFrame(QPainter& p);
    void paintCheck(QPainter& p, bool round);
    void paintLabel(QPainter& p);
    void paintTextBox(QPainter& p);
    void paintImage(QPainter& p);
    void paintLine(QPainter& p);
    void paintStatusBar(QPainter& p);
    void paintProgress(QPainter& p);
    void paintGradient(QPainter& p);
    void paintScrollBar(QPainter& p);
    void paintUpDown(QPainter& p);
    void paintTab(QPainter& p);

    FormWindow& window_;
    forms::Control& control_;
    bool held_ = false;          // the left button went down here and is still down
    bool afterDouble_ = false;   // the release that ends a double-click: no click of its own
    Part pressedPart_ = Part::None;
    int thumbGrab_ = 0;          // where the thumb was taken, in pixels from its start
    QTimer repeat_;              // arrows and track repeat while held
};

}  // namespace qt
