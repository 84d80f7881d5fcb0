/*
 * Draws scroll bars and up-down controls and turns presses on their parts into calls on the
 * control they show. leftPressed asks partAt what was hit, then either notes where the thumb was
 * taken or calls step and starts the repeat timer; leftMoved scrolls with the thumb and
 * leftReleased ends the press. thumbRect and valueAtThumb map value to pixels and back, both from
 * trackOf, so that painting, hit testing and dragging agree. pressedPart_ is the state that ties
 * the handlers, the timer and the pressed look together.
 */
#include "common/qt/bar_views.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/qt/looks.h"

namespace qt {

namespace {

// A scroll bar along its length, in pixels: an arrow at each end, the track between them and the
// thumb in the track.
struct Track {
    bool vertical;
    int length;
    int arrow;
    int track;
    int thumb;
};

// The arrows are square until the bar is shorter than two of them. A vertical bar 16 wide and 200
// tall gets arrows of 16, a track of 168 and a thumb of 16; at 20 tall the arrows shrink to 10
// each, and track and thumb to 0.
Track trackOf(const QWidget& w, const forms::Design& s) {
    const bool vertical = s.style == 1;
    const int thick = vertical ? w.width() : w.height();
    const int length = vertical ? w.height() : w.width();
    const int arrow = std::min(thick, length / 2);
    const int track = length - 2 * arrow;
    return {vertical, length, arrow, track, std::min(track, std::max(8, thick))};
}

}  // namespace

BarView::BarView(ViewHost& host, forms::Control& control, QWidget* parent) : ControlView(host, control, parent) {
    repeat_.setTimerType(Qt::PreciseTimer);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // The first timeout comes 400 ms after the press, as leftPressed sets it; from then on the
        // steps follow every 50 ms.
        repeat_.setInterval(50);
        // Like the platform's own arrows: the step repeats only while the pointer stays on the part.
        if (!this->control().heldState()) {
            repeat_.stop();
            return;
        }
        if (partAt(mapFromGlobal(QCursor::pos())) == pressedPart_) step(pressedPart_);
    });
}

QRect BarView::thumbRect() const {
    const auto& s = control().state();
    const Track t = trackOf(*this, s);
    const int range = s.max - s.min;
    // The product is taken in 64 bits because a wide value range times pixels can exceed an int.
    // In the 200 pixel bar, with 152 pixels of room, range 0 to 100 and value 25, the thumb starts
    // at 16 + 38 = 54. An empty range leaves it at the start of the track.
    const int at =
        t.arrow + (range > 0 ? static_cast<int>(static_cast<long long>(t.track - t.thumb) * (s.value - s.min) / range) : 0);
    return t.vertical ? QRect(0, at, width(), t.thumb) : QRect(at, 0, t.thumb, height());
}

BarView::Part BarView::partAt(QPoint p) const {
    if (!rect().contains(p)) return Part::None;
    if (isUpDown()) return p.y() < height() / 2 ? Part::More : Part::Less;
    const Track t = trackOf(*this, control().state());
    const int along = t.vertical ? p.y() : p.x();
    if (along < t.arrow) return Part::Less;
    if (along >= t.length - t.arrow) return Part::More;
    const QRect thumb = thumbRect();
    if (along < (t.vertical ? thumb.top() : thumb.left())) return Part::LessPage;
    if (along > (t.vertical ? thumb.bottom() : thumb.right())) return Part::MorePage;
    return Part::Thumb;
}

int BarView::valueAtThumb(QPoint p) const {
    const auto& s = control().state();
    const Track t = trackOf(*this, s);
    const int room = t.track - t.thumb;
    // A thumb that fills its track cannot move, so the value stays; this also keeps the division
    // below from dividing by zero.
    if (room <= 0) return s.value;
    // Taking off thumbGrab_ keeps the thumb from jumping to the pointer. A thumb taken 5 pixels
    // from its start and now held at 59 gives 59 - 5 - 16 = 38, a quarter of 152, so value 25 of 0
    // to 100.
    const int along = (t.vertical ? p.y() : p.x()) - thumbGrab_ - t.arrow;
    const double f = std::clamp(static_cast<double>(along) / room, 0.0, 1.0);
    return s.min + static_cast<int>(std::lround(f * (s.max - s.min)));
}

void BarView::step(Part part) {
    // The view may be gone when the control's call returns, so update() runs only if this pointer
    // still holds.
    QPointer<BarView> self(this);
    if (isUpDown()) {
        static_cast<forms::UpDown&>(control()).userStep(part == Part::More ? +1 : -1);
    } else {
        auto& bar = static_cast<forms::FlatScrollBar&>(control());
        switch (part) {
            case Part::Less: bar.userArrow(-1); break;
            case Part::More: bar.userArrow(+1); break;
            case Part::LessPage: bar.userPage(-1); break;
            case Part::MorePage: bar.userPage(+1); break;
            default: return;
        }
    }
    if (self) update();
}

void BarView::leftPressed(QPoint at) {
    pressedPart_ = partAt(at);
    if (pressedPart_ == Part::Thumb) {
        const QRect t = thumbRect();
        thumbGrab_ = control().state().style == 1 ? at.y() - t.top() : at.x() - t.left();
        return;
    }
    if (pressedPart_ == Part::None) return;
    QPointer<BarView> self(this);
    step(pressedPart_);
    // The step itself may have destroyed the view or ended the hold; the timer starts only if
    // neither happened.
    if (self && control().heldState()) repeat_.start(400);
}

