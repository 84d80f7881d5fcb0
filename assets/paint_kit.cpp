/*
 * Makes canvases, prepares painters and draws the shapes the pictures are composed from. A picture
 * creates a canvas, opens a painter on it with beginPainting, draws from back to front because
 * later paint covers earlier, and ends the painter itself. The shape functions borrow that painter
 * between save and restore, so the caller's pen, brush, font and hints come back unchanged. Sizes
 * mainly scale with the radius or rectangle passed in, and lower limits on several pen widths keep
 * outlines visible at icon size. Scatter is the one piece with running state, held per object.
 */
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>

namespace assets {

// RGB32 stores no transparency, so translucent paint blends into the fill and the result stays
// opaque. A new QImage holds uninitialised pixels; the fill gives a defined colour wherever
// nothing else is painted.
QImage opaqueCanvas(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Without the fill an icon's background would be leftover memory instead of clear. Premultiplied
// alpha is the transparent format Qt's raster painter handles best.
QImage transparentCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The image must outlive the painting, and the caller must call end() before handing the image on.
// The hints stay in force until changed, so code that wants hard one-pixel edges switches
// antialiasing off itself.
void beginPainting(QPainter& painter, QImage& image) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// "Light" and "Dark" in the colour names mean the top-left and bottom-right sides: a sunken edge
// puts grey in outerLight and white in outerDark. The edge lies inside r and covers its outer two
// pixels, so it is drawn after whatever fills the rectangle.
void drawBevel(QPainter& p, const QRect& r, bool raised) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor outerLight = raised ? QColor(255, 255, 255) : QColor(128, 128, 128);
    const QColor outerDark = raised ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor innerLight = raised ? QColor(230, 230, 230) : QColor(64, 64, 64);
    const QColor innerDark = raised ? QColor(128, 128, 128) : QColor(223, 223, 223);
    const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
    // The light strips stop one pixel short, which leaves the top-right and bottom-left corners to
    // the dark sides. For a width of 32 the light row covers x 0 to 30 and the dark column sits at
    // 31; one ring further in, light covers 1 to 29 and dark sits at 30.
    p.fillRect(QRect(l, t, r.width() - 1, 1), outerLight);
    p.fillRect(QRect(l, t, 1, r.height() - 1), outerLight);
    p.fillRect(QRect(l, b, r.width(), 1), outerDark);
    p.fillRect(QRect(rr, t, 1, r.height()), outerDark);
    p.fillRect(QRect(l + 1, t + 1, r.width() - 3, 1), innerLight);
    p.fillRect(QRect(l + 1, t + 1, 1, r.height() - 3), innerLight);
    p.fillRect(QRect(l + 1, b - 1, r.width() - 2, 1), innerDark);
    p.fillRect(QRect(rr - 1, t + 1, 1, r.height() - 2), innerDark);
    p.restore();
}

// Paints back to front: shadow, body, optional label disc, highlight. With an empty label the face
// stays bare, which lets a caller paint its own disc and figure over it.
void drawBall(QPainter& p, QPointF c, double r, const QColor& base, const QString& label, bool shadow) {
    p.save();
    p.setPen(Qt::NoPen);
    if (shadow) {
        const QPointF sc = c + QPointF(r * 0.12, r * 0.18);
        QRadialGradient sg(sc, r * 1.08);
        // Full shadow strength holds out to three quarters of the radius and then fades to nothing
        // at the rim, so the shadow has no visible edge.
        sg.setColorAt(0.75, QColor(0, 0, 0, 70));
        sg.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setBrush(sg);
        p.drawEllipse(sc, r * 1.08, r * 1.08);
    }
    const QPointF light = c - QPointF(r * 0.35, r * 0.4);
    // Centre and focus both sit up and left of the ball's middle. The far rim is about 1.53 r from
    // that point, just past the gradient's 1.5 r, so it gets the darkest tone, while the near rim
    // at about 0.47 r stays lighter than the base colour.
    QRadialGradient g(light, r * 1.5, light);
    g.setColorAt(0.0, base.lighter(175));
    g.setColorAt(0.4, base);
    g.setColorAt(1.0, base.darker(260));
    p.setBrush(g);
    p.setPen(QPen(base.darker(300), std::max(0.8, r / 18.0)));
    p.drawEllipse(c, r, r);
    if (!label.isEmpty()) {
        const double dr = r * 0.55;
        QRadialGradient dg(c - QPointF(dr * 0.3, dr * 0.3), dr * 1.4);
        dg.setColorAt(0, QColor(255, 255, 255));
        dg.setColorAt(1, QColor(220, 220, 220));
        p.setBrush(dg);
        p.setPen(QPen(QColor(0, 0, 0, 60), std::max(0.5, r / 30.0)));
        p.drawEllipse(c, dr, dr);
        p.setPen(base.darker(150));
        // Two or more characters get a smaller font so that they fit the disc. At r = 15 the disc
        // radius is 8.25: "14" is set at 7.84, rounded to 8 pixels, and "7" at 10.3, rounded to
        // 10.
        p.setFont(sansFont(dr * (label.size() > 1 ? 0.95 : 1.25)));
        p.drawText(QRectF(c.x() - dr, c.y() - dr, 2 * dr, 2 * dr), Qt::AlignCenter, label);
    }
    // Specular spot: what makes it read as a glossy ball at 16 pixels.
    const QPointF spot = c - QPointF(r * 0.4, r * 0.45);
    QRadialGradient h(spot, r * 0.38);
    h.setColorAt(0, QColor(255, 255, 255, 230));
    h.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(h);
    p.drawEllipse(spot, r * 0.38, r * 0.38);
    p.restore();
}

// Expects a square r, since the vertical pip positions also come from the width, and pips from 1
// to 6. The shadow reaches 1.5 pixels beyond r whatever the size, so the canvas needs that margin.
void drawDie(QPainter& p, const QRectF& r, int pips) {
    p.save();
    const double corner = r.width() * 0.2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(r.translated(1.5, 1.5), corner, corner);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(200, 196, 190));
    p.setBrush(g);
    p.setPen(QPen(QColor(90, 80, 80), 1.0));
    p.drawRoundedRect(r, corner, corner);
    const double u = r.width() / 4.0;
    const double pr = r.width() * 0.1;
    auto pip = [&](double gx, double gy) {
        const QPointF c(r.left() + gx * u, r.top() + gy * u);
        QRadialGradient pg(c - QPointF(pr * 0.3, pr * 0.3), pr * 1.3);
        pg.setColorAt(0, palette::numberRed.lighter(140));
        pg.setColorAt(1, palette::numberRed.darker(130));
        p.setPen(Qt::NoPen);
        p.setBrush(pg);
        p.drawEllipse(c, pr, pr);
    };
    // The face is built up in layers: an odd count has the centre pip, 2 and more add one
    // diagonal, 4 and more the other, and 6 the middle of both sides. Five is thus 1 + 2 + 2, and
    // six is 2 + 2 + 2.
    if (pips % 2 == 1) pip(2, 2);
    if (pips >= 2) { pip(1, 1); pip(3, 3); }
    if (pips >= 4) { pip(3, 1); pip(1, 3); }
    if (pips == 6) { pip(1, 2); pip(3, 2); }
    p.restore();
}

