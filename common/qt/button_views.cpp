/*
 * Paints push buttons, check boxes and option buttons from the control's current state; the input
 * side is left to ControlView. Both paint functions work from the ground up: background, edge or
 * box, mark, caption and last the focus mark, each over what came before. The pressed look comes
 * from drawnDown(), and nothing is cached between repaints.
 */
#include "common/qt/button_views.h"

#include <QPainter>

#include "common/qt/looks.h"

namespace qt {

// The three points are offsets from the box's corner and suit a box of kCheckSize: a short stroke
// down to (5, 8), then a longer one up to (9, 4). The painter is left with the tick's pen.
void drawTick(QPainter& p, const QRect& box, const QColor& ink) {
    QPen tick(ink, 2);
    tick.setCapStyle(Qt::SquareCap);
    p.setPen(tick);
    const QPoint o = box.topLeft();
    p.drawPolyline(QPolygon{{o + QPoint(3, 6), o + QPoint(5, 8), o + QPoint(9, 4)}});
}

void ButtonView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const forms::Design& s = control().state();
    const bool down = drawnDown();
    p.fillRect(rect(), color(s.backColor, buttonFace()));
    QRect edge = rect();
    forms::Form& form = control().form();
    if (form.isLoaded() && form.defaultButton() == &control()) {
        // The default button, the one Enter presses, has a heavier border.
        p.setPen(darkShadow());
        // An outline drawn with a one pixel pen covers one pixel more than the rectangle's size
        // each way, hence the -1: a 75 by 25 button is outlined as 74 by 24.
        p.drawRect(edge.adjusted(0, 0, -1, -1));
        edge.adjust(1, 1, -1, -1);
    }
    buttonEdge(p, edge, down);
    // Picture and caption are both placed in this rectangle, so a pressed button moves them
    // together by one pixel.
    const QRect face = edge.adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0);
    const QPixmap pm = pixmap(control().pictureState());
    if (!pm.isNull()) {
        QRect r(QPoint(0, 0), pm.size());
        r.moveCenter(face.center());
        p.drawPixmap(r, pm);
    }
    // A caption too long for one line wraps, as the design's buttons do.
    drawCaption(p, face, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, text(s.caption),
                color(s.foreColor, Qt::black), s.enabled);
    if (focusMarked()) focusMark(p, edge.adjusted(3, 3, -4, -4));
}

void CheckView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const auto& s = control().state();
    if (s.backColor != forms::kDefaultColor) p.fillRect(rect(), color(s.backColor, buttonFace()));
    const QRect box(0, (height() - kCheckSize) / 2, kCheckSize, kCheckSize);
    const bool on = s.value != 0;
    const QColor well = (drawnDown() || !s.enabled) ? buttonFace() : QColor(Qt::white);
    if (round_) {
        p.setRenderHint(QPainter::Antialiasing);
        // The half pixel inset centres the one pixel pen on whole pixels, which keeps the
        // antialiased rim sharp.
        const QRectF c = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(well);
        p.drawEllipse(c);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(buttonShadow(), 1));
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: this arc
        // runs from 45 to 225 degrees, the upper left half, and the next one covers the lower
        // right.
        p.drawArc(c, 45 * 16, 180 * 16);
        p.setPen(QPen(buttonHighlight(), 1));
        p.drawArc(c, 225 * 16, 180 * 16);
        p.setPen(QPen(darkShadow(), 1));
        p.drawArc(c.adjusted(1, 1, -1, -1), 45 * 16, 180 * 16);
        if (on) {
            p.setPen(Qt::NoPen);
            p.setBrush(s.enabled ? QColor(Qt::black) : buttonShadow());
            p.drawEllipse(QRectF(box).center(), 2.2, 2.2);
            p.setBrush(Qt::NoBrush);
        }
        p.setRenderHint(QPainter::Antialiasing, false);
    } else {
        p.fillRect(box, well);
        wellEdge(p, box);
        if (on) drawTick(p, box, s.enabled ? QColor(Qt::black) : buttonShadow());
    }
    const QRect r(kCheckSize + 4, 0, width() - kCheckSize - 4, height());
    drawCaption(p, r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, text(s.caption),
                color(s.foreColor, Qt::black), s.enabled);
    if (focusMarked()) {
        const QFontMetrics fm(font());
        // Measured with the caption's own alignment, so the mark hugs the text and not the whole
        // width; the intersection keeps it inside the view when the caption is too long.
        const QRect f = fm.boundingRect(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text(s.caption));
        focusMark(p, f.adjusted(-1, 0, 1, 0).intersected(rect().adjusted(0, 0, -1, -1)));
    }
}

}  // namespace qt