void BarView::leftMoved(QPoint at) {
    // Part::Thumb is never returned for an up-down control, which makes the cast to a scroll bar
    // valid.
    if (pressedPart_ == Part::Thumb) static_cast<forms::FlatScrollBar&>(control()).userScroll(valueAtThumb(at));
}

void BarView::leftReleased(QPoint at) {
    repeat_.stop();
    // The part is cleared before the control is called, so whatever runs inside that call finds
    // nothing pressed.
    const Part part = std::exchange(pressedPart_, Part::None);
    if (part == Part::Thumb) static_cast<forms::FlatScrollBar&>(control()).userSetValue(valueAtThumb(at));
}

bool BarView::partDown(Part part) const {
    return control().heldState() && pressedPart_ == part && partAt(mapFromGlobal(QCursor::pos())) == part;
}

void BarView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool on = control().state().enabled;
    // The track's pattern and the raised arrows are drawn once per size and enabled state; a
    // repaint copies them and draws only the thumb and what is pressed.
    if (drawn_.isNull() || drawnSize_ != size() || drawnEnabled_ != on) {
        // The pixmap is made in device pixels and told its ratio, so the paint functions go on
        // working in widget coordinates: at ratio 2 a 16 by 200 bar gets 32 by 400 pixels.
        const qreal ratio = devicePixelRatioF();
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(buttonFace());
        QPainter dp(&drawn_);
        if (isUpDown()) {
            paintUpDown(dp);
        } else {
            paintScrollBar(dp);
        }
        drawnSize_ = size();
        drawnEnabled_ = on;
        ++drawings_;
    }
    p.drawPixmap(0, 0, drawn_);
    const bool vertical = control().state().style == 1;
    if (isUpDown()) {
        const QRect up(0, 0, width(), height() / 2);
        const QRect down(0, height() / 2, width(), height() - height() / 2);
        for (auto [r, part, dir] : {std::tuple{up, Part::More, 0}, std::tuple{down, Part::Less, 1}}) {
            if (!partDown(part)) continue;
            p.fillRect(r, buttonFace());
            buttonEdge(p, r, true);
            triangle(p, r.translated(1, 1), dir, on);
        }
        return;
    }
    const auto& s = control().state();
    const Track t = trackOf(*this, s);
    if (control().heldState() && (pressedPart_ == Part::LessPage || pressedPart_ == Part::MorePage)) {
        const QRect th = thumbRect();
        const int arrow = t.arrow, length = t.length;
        // The strip between arrow and thumb on the pressed side. With the thumb at 54 to 69 in a
        // 200 pixel bar, the upper strip covers 16 to 53 and the lower one 70 to 183.
        QRect page = pressedPart_ == Part::LessPage
                         ? (vertical ? QRect(0, arrow, width(), th.top() - arrow) : QRect(arrow, 0, th.left() - arrow, height()))
                         : (vertical ? QRect(0, th.bottom() + 1, width(), length - arrow - th.bottom() - 1)
                                     : QRect(th.right() + 1, 0, length - arrow - th.right() - 1, height()));
        p.fillRect(page, QColor(0, 0, 0, 90));
    }
    const QRect less = vertical ? QRect(0, 0, width(), t.arrow) : QRect(0, 0, t.arrow, height());
    const QRect more = vertical ? QRect(0, height() - t.arrow, width(), t.arrow) : QRect(width() - t.arrow, 0, t.arrow, height());
    for (auto [r, part, dir] : {std::tuple{less, Part::Less, vertical ? 0 : 2}, std::tuple{more, Part::More, vertical ? 1 : 3}}) {
        if (!partDown(part)) continue;
        p.fillRect(r, buttonFace());
        buttonEdge(p, r, true);
        triangle(p, r.translated(1, 1), dir, on);
    }
    if (on && s.max > s.min) {
        const QRect th = thumbRect();
        p.fillRect(th, buttonFace());
        buttonEdge(p, th, false);
    }
    if (focusMarked()) focusMark(p, thumbRect().adjusted(2, 2, -3, -3));
}

// The unchanging parts: the track's dither of light and face, and both arrows raised.
void BarView::paintScrollBar(QPainter& p) {
    const auto& s = control().state();
    const Track t = trackOf(*this, s);
    // Only every other pixel is set, shifted by one on odd rows; the face colour between them is
    // the fill paintEvent made before calling this.
    for (int y = 0; y < height(); ++y) {
        for (int x = (y % 2); x < width(); x += 2) p.fillRect(x, y, 1, 1, Qt::white);
    }
    const QRect less = t.vertical ? QRect(0, 0, width(), t.arrow) : QRect(0, 0, t.arrow, height());
    const QRect more = t.vertical ? QRect(0, height() - t.arrow, width(), t.arrow) : QRect(width() - t.arrow, 0, t.arrow, height());
    for (auto [r, dir] : {std::tuple{less, t.vertical ? 0 : 2}, std::tuple{more, t.vertical ? 1 : 3}}) {
        p.fillRect(r, buttonFace());
        buttonEdge(p, r, false);
        triangle(p, r, dir, s.enabled);
    }
}

void BarView::paintUpDown(QPainter& p) {
    const bool on = control().state().enabled;
    const QRect up(0, 0, width(), height() / 2);
    const QRect down(0, height() / 2, width(), height() - height() / 2);
    for (auto [r, dir] : {std::tuple{up, 0}, std::tuple{down, 1}}) {
        p.fillRect(r, buttonFace());
        buttonEdge(p, r, false);
        triangle(p, r, dir, on);
    }
}

}  // namespace qt