void drawMusicNote(QPainter& p, const QRectF& r, const QColor& body, const QColor& outline) {
    // Two beamed eighth notes on a 32-unit grid, scaled into r.
    const double s = r.width() / 32.0;
    // Maps grid units to painter coordinates. The scale comes from the width for both axes, so a
    // rectangle that is not square does not stretch the note.
    auto at = [&](double x, double y) { return QPointF(r.left() + x * s, r.top() + y * s); };
    QPainterPath note;
    QPainterPath head1;
    head1.addEllipse(QPointF(0, 0), 5.2 * s, 3.6 * s);
    QPainterPath head2 = head1;
    // Qt applies the last added operation first: the head is tilted about its own centre at the
    // origin and then moved into place. The other order in the chain would swing it around the
    // origin.
    note.addPath(QTransform().translate(at(9, 25).x(), at(9, 25).y()).rotate(-22).map(head1));
    note.addPath(QTransform().translate(at(23, 21).x(), at(23, 21).y()).rotate(-22).map(head2));
    note.addRect(QRectF(at(12.4, 6.5), at(14.6, 24)));
    note.addRect(QRectF(at(26.4, 3.0), at(28.6, 20)));
    QPolygonF beam;
    beam << at(12.4, 5.5) << at(28.6, 1.5) << at(28.6, 7.0) << at(12.4, 11.0);
    note.addPolygon(beam);
    note.closeSubpath();
    note = note.simplified();
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, body.lighter(140));
    g.setColorAt(1, body.darker(130));
    p.setPen(QPen(outline, std::max(1.0, 1.2 * s), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(note);
    p.restore();
}

// Corners are fractions of width and height separately, so the figure stretches with r, unlike the
// note and the hand. The turning ball relies on this to narrow its 7.
void drawSeven(QPainter& p, const QRectF& r, const QColor& fill, const QColor& outline) {
    auto at = [&](double x, double y) { return QPointF(r.left() + x * r.width(), r.top() + y * r.height()); };
    QPolygonF seven;
    seven << at(0.10, 0.06) << at(0.92, 0.06) << at(0.92, 0.24) << at(0.56, 0.94)
          << at(0.28, 0.94) << at(0.64, 0.27) << at(0.28, 0.27) << at(0.26, 0.34) << at(0.10, 0.34);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPolygon(seven.translated(r.width() * 0.05, r.height() * 0.04));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, fill.lighter(150));
    g.setColorAt(0.5, fill);
    g.setColorAt(1, fill.darker(150));
    p.setBrush(g);
    p.setPen(QPen(outline, std::max(1.0, r.width() / 24.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(seven);
    p.restore();
}

// Uniting the parts leaves a single silhouette, so a pen traces the hand once and not each finger.
// Neighbouring parts must overlap for that: the index finger spans x 9 to 14.5 and the middle
// finger starts at 14.
QPainterPath pointingHandPath(const QRectF& r) {
    // A gloved hand pointing up, index fingertip near the top-left third (the hot spot).
    const double s = r.width() / 32.0;
    auto rr = [&](double x, double y, double w, double h, double radius) {
        QPainterPath part;
        part.addRoundedRect(QRectF(r.left() + x * s, r.top() + y * s, w * s, h * s), radius * s, radius * s);
        return part;
    };
    QPainterPath hand = rr(9, 1, 5.5, 20, 2.75);         // index finger
    hand = hand.united(rr(14, 10, 4.6, 12, 2.3));        // middle
    hand = hand.united(rr(18.3, 11, 4.6, 11, 2.3));      // ring
    hand = hand.united(rr(22.6, 12.5, 4.4, 10, 2.2));    // little
    hand = hand.united(rr(8.5, 16, 18.5, 12, 4));        // palm
    QPainterPath thumb;
    QPolygonF t;
    t << QPointF(r.left() + 9.5 * s, r.top() + 18 * s) << QPointF(r.left() + 4.5 * s, r.top() + 13.5 * s)
      << QPointF(r.left() + 2.5 * s, r.top() + 15.5 * s) << QPointF(r.left() + 8.5 * s, r.top() + 25 * s);
    thumb.addPolygon(t);
    thumb.closeSubpath();
    hand = hand.united(thumb);
    return hand.simplified();
}

void drawPointingHand(QPainter& p, const QRectF& r) {
    const double s = r.width() / 32.0;
    p.save();
    const QPainterPath hand = pointingHandPath(r);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(215, 215, 225));
    p.setBrush(g);
    p.setPen(QPen(Qt::black, 1.3 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hand);
    // Knuckle creases between the folded fingers.
    p.setPen(QPen(QColor(0, 0, 0, 160), 0.9 * s, Qt::SolidLine, Qt::RoundCap));
    // The union swallowed the lines between the fingers, so they are drawn back inside the
    // overlaps: 14.3 lies between 14 and 14.5, 18.5 between 18.3 and 18.6, 22.8 between 22.6 and
    // 22.9. Moving a finger means moving its crease.
    for (double x : {14.3, 18.5, 22.8})
        p.drawLine(QPointF(r.left() + x * s, r.top() + 13.5 * s), QPointF(r.left() + x * s, r.top() + 17.5 * s));
    // Cuff.
    const QRectF cuff(r.left() + 10 * s, r.top() + 27 * s, 15 * s, 4 * s);
    QLinearGradient cg(cuff.topLeft(), cuff.bottomLeft());
    cg.setColorAt(0, QColor(90, 120, 220));
    cg.setColorAt(1, palette::navy);
    p.setBrush(cg);
    p.setPen(QPen(Qt::black, 1.0 * s));
    p.drawRoundedRect(cuff, 1.2 * s, 1.2 * s);
    p.restore();
}

// Everything is scaled from half the shorter side and centred, so a rectangle that is not square
// gets a round emblem. The ring's 0.97 leaves room for half its outline.
void drawCorvaneEmblem(QPainter& p, const QRectF& r) {
    p.save();
    const QPointF c = r.center();
    const double rad = std::min(r.width(), r.height()) / 2.0;
    // Gold ring.
    QLinearGradient ring(r.topLeft(), r.bottomRight());
    ring.setColorAt(0, QColor(255, 240, 170));
    ring.setColorAt(0.5, palette::gold);
    ring.setColorAt(1, QColor(150, 100, 10));
    p.setPen(QPen(QColor(90, 60, 0), std::max(1.0, rad / 40.0)));
    p.setBrush(ring);
    p.drawEllipse(c, rad * 0.97, rad * 0.97);
    // Deep blue disc.
    QRadialGradient disc(c - QPointF(rad * 0.3, rad * 0.35), rad * 1.2);
    disc.setColorAt(0, QColor(70, 100, 210));
    disc.setColorAt(1, palette::navy.darker(150));
    p.setBrush(disc);
    p.setPen(QPen(QColor(60, 40, 0), std::max(0.8, rad / 60.0)));
    p.drawEllipse(c, rad * 0.8, rad * 0.8);
    // The "C": a thick white arc open to the right.
    const double cr = rad * 0.5;
    QPen arc(QColor(255, 255, 255), rad * 0.2, Qt::SolidLine, Qt::FlatCap);
    p.setPen(arc);
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock. Starting at
    // 40 and sweeping 280 ends at 320, which leaves an 80 degree gap on the right; flat caps keep
    // the thick pen from narrowing it.
    p.drawArc(QRectF(c.x() - cr, c.y() - cr, 2 * cr, 2 * cr), 40 * 16, 280 * 16);
    // A red diamond in the mouth of the C: the "lucky pick".
    const double d = rad * 0.2;
    const QPointF dc = c + QPointF(rad * 0.42, 0);
    QPolygonF diamond;
    diamond << dc + QPointF(0, -d) << dc + QPointF(d * 0.75, 0) << dc + QPointF(0, d) << dc + QPointF(-d * 0.75, 0);
    QLinearGradient dg(dc - QPointF(0, d), dc + QPointF(0, d));
    dg.setColorAt(0, QColor(255, 110, 110));
    dg.setColorAt(1, palette::numberRed.darker(140));
    p.setBrush(dg);
    p.setPen(QPen(QColor(255, 255, 255, 200), std::max(0.6, rad / 60.0)));
    p.drawPolygon(diamond);
    // Gloss across the upper half.
    QLinearGradient gloss(QPointF(c.x(), c.y() - rad), QPointF(c.x(), c.y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(c.x() - rad * 0.7, c.y() - rad * 0.78, rad * 1.4, rad * 0.85));
    p.restore();
}

QFont sansFont(double pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    // Rounds to the nearest pixel and never goes below 1, because Qt rejects a pixel size of zero
    // or less.
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize + 0.5)));
    font.setBold(bold);
    return font;
}

// The shadow pass must come first or it would cover the text. The font is the painter's current
// one, so the caller sets it beforehand.
void drawShadowText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour,
                    const QColor& shadow, int flags) {
    p.save();
    p.setPen(shadow);
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

// A xorshift step: a state that is not zero never becomes zero, while zero would repeat for ever,
// which is why the constructor turns seed 0 into 1. The remainder is at most 1000002, so the
// result stays below 1. From state 1 the next state is 270369, giving about 0.27.
double Scatter::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_ % 1000003u) / 1000003.0;
}

}  // namespace assets
