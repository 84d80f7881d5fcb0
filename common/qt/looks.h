// What the Qt adapter needs to turn the run time's values into pixels, colours, fonts and 3-D
// edges: twips by the screen's logical DPI, OLE colours with the system colours of the design's
// platform, installed fonts in place of the design's, and the bevels the 3-D controls draw.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <string>

#include "common/forms/types.h"

class QPainter;

namespace qt {

// Twips per pixel: 1440 over the screen's logical DPI (15 at 96 DPI).
double twipsPerPixel();
int px(forms::Twips twips);
forms::Twips twips(double pixels);

QString text(const std::string& s);

// An OLE colour; kDefaultColor gives `fallback`, the kind's own colour.
QColor color(forms::Color c, const QColor& fallback);
QColor buttonFace();
QColor buttonShadow();
QColor buttonHighlight();
QColor darkShadow();

// The design's families mapped to installed ones; sizes in points, as designed.
void installFontSubstitutes();
QFont font(const forms::Font& f);

// A picture of the program folder, loaded once per file.
QPixmap pixmap(const forms::Picture& picture);
QPixmap pixmapFile(const std::string& path);

// 3-D edges. `raised` gives light top-left, dark bottom-right; a sunken edge the reverse.
void bevel(QPainter& p, const QRect& r, bool raised, int width = 1);
// The two-pixel edge of a button: light, then face; dark shadow, then shadow.
void buttonEdge(QPainter& p, const QRect& r, bool pressed);
// A sunken two-pixel well: the edge of text boxes, check boxes and progress bars.
void wellEdge(QPainter& p, const QRect& r);
// A grooved line around `r`: the frame of a 3-D frame.
void groove(QPainter& p, const QRect& r);

// The design's alignment as Qt's horizontal alignment.
Qt::Alignment horizontal(forms::Align a);
// A caption as the design's platform draws it; on a disabled control engraved grey.
void drawCaption(QPainter& p, const QRect& r, int flags, const QString& caption, const QColor& fore, bool enabled);
// A small filled arrow in `r`: direction 0 up, 1 down, 2 left, 3 right.
void triangle(QPainter& p, const QRect& r, int direction, bool enabled);
// The dotted rectangle of the focus mark.
void focusMark(QPainter& p, const QRect& r);

}  // namespace qt
