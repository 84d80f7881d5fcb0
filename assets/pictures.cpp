// The program's pictures. Sizes are the sizes of the controls that show them, so
// nothing is scaled at run time.
#include "pictures.h"

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

#include "paint_kit.h"

namespace assets {

namespace {

using namespace palette;

// Users that cycle through the colours wrap by the array's size, but firstBackground indexes the
// first five directly, so the list must not shrink below five.
const std::array<QColor, 7> kBallColours{
    QColor(0xC6, 0x00, 0x00), QColor(0x20, 0x50, 0xD0), QColor(0x20, 0xA0, 0x30), QColor(0xF0, 0xB0, 0x00),
    QColor(0x90, 0x30, 0xB0), QColor(0xF0, 0x70, 0x10), QColor(0x10, 0x90, 0xA0),
};

// Faint outlined balls scattered over a light surface: texture that never competes with text.
void scatterFaintBalls(QPainter& p, const QRect& area, unsigned seed, int count, int alpha) {
    // A fresh generator with a fixed seed makes the scatter depend on the arguments alone and not
    // on pictures drawn before.
    Scatter rnd(seed);
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rnd.next() * area.width(), area.top() + rnd.next() * area.height());
        // Radii run from 6 to just under 16. Centres stay inside the area but rims may reach that
        // far outside it, so the caller must allow for the overhang.
        const double r = 6 + rnd.next() * 10;
        QColor colour = kBallColours[static_cast<std::size_t>(i) % kBallColours.size()];
        colour.setAlpha(alpha);
        p.setPen(QPen(colour, 1.2));
        p.drawEllipse(c, r, r);
        // The inner ring has half the radius and half the opacity, in whole numbers: 34 becomes
        // 17.
        colour.setAlpha(alpha / 2);
        p.setPen(QPen(colour, 1.0));
        p.drawEllipse(c, r * 0.5, r * 0.5);
    }
    p.restore();
}

QImage form1Background() {
    QImage img = opaqueCanvas(455, 300, Qt::white);
    QPainter p;
    beginPainting(p, img);
    QLinearGradient g(0, 0, 0, 300);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(255, 246, 236));
    p.fillRect(img.rect(), g);
    // A very light diagonal lattice, like the security print on a lottery slip.
    p.setPen(QPen(QColor(251, 224, 187, 70), 1.0));
    // Each line moves 300 across over the 300 height, hence 45 degrees. Starting at -300 is what
    // fills the corners: the first line of one family ends at the bottom-left corner, and the last
    // start, 442, carries the lattice past the right edge.
    for (int x = -300; x < 455; x += 14) {
        p.drawLine(QPointF(x, 0), QPointF(x + 300, 300));
        p.drawLine(QPointF(x + 300, 0), QPointF(x, 300));
    }
    scatterFaintBalls(p, img.rect(), 77, 18, 34);
    // The return value is formed before the local painter is destroyed, so the painter is ended
    // explicitly to release the image first. The other pictures do the same.
    p.end();
    return img;
}

QImage titlePanel() {
    QImage img = opaqueCanvas(313, 21, navy);
    QPainter p;
    beginPainting(p, img);
    QLinearGradient g(0, 0, 313, 0);
    g.setColorAt(0, navy);
    g.setColorAt(0.55, QColor(0x60, 0x10, 0x50));
    g.setColorAt(1, darkRed);
    p.fillRect(img.rect(), g);
    QLinearGradient gloss(0, 0, 0, 21);
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 20));
    // The stops at 0.5 and 0.51 are almost touching, so the sheen breaks off sharply at
    // mid-height, around row 10, and turns into a shade that deepens to the bottom. Spreading them
    // apart would blur that into a plain fade.
    gloss.setColorAt(0.51, QColor(0, 0, 0, 0));
    gloss.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(img.rect(), gloss);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 20, 313, 1), QColor(0, 0, 0, 140));
    p.fillRect(QRect(0, 0, 313, 1), QColor(255, 255, 255, 80));
    p.end();
    return img;
}

QImage menuIcon() {
    QImage img = transparentCanvas(32, 32);
    QPainter p;
    beginPainting(p, img);
    // The half-pixel position puts the one-pixel outline on whole pixels, 3 to 4 on the left. The
    // die ends at 27.5 and its shadow at 29, inside the 32-pixel icon.
    drawDie(p, QRectF(3.5, 3.5, 24, 24), 5);
    p.end();
    return img;
}

