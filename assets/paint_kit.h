// Drawing pieces shared by the pictures: the late-90s desktop look in a few
// reusable shapes (bevels, glossy balls, a die, a note, a hand, a slot-machine 7).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

namespace assets {

namespace palette {
inline const QColor numberRed{0xC6, 0x00, 0x00};
inline const QColor numberBox{0xFB, 0xE0, 0xBB};
inline const QColor darkRed{0x80, 0x00, 0x10};
inline const QColor navy{0x10, 0x18, 0x70};
inline const QColor gold{0xFF, 0xC8, 0x30};
inline const QColor face{0xC0, 0xC0, 0xC0};
inline const QColor splashGrey{64, 64, 64};
}  // namespace palette

// Opaque pictures fill the whole rectangle; icons keep a transparent background.
QImage opaqueCanvas(int width, int height, const QColor& fill);
QImage transparentCanvas(int width, int height);

// A painter with antialiasing on, which every picture wants except crisp bevels.
void beginPainting(QPainter& painter, QImage& image);

// Classic two-pixel 3-D edge: light top-left, dark bottom-right (or the reverse when sunken).
void drawBevel(QPainter& p, const QRect& r, bool raised);

// Glossy lottery ball; label (if any) sits on a white disc in the middle.
void drawBall(QPainter& p, QPointF centre, double radius, const QColor& base,
              const QString& label = {}, bool shadow = true);

void drawDie(QPainter& p, const QRectF& r, int pips);
void drawMusicNote(QPainter& p, const QRectF& r, const QColor& body, const QColor& outline);
void drawSeven(QPainter& p, const QRectF& r, const QColor& fill, const QColor& outline);
QPainterPath pointingHandPath(const QRectF& r);
void drawPointingHand(QPainter& p, const QRectF& r);
void drawCorvaneEmblem(QPainter& p, const QRectF& r);

// A bold generic sans font; DejaVu Sans where present, the system's sans otherwise.
QFont sansFont(double pixelSize, bool bold = true);

// Draws text with a one-pixel dark shadow, centred in r.
void drawShadowText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour,
                    const QColor& shadow, int flags = Qt::AlignCenter);

// Deterministic pseudo-random numbers for scattered decoration, identical on every build.
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed ? seed : 1u) {}
    double next();  // [0, 1)

private:
    unsigned state_;
};

}  // namespace assets
