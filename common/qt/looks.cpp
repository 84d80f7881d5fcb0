/*
 * Converts the run time's twips, colours, fonts and pictures into Qt's, and paints the edges,
 * captions and marks that the views share. The scale is fixed at its first use and pictures stay
 * cached by path. The painting helpers change the pen of the caller's painter and do not put it
 * back, so a caller sets its own afterwards. Edges cover the outermost pixels of the rectangle
 * they get, so the caller fills it first.
 */
#include "common/qt/looks.h"

#include "common/forms/files.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include <QPolygonF>

namespace qt {

// The first call settles the value for the whole run, so it must come after the application has
// its screen; without one, 96 DPI would stick. 120 DPI gives 1440 / 120 = 12.
double twipsPerPixel() {
    static const double value = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
        return 1440.0 / (dpi > 0 ? dpi : 96.0);
    }();
    return value;
}

// Rounds to the nearest pixel: at 15 twips each, 100 twips are 6.67 pixels and give 7. At usual
// scales pixels turned to twips and back come out the same, but twips may not.
int px(forms::Twips t) { return static_cast<int>(std::lround(t / twipsPerPixel())); }

forms::Twips twips(double pixels) { return static_cast<forms::Twips>(std::lround(pixels * twipsPerPixel())); }

QString text(const std::string& s) { return QString::fromStdString(s); }

QColor buttonFace() { return {192, 192, 192}; }
QColor buttonShadow() { return {128, 128, 128}; }
QColor buttonHighlight() { return {255, 255, 255}; }
QColor darkShadow() { return {0, 0, 0}; }

// The system colours the designs name, with the values of the platform they were drawn for.
static QColor systemColor(unsigned index, const QColor& fallback) {
    switch (index) {
        case 0x05: return Qt::white;                // window background
        case 0x08: return Qt::black;                // window text
        case 0x0D: return {0, 0, 128};              // highlight
        case 0x0E: return Qt::white;                // highlight text
        case 0x0F: return buttonFace();             // button face
        case 0x10: return buttonShadow();           // button shadow
        case 0x11: return buttonShadow();           // grey text
        case 0x12: return Qt::black;                // button text
        case 0x14: return buttonHighlight();        // button highlight
        case 0x15: return darkShadow();             // 3-D dark shadow
        case 0x16: return {223, 223, 223};          // 3-D light
        case 0x18: return {255, 255, 225};          // tooltip background
        default: return fallback;
    }
}

QColor color(forms::Color c, const QColor& fallback) {
    if (c == forms::kDefaultColor) return fallback;
    // The top bit marks a system colour with its index in the low byte: 0x8000000F is the button
    // face. Otherwise red is the low byte: 0x00FF8000 gives red 0, green 128, blue 255.
    if (c & 0x80000000u) return systemColor(c & 0xFFu, fallback);
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
}

void installFontSubstitutes() {
    // Liberation is metric-compatible with Arial and Times New Roman, so captions fit their boxes as
    // designed; the display faces get the nearest installed look, with DejaVu as the last resort.
    const QStringList sans{"Liberation Sans", "DejaVu Sans"};
    QFont::insertSubstitutions("Arial", sans);
    QFont::insertSubstitutions("Arial MT Black", sans);
    QFont::insertSubstitutions("MS Sans Serif", sans);
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Broadway BT", {"URW Gothic", "DejaVu Sans"});
    QFont::insertSubstitutions("Broadway", {"URW Gothic", "DejaVu Sans"});
    QFont::insertSubstitutions("Brush Script MT", {"Z003", "URW Chancery L", "DejaVu Serif"});
}

QFont font(const forms::Font& f) {
    QFont q(QString::fromStdString(f.name));
    q.setPointSizeF(f.size > 0 ? f.size : 8.25);
    int weight = f.weight != 0 ? f.weight : (f.bold ? 700 : 400);
    // Its substitutes are the same as plain Arial's, so the weight has to carry the heavy look.
    if (f.name == "Arial MT Black") weight = 900;
    q.setWeight(static_cast<QFont::Weight>(weight));
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    // Small captions in 3-D boxes read better without sub-pixel hinting games.
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

QPixmap pixmapFile(const std::string& path) {
    static QHash<QString, QPixmap> cache;
    const QString key = QString::fromStdString(path);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Read as bytes through the run time: a special file is refused without blocking, and a
        // folder name that is not valid UTF-8 still reaches the file. A refused file shows no picture.
        QPixmap pm;
        if (const auto bytes = forms::readRegularFile(path, 64u << 20)) {
            pm.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<uint>(bytes->size()));
        }
        // A refused or unreadable file is stored as a null pixmap too, so it is not tried again at
        // each paint. Entries stay for the whole run: a file changed on disk later keeps its first
        // picture.
        it = cache.insert(key, pm);
    }
    return *it;
}