// Both states place the note in the same rectangle, so it does not jump when one icon replaces the
// other.
QImage musicIcon(bool on) {
    QImage img = transparentCanvas(32, 32);
    QPainter p;
    beginPainting(p, img);
    if (on) {
        drawMusicNote(p, QRectF(1, 1, 30, 30), gold, QColor(90, 50, 0));
    } else {
        drawMusicNote(p, QRectF(1, 1, 30, 30), QColor(165, 165, 165), QColor(60, 60, 60));
        // The universal "no": a red ring with a slash, thinly edged so it shows on any panel.
        p.setBrush(Qt::NoBrush);
        // The sign is drawn twice, a wide pale pass and then a narrower red one, which leaves 0.7
        // pixels of edge on either side. The radius of 13.5 plus half the wide pen is 15.5, just
        // inside the icon. The slash ends lie about 13.4 from the centre, so they disappear under
        // the ring.
        p.setPen(QPen(QColor(255, 255, 255, 150), 4.0));
        p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
        p.drawLine(QPointF(6.5, 6.5), QPointF(25.5, 25.5));
        p.setPen(QPen(QColor(0xE0, 0x10, 0x10), 2.6, Qt::SolidLine, Qt::FlatCap));
        p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
        p.drawLine(QPointF(6.5, 6.5), QPointF(25.5, 25.5));
    }
    p.end();
    return img;
}

QImage drag777() {
    QImage img = transparentCanvas(32, 32);
    QPainter p;
    beginPainting(p, img);
    // One reel window of a slot machine.
    const QRectF tile(2.5, 2.5, 27, 27);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The tile ends at 29.5 and its shadow at 31, so a larger tile or offset would be cut off by
    // the 32-pixel canvas.
    p.drawRoundedRect(tile.translated(1.5, 1.5), 5, 5);
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.5, numberBox);
    g.setColorAt(1, numberBox.darker(125));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 60, 0), 1.4));
    p.drawRoundedRect(tile, 5, 5);
    drawSeven(p, QRectF(7, 5.5, 18, 21), numberRed, QColor(90, 0, 0));
    p.end();
    return img;
}

QImage webPanel() {
    QImage img = opaqueCanvas(143, 21, face);
    QPainter p;
    beginPainting(p, img);
    QLinearGradient g(0, 0, 0, 21);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.5, QColor(232, 240, 255));
    g.setColorAt(1, QColor(190, 205, 240));
    p.fillRect(img.rect(), g);
    // The bevel comes after the gradient, which fills the whole rectangle and would otherwise wipe
    // it out.
    drawBevel(p, img.rect(), true);
    p.end();
    return img;
}

QImage ticketListBackground() {
    QImage img = opaqueCanvas(393, 325, QColor(255, 250, 235));
    QPainter p;
    beginPainting(p, img);
    QLinearGradient g(0, 0, 393, 325);
    g.setColorAt(0, QColor(255, 252, 242));
    g.setColorAt(1, QColor(252, 238, 214));
    p.fillRect(img.rect(), g);
    // Ruled paper with a red margin, like a ticket ledger.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing is off so that the rules stay one pixel thick. They run from y 30 in steps of
    // 18 down to 318, and the red margin lines painted next cross over them.
    for (int y = 30; y < 325; y += 18) p.fillRect(QRect(0, y, 393, 1), QColor(150, 180, 230, 110));
    p.fillRect(QRect(30, 0, 1, 325), QColor(0xC6, 0, 0, 110));
    p.fillRect(QRect(33, 0, 1, 325), QColor(0xC6, 0, 0, 60));
    // Perforation along the top edge.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 180, 150));
    // The dots sit 12 apart from x 8, and the last one is centred at 392, the final pixel column.
    // The bevel drawn afterwards covers its part of that edge.
    for (int x = 8; x < 393; x += 12) p.drawEllipse(QPointF(x, 8), 2.2, 2.2);
    drawBevel(p, img.rect(), true);
    p.end();
    return img;
}

