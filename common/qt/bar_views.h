// Scroll bars and up-down controls: the parts a press can hit, the repeat while an arrow or the
// track is held, and the thumb drag. The steps themselves are the run time's (userArrow, userPage,
// userScroll, userSetValue, userStep).
#pragma once

#include <QPixmap>
#include <QTimer>

#include "common/qt/view.h"

namespace qt {

class BarView : public ControlView {
public:
    BarView(ViewHost& host, forms::Control& control, QWidget* parent);
    // The parts of a scroll bar or up-down control that a press can hit.
    enum class Part { None, Less, LessPage, Thumb, MorePage, More };
    Part partAt(QPoint p) const;
    QRect thumbRect() const;
    // How many times the track and arrows were drawn afresh (once per size and enabled state).
    int drawings() const { return drawings_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void leftPressed(QPoint at) override;
    void leftMoved(QPoint at) override;
    void leftReleased(QPoint at) override;

private:
    bool isUpDown() const { return control().kind() == forms::Kind::UpDown; }
    int valueAtThumb(QPoint p) const;
    void step(Part part);
    void paintScrollBar(QPainter& p);
    void paintUpDown(QPainter& p);
    bool partDown(Part part) const;

    Part pressedPart_ = Part::None;
    int thumbGrab_ = 0;  // where the thumb was taken, in pixels from its start
    QTimer repeat_;      // arrows and track repeat while held
    QPixmap drawn_;      // the track and both arrows, raised
    QSize drawnSize_;
    bool drawnEnabled_ = false;
    int drawings_ = 0;
};

}  // namespace qt