QPixmap pixmap(const forms::Picture& picture) {
    if (!picture || picture->file.empty()) return {};
    return pixmapFile(picture->file);
}

// Draws `width` nested rings, one pixel further in each time, and stops early once the rectangle
// is too small: width 3 on 10 by 10 gives rings of 10, 8 and 6. The first colour's lines end a
// pixel short, so the bottom-left and top-right corners belong to the second.
void bevel(QPainter& p, const QRect& r, bool raised, int width) {
    const QColor light = raised ? buttonHighlight() : buttonShadow();
    const QColor dark = raised ? buttonShadow() : buttonHighlight();
    QRect e = r;
    for (int i = 0; i < width && e.width() > 1 && e.height() > 1; ++i) {
        p.setPen(light);
        p.drawLine(e.topLeft(), e.topRight() - QPoint(1, 0));
        p.drawLine(e.topLeft(), e.bottomLeft() - QPoint(0, 1));
        p.setPen(dark);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
        e.adjust(1, 1, -1, -1);
    }
}

void buttonEdge(QPainter& p, const QRect& r, bool pressed) {
    if (pressed) {
        p.setPen(darkShadow());
        // drawRect() reaches one pixel past a QRect's right and bottom, hence the extra -1 that
        // keeps both rings inside r.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(buttonShadow());
        p.drawRect(r.adjusted(1, 1, -2, -2));
        return;
    }
    const QRect in = r.adjusted(1, 1, -1, -1);
    p.setPen(buttonHighlight());
    p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    p.setPen(darkShadow());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(223, 223, 223));
    p.drawLine(in.topLeft(), in.topRight() - QPoint(1, 0));
    p.drawLine(in.topLeft(), in.bottomLeft() - QPoint(0, 1));
    p.setPen(buttonShadow());
    p.drawLine(in.bottomLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomRight());
}

void wellEdge(QPainter& p, const QRect& r) {
    bevel(p, r, false, 1);
    const QRect in = r.adjusted(1, 1, -1, -1);
    p.setPen(darkShadow());
    p.drawLine(in.topLeft(), in.topRight() - QPoint(1, 0));
    p.drawLine(in.topLeft(), in.bottomLeft() - QPoint(0, 1));
    p.setPen(QColor(223, 223, 223));
    p.drawLine(in.bottomLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomRight());
}

// The light rectangle lies one pixel right of and below the dark one, and together they span r
// exactly: 10 pixels wide, dark lines at 0 and 8, light ones at 1 and 9.
void groove(QPainter& p, const QRect& r) {
    p.setPen(buttonShadow());
    p.drawRect(r.adjusted(0, 0, -2, -2));
    p.setPen(buttonHighlight());
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

Qt::Alignment horizontal(forms::Align a) {
    switch (a) {
        case forms::Align::Right: return Qt::AlignRight;
        case forms::Align::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

void drawCaption(QPainter& p, const QRect& r, int flags, const QString& caption, const QColor& fore, bool enabled) {
    if (!enabled) {
        // Engraved: a light copy one pixel down and right goes first, so the grey text lies over
        // it; `fore` is not used.
        p.setPen(buttonHighlight());
        p.drawText(r.translated(1, 1), flags, caption);
        p.setPen(buttonShadow());
    } else {
        p.setPen(fore);
    }
    p.drawText(r, flags, caption);
}

void triangle(QPainter& p, const QRect& r, int direction, bool enabled) {
    const QPointF c = QRectF(r).center();
    // Half the base, and also the height: a 16 by 16 rectangle gives 4, an arrow 8 wide and 4
    // high.
    const double s = std::max(2.0, std::min(r.width(), r.height()) / 4.0);
    QPolygonF t;
    switch (direction) {
        case 0: t << QPointF(c.x() - s, c.y() + s / 2) << QPointF(c.x() + s, c.y() + s / 2) << QPointF(c.x(), c.y() - s / 2); break;
        case 1: t << QPointF(c.x() - s, c.y() - s / 2) << QPointF(c.x() + s, c.y() - s / 2) << QPointF(c.x(), c.y() + s / 2); break;
        case 2: t << QPointF(c.x() + s / 2, c.y() - s) << QPointF(c.x() + s / 2, c.y() + s) << QPointF(c.x() - s / 2, c.y()); break;
        default: t << QPointF(c.x() - s / 2, c.y() - s) << QPointF(c.x() - s / 2, c.y() + s) << QPointF(c.x() + s / 2, c.y()); break;
    }
    // No outline, which would widen so small a shape. The painter is left without a pen: lines
    // drawn next need one set.
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? QColor(Qt::black) : buttonShadow());
    p.drawPolygon(t);
    p.setBrush(Qt::NoBrush);
}

void focusMark(QPainter& p, const QRect& r) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // Reaches one pixel past r, so callers pass a rectangle shrunk to suit; a brush still set on
    // the painter would fill it.
    p.drawRect(r);
}

}  // namespace qt