QImage restoreIcon() {
    QImage img = opaqueCanvas(106, 106, numberBox);
    QPainter p;
    beginPainting(p, img);
    QRadialGradient bg(QPointF(40, 35), 90);
    bg.setColorAt(0, QColor(255, 248, 235));
    bg.setColorAt(1, numberBox.darker(112));
    p.fillRect(img.rect(), bg);
    // A ticket stub peeking out behind the ball.
    p.save();
    // Moving the origin before rotating makes the ticket tilt about the point (53, 60), and its
    // rectangle and dashed line can then use plain upright coordinates. The restore below is
    // needed so that the ball and its letter are not tilted too.
    p.translate(53, 60);
    p.rotate(-14);
    const QRectF ticket(-44, -16, 88, 40);
    p.setPen(QPen(QColor(150, 90, 30), 1.2));
    QLinearGradient tg(ticket.topLeft(), ticket.bottomLeft());
    tg.setColorAt(0, QColor(255, 255, 255));
    tg.setColorAt(1, QColor(235, 225, 205));
    p.setBrush(tg);
    p.drawRoundedRect(ticket, 4, 4);
    p.setPen(QPen(QColor(150, 90, 30, 160), 1.0, Qt::DashLine));
    p.drawLine(QPointF(-30, -14), QPointF(-30, 22));
    p.restore();
    drawBall(p, QPointF(55, 50), 32, numberRed, QStringLiteral("P"));
    // A small smile under the letter: friendly, not corporate.
    p.setPen(QPen(numberRed.darker(150), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Going counterclockwise from 200 through 270, the bottom, to 340 degrees draws a curve that
    // opens upwards. Its box is centred on x 55 like the ball and ends at y 65, still on the white
    // label disc, which reaches about 67.6.
    p.drawArc(QRectF(47, 56, 16, 9), 200 * 16, 140 * 16);
    drawBevel(p, img.rect(), true);
    p.end();
    return img;
}

QImage logoBackground() {
    QImage img = opaqueCanvas(177, 138, navy);
    QPainter p;
    beginPainting(p, img);
    QLinearGradient g(0, 0, 0, 138);
    g.setColorAt(0, QColor(40, 60, 160));
    g.setColorAt(1, navy.darker(160));
    p.fillRect(img.rect(), g);
    // Soft rays from behind where the logo sits.
    const QPointF centre(88.5, 69);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        // Rays start every pi/8 but are only pi/16 wide, so lit and unlit wedges of equal width
        // alternate and 16 of them close the circle. Their length of 200 exceeds the 112 or so
        // from the centre to a corner, which keeps the outer ends out of the picture.
        const double a0 = i * std::numbers::pi / 8.0;
        const double a1 = a0 + std::numbers::pi / 16.0;
        QPolygonF ray;
        ray << centre << centre + QPointF(std::cos(a0), std::sin(a0)) * 200
            << centre + QPointF(std::cos(a1), std::sin(a1)) * 200;
        p.setBrush(QColor(255, 255, 255, 16));
        p.drawPolygon(ray);
    }
    // The glow fades to nothing exactly at the radius of the circle it fills, so no rim shows
    // against the rays.
    QRadialGradient glow(centre, 70);
    glow.setColorAt(0, QColor(255, 220, 120, 90));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.setBrush(glow);
    p.drawEllipse(centre, 70, 70);
    drawBevel(p, img.rect(), true);
    p.end();
    return img;
}

// The margin of 3 gives the emblem a radius of 50 on a clear background, so whatever lies behind
// the logo shows around it.
QImage logo() {
    QImage img = transparentCanvas(106, 106);
    QPainter p;
    beginPainting(p, img);
    drawCorvaneEmblem(p, QRectF(3, 3, 100, 100));
    p.end();
    return img;
}

QImage splashBackground() {
    QImage img = opaqueCanvas(500, 341, splashGrey);
    QPainter p;
    beginPainting(p, img);
    // Fine pinstripes a shade either side of the base grey keep it (64,64,64) on average.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Rows repeat as 70, 64, 58, 64, whose mean is 64. Changing one stripe shade calls for an
    // equal and opposite change in the other.
    for (int y = 0; y < 341; y += 4) p.fillRect(QRect(0, y, 500, 1), QColor(70, 70, 70));
    for (int y = 2; y < 341; y += 4) p.fillRect(QRect(0, y, 500, 1), QColor(58, 58, 58));
    // Accent bands in the title bar's colours at top and bottom.
    QLinearGradient band(0, 0, 500, 0);
    band.setColorAt(0, navy.lighter(160));
    band.setColorAt(1, numberRed);
    // The bands are placed symmetrically: six rows lie above the upper one and six below the lower
    // one. The ball centres that follow keep four rows away from either band, though their rims
    // may cross it.
    p.fillRect(QRect(0, 6, 500, 4), band);
    p.fillRect(QRect(0, 331, 500, 4), band);
    p.setRenderHint(QPainter::Antialiasing, true);
    scatterFaintBalls(p, QRect(0, 14, 500, 313), 4242, 14, 28);
    drawBevel(p, img.rect(), true);
    p.end();
    return img;
}

// The opaque canvas has the same base grey as the splash background. Paint order gives the depth:
// the stand shows through the translucent globe, the balls cover the globe's back, and the
// reflection lies over the balls.
QImage splashPicture() {
    QImage img = opaqueCanvas(200, 200, splashGrey);
    QPainter p;
    beginPainting(p, img);
    const QPointF c(100, 88);
    const double r = 74;
    // Stand.
    QLinearGradient stand(60, 0, 140, 0);
    stand.setColorAt(0, QColor(120, 30, 30));
    stand.setColorAt(0.4, QColor(230, 80, 80));
    stand.setColorAt(1, QColor(90, 10, 10));
    p.setPen(QPen(QColor(40, 0, 0), 1.2));
    p.setBrush(stand);
    QPolygonF foot;
    foot << QPointF(78, 150) << QPointF(122, 150) << QPointF(150, 188) << QPointF(50, 188);
    p.drawPolygon(foot);
    p.drawRoundedRect(QRectF(40, 184, 120, 10), 4, 4);
    // Glass globe: back half first, balls, then the front reflection.
    QRadialGradient glass(c, r);
    glass.setColorAt(0, QColor(200, 220, 255, 30));
    glass.setColorAt(0.85, QColor(200, 220, 255, 60));
    glass.setColorAt(1, QColor(230, 240, 255, 140));
    p.setBrush(glass);
    p.setPen(QPen(QColor(220, 230, 255, 200), 1.5));
    p.drawEllipse(c, r, r);
    // Most balls settled in rows at the bottom, two tumbling above them.
    const std::array<std::array<double, 3>, 12> balls{{
        {72, 138, 15}, {101, 141, 15}, {130, 137, 15},
        {56, 112, 15}, {86, 113, 15}, {116, 111, 15}, {145, 108, 14},
        {71, 86, 14}, {101, 85, 15}, {129, 82, 14},
        {86, 52, 13}, {120, 44, 13},
    }};
    // Matched to the balls by index, so both lists must change together. Colours wrap after seven:
    // the ball at index 7, numbered 42, is red like the one at index 0. The balls are drawn
    // without shadows, which would fall on neighbours already painted.
    const std::array<int, 12> numbers{7, 14, 21, 3, 28, 35, 9, 42, 17, 11, 33, 5};
    for (std::size_t i = 0; i < balls.size(); ++i)
        drawBall(p, QPointF(balls[i][0], balls[i][1]), balls[i][2], kBallColours[i % kBallColours.size()],
                 QString::number(numbers[i]), false);
    p.setPen(Qt::NoPen);
    QRadialGradient shine(c - QPointF(30, 34), 34);
    shine.setColorAt(0, QColor(255, 255, 255, 170));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(c - QPointF(30, 34), 34, 26);
    p.end();
    return img;
}

// A ball turning on its axis: the white number disc slides across the face.
QImage splashFrame(int frame) {
    QImage img = opaqueCanvas(32, 32, splashGrey);
    QPainter p;
    beginPainting(p, img);
    const QPointF c(16, 16);
    const double r = 13;
    drawBall(p, c, r, numberRed, {}, false);
    // Frames 0, 1 and 2 show the disc left, centred and right. At 0.7 radians the sine shifts it
    // by about 4.6 pixels and the cosine narrows it to about 76 percent, as a disc on a sphere
    // would look when turned away; frame 1 has no shift and full width.
    const double angle = (frame - 1) * 0.7;  // -0.7, 0, 0.7 radians
    const double dx = std::sin(angle) * r * 0.55;
    const double squash = std::cos(angle);
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r - 0.5, r - 0.5);
    p.setClipPath(clip);
    const QPointF dc = c + QPointF(dx, 0);
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.6));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(dc, 6.5 * squash, 6.5);
    // The 7 shares the disc's centre and its horizontal squash, so the two turn as one. Its height
    // stays the same.
    drawSeven(p, QRectF(dc.x() - 4.0 * squash, dc.y() - 4.5, 8.0 * squash, 9.0), numberRed, numberRed.darker(160));
    p.restore();
    // Keep the highlight fixed while the ball turns: that is what sells the rotation.
    QRadialGradient h(c - QPointF(5, 6), 5);
    h.setColorAt(0, QColor(255, 255, 255, 200));
    h.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(h);
    p.drawEllipse(c - QPointF(5, 6), 5, 5);
    p.end();
    return img;
}

