// Buttons and boxes: the plain and the 3-D button, check boxes and option buttons.
#pragma once

#include "common/qt/view.h"

namespace qt {

class ButtonView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A check box, or with `round` an option button.
class CheckView : public ControlView {
public:
    CheckView(ViewHost& host, forms::Control& control, QWidget* parent, bool round)
        : ControlView(host, control, parent), round_(round) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool round_;
};

// The side of the box of a check box or option button, in pixels; also a list row's tick box.
inline constexpr int kCheckSize = 13;
// Draws the tick of a check box in `box`.
void drawTick(QPainter& p, const QRect& box, const QColor& ink);

}  // namespace qt