// Coordinates are on a 64-unit grid, so s is 1 for the application icon and 0.5 for the 32-pixel
// splash icon. There the pen limits take effect: the ticket outline would be 0.6 wide and is held
// at 1. The pen and brush are left changed on return, so a caller that draws on must set its own.
void drawAppIconInto(QPainter& p, double size) {
    const double s = size / 64.0;
    // A pale ticket behind a red ball bearing a 7.
    p.save();
    p.translate(32 * s, 36 * s);
    p.rotate(-12);
    const QRectF ticket(-29 * s, -17 * s, 58 * s, 34 * s);
    QLinearGradient tg(ticket.topLeft(), ticket.bottomLeft());
    tg.setColorAt(0, QColor(255, 252, 240));
    tg.setColorAt(1, numberBox);
    p.setBrush(tg);
    p.setPen(QPen(QColor(150, 80, 20), std::max(1.0, 1.2 * s)));
    p.drawRoundedRect(ticket, 4 * s, 4 * s);
    p.restore();
    const QPointF c(32 * s, 30 * s);
    const double r = 22 * s;
    // No label is passed, because the figure is a drawn shape and not text. The disc and the 7
    // therefore follow here, over the ball's highlight.
    drawBall(p, c, r, numberRed);
    p.setPen(QPen(QColor(0, 0, 0, 60), std::max(0.5, 0.8 * s)));
    p.setBrush(QColor(252, 252, 252));
    p.drawEllipse(c, r * 0.55, r * 0.55);
    drawSeven(p, QRectF(c.x() - 7 * s, c.y() - 8 * s, 14 * s, 16 * s), numberRed, numberRed.darker(170));
    // Sparkle.
    const QPointF sp(52 * s, 10 * s);
    p.setPen(QPen(QColor(255, 230, 120), std::max(1.0, 1.6 * s), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(sp - QPointF(5 * s, 0), sp + QPointF(5 * s, 0));
    p.drawLine(sp - QPointF(0, 5 * s), sp + QPointF(0, 5 * s));
}

// Painted on opaque splash grey, so the icon blends in only where the surface behind it has that
// same grey.
QImage splashIcon() {
    QImage img = opaqueCanvas(32, 32, splashGrey);
    QPainter p;
    beginPainting(p, img);
    drawAppIconInto(p, 32);
    p.end();
    return img;
}

QImage splashLogo() {
    QImage img = opaqueCanvas(32, 32, splashGrey);
    QPainter p;
    beginPainting(p, img);
    drawCorvaneEmblem(p, QRectF(1, 1, 30, 30));
    p.end();
    return img;
}

QImage appIcon() {
    QImage img = transparentCanvas(64, 64);
    QPainter p;
    beginPainting(p, img);
    drawAppIconInto(p, 64);
    p.end();
    return img;
}

QImage optionsPicture() {
    QImage img = opaqueCanvas(256, 106, face);
    QPainter p;
    beginPainting(p, img);
    QLinearGradient g(0, 0, 0, 106);
    g.setColorAt(0, QColor(235, 242, 255));
    g.setColorAt(1, QColor(170, 190, 235));
    p.fillRect(img.rect(), g);
    // Speaker: a box and a cone.
    QLinearGradient body(20, 0, 60, 0);
    body.setColorAt(0, QColor(90, 90, 100));
    body.setColorAt(1, QColor(40, 40, 50));
    p.setPen(QPen(QColor(20, 20, 30), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(22, 38, 20, 30), 3, 3);
    QPolygonF cone;
    cone << QPointF(42, 40) << QPointF(66, 18) << QPointF(66, 88) << QPointF(42, 66);
    QLinearGradient cg(42, 18, 66, 88);
    cg.setColorAt(0, QColor(140, 140, 160));
    cg.setColorAt(1, QColor(50, 50, 70));
    p.setBrush(cg);
    p.drawPolygon(cone);
    // Sound waves leaving the cone.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // The arcs share the centre (62, 53), level with the middle of the cone, with radii 18, 32
        // and 46 and pens thinning from 4.0 to 2.4. They run from -45 to 45 degrees, facing right,
        // and the largest ends at x 108, short of the trace that starts at 118.
        const double rr = 18 + i * 14;
        QColor colour = i == 1 ? navy.lighter(200) : numberRed;
        p.setPen(QPen(colour, 4.0 - i * 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(62 - rr, 53 - rr, 2 * rr, 2 * rr), -45 * 16, 90 * 16);
    }
    // A wave trace running out to the right, fading as it goes.
    QPainterPath wave;
    for (int x = 118; x <= 244; ++x) {
        // t goes from 0 to 1 over the 126 pixels and the sine completes three cycles, 42 pixels
        // each. The height shrinks from 26 to 7.8; the minus sign makes the first swing go up,
        // since y grows downwards, to about y 28.5.
        const double t = (x - 118) / 126.0;
        const double y = 53 - 26 * (1.0 - 0.7 * t) * std::sin(t * 6.0 * std::numbers::pi);
        if (x == 118) wave.moveTo(x, y); else wave.lineTo(x, y);
    }
    QLinearGradient wg(118, 0, 244, 0);
    wg.setColorAt(0, numberRed);
    wg.setColorAt(1, navy.lighter(180));
    p.setPen(QPen(QBrush(wg), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
    // The one sunken bevel among these pictures: the panel looks set into the window instead of
    // raised from it.
    drawBevel(p, img.rect(), false);
    p.end();
    return img;
}

QImage linkPointer() {
    QImage img = transparentCanvas(32, 32);
    QPainter p;
    beginPainting(p, img);
    // At 32 pixels one grid unit is one pixel, so the fingertip is at about x 12, y 1, and its
    // outline still fits below the top edge. A change to the hand's shape moves that tip.
    drawPointingHand(p, QRectF(0, 0, 32, 32));
    p.end();
    return img;
}

// The balls zigzag between x 20 and 30 at y 22, 58, 94, 130 and 166, so the lowest ends at 178 of
// 187. The right-hand ones reach x 42, while the faint balls, centred from x 60 with radii below
// 16, stay to the right of about 44.
QImage firstBackground() {
    QImage img = opaqueCanvas(384, 187, Qt::white);
    QPainter p;
    beginPainting(p, img);
    QLinearGradient g(0, 0, 384, 0);
    g.setColorAt(0, numberBox);
    g.setColorAt(0.35, QColor(255, 248, 238));
    g.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(img.rect(), g);
    // A column of balls down the left edge; the fields sit to their right.
    for (int i = 0; i < 5; ++i)
        drawBall(p, QPointF(i % 2 ? 30 : 20, 22 + i * 36), 12, kBallColours[static_cast<std::size_t>(i)]);
    scatterFaintBalls(p, QRect(60, 0, 324, 187), 911, 10, 26);
    drawBevel(p, img.rect(), true);
    p.end();
    return img;
}

}  // namespace

// The folder must exist, and a QGuiApplication must be running because some pictures draw text.
// Returns false if any picture could not be saved, which the tool turns into a failing exit code.
bool writePictures(const std::filesystem::path& folder) {
    // The table holds functions, so each image is drawn when its turn comes and released after
    // saving. The count must match the entries: a larger number would leave an entry with a null
    // name and an empty function, and calling that throws. File names count the splash frames from
    // 1, splashFrame from 0.
    const std::array<std::pair<const char*, std::function<QImage()>>, 22> pictures{{
        {"form1_background.png", form1Background},
        {"title_panel.png", titlePanel},
        {"menu_icon.png", menuIcon},
        {"music_on.png", [] { return musicIcon(true); }},
        {"music_off.png", [] { return musicIcon(false); }},
        {"drag777.png", drag777},
        {"web_panel.png", webPanel},
        {"ticket_list_background.png", ticketListBackground},
        {"restore_icon.png", restoreIcon},
        {"logo_background.png", logoBackground},
        {"logo.png", logo},
        {"splash_background.png", splashBackground},
        {"splash_picture.png", splashPicture},
        {"splash_frame1.png", [] { return splashFrame(0); }},
        {"splash_frame2.png", [] { return splashFrame(1); }},
        {"splash_frame3.png", [] { return splashFrame(2); }},
        {"splash_icon1.png", splashIcon},
        {"splash_logo.png", splashLogo},
        {"options_picture.png", optionsPicture},
        {"link_pointer.png", linkPointer},
        {"first_background.png", firstBackground},
        {"app_icon.png", appIcon},
    }};
    bool ok = true;
    for (const auto& [name, draw] : pictures) {
        const std::filesystem::path path = folder / name;
        if (!draw().save(QString::fromStdString(path.string()), "PNG")) {
            std::fprintf(stderr, "make_assets: cannot write %s\n", path.c_str());
            // The loop carries on after a failure, so one run reports each picture that cannot be
            // written.
            ok = false;
        }
    }
    return ok;
}

}  // namespace assets
