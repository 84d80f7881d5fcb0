/*
 * Paints panels, labels, the simple kinds and tab controls from the control's present state, read
 * afresh at every paint. The views keep only what is costly to derive: a panel's drawn frame and
 * the laid-out captions of panels and labels. These are rebuilt when a value they were made from
 * differs from the one remembered with them, so an input added to such drawing must join the
 * comparison. SimpleView picks a painting function by kind, and TabView also turns presses into
 * tab changes, using the same row height and tab width as its drawing.
 */
#include "common/qt/panel_views.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTextOption>
#include <algorithm>

#include "common/qt/looks.h"

namespace qt {

using forms::Kind;

namespace {

constexpr int kTabHeight = 23;  // pixels: the tab row of a tab control

}  // namespace

// ---- panels

PanelView::Look PanelView::lookNow() const {
    // Must name everything drawFrame() reads, or the kept pixmap goes stale: a new property drawn
    // there belongs here too. The picture counts by address.
    const auto& s = control().state();
    return {size(), s.backColor, control().pictureState().get(), s.outerBevel, s.pressedLook, s.secondLook, s.transparent};
}

void PanelView::drawFrame(QPainter& p) const {
    const auto& s = control().state();
    const QPixmap pm = pixmap(control().pictureState());
    if (!pm.isNull()) {
        p.drawPixmap(rect(), pm);
    } else if (!s.transparent) {
        p.fillRect(rect(), color(s.backColor, buttonFace()));
    }
    QRect e = rect();
    if (s.outerBevel != 0) {
        const int width = s.outerBevel == 5 ? 3 : 1;
        bevel(p, e, true, width);
        e.adjust(width, width, -width, -width);
    }
    // 1 is sunken and 2 raised; other values draw nothing and take no room, so the second ring
    // then moves out to the place of the first.
    for (int look : {s.pressedLook, s.secondLook}) {
        if (look == 1 || look == 2) {
            bevel(p, e, look == 2, 1);
            e.adjust(1, 1, -1, -1);
        }
    }
}

// Repeats the insets of drawFrame(), so the two must change together. On 100 by 40 with outerBevel
// 5 and one raised inner ring, the frame takes 4 pixels a side and the caption gives up 3 more
// left and right: 86 by 32 at (7, 4). A sunken first ring shifts it one pixel down and right.
QRect PanelView::captionRect() const {
    const auto& s = control().state();
    QRect e = rect();
    if (s.outerBevel != 0) {
        const int width = s.outerBevel == 5 ? 3 : 1;
        e.adjust(width, width, -width, -width);
    }
    for (int look : {s.pressedLook, s.secondLook}) {
        if (look == 1 || look == 2) e.adjust(1, 1, -1, -1);
    }
    const bool pressed = s.pressedLook == 1;
    return e.adjusted(3, 0, -3, 0).translated(pressed ? 1 : 0, pressed ? 1 : 0);
}

void PanelView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const auto& s = control().state();
    const Look look = lookNow();
    // A transparent panel without a picture shows what lies beneath: nothing of it to keep.
    const bool keeps = !s.transparent || control().pictureState() != nullptr;
    if (keeps) {
        // The on flag and the caption stay out of the pixmap: they are painted over it each time,
        // so changing them redraws no frame.
        if (drawn_.isNull() || !(drawnLook_ == look)) {
            const qreal ratio = devicePixelRatioF();
            // Sized in device pixels: 100 by 40 at ratio 2 gives 200 by 80. The ratio is set
            // before the painter opens, so drawFrame() can go on in the widget's own coordinates.
            drawn_ = QPixmap(size() * ratio);
            drawn_.setDevicePixelRatio(ratio);
            // A new pixmap holds undefined pixels, which would show through a picture with
            // transparent parts.
            drawn_.fill(Qt::transparent);
            QPainter dp(&drawn_);
            drawFrame(dp);
            drawnLook_ = look;
            ++drawings_;
        }
        p.drawPixmap(0, 0, drawn_);
    } else {
        drawFrame(p);
    }
    if (s.value != 0) {
        // The on flag: a lit edge inside the bevel, so a panel that switched something on shows it.
        p.setPen(QPen(QColor(0, 160, 0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(2, 2, -2, -2));
    }
    if (s.caption.empty()) return;
    // The text is laid out again only for a new caption or font. Colour, alignment and the enabled
    // state act below, outside the layout.
    if (!hasLayout_ || laidOut_ != s.caption || laidOutFont_ != font()) {
        caption_.setText(text(s.caption));
        caption_.setTextFormat(Qt::PlainText);
        caption_.prepare(QTransform(), font());
        laidOut_ = s.caption;
        laidOutFont_ = font();
        hasLayout_ = true;
        ++layouts_;
    }
    const QRect r = captionRect();
    const QSizeF t = caption_.size();
    const Qt::Alignment h = horizontal(s.alignment);
    // QRect::right() is left + width - 1, hence the + 1. With r starting at 7 and 86 wide, a text
    // of 40 stands at 53 on the right and at 30 in the centre.
    const double x = h == Qt::AlignRight ? r.right() + 1 - t.width()
                     : h == Qt::AlignHCenter ? r.left() + (r.width() - t.width()) / 2
                                             : r.left();
    const QPointF at(x, r.top() + (r.height() - t.height()) / 2);
    p.setFont(font());
    p.setClipRect(r);
    if (!s.enabled) {
        p.setPen(buttonHighlight());
        p.drawStaticText(at + QPointF(1, 1), caption_);
        p.setPen(buttonShadow());
    } else {
        p.setPen(color(s.foreColor, Qt::black));
    }
    p.drawStaticText(at, caption_);
}

// ---- labels

void LabelView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const auto& s = control().state();
    if (!s.transparent) p.fillRect(rect(), color(s.backColor, buttonFace()));
    QRect r = rect();
    if (s.borderStyle == 1) {
        p.setPen(darkShadow());
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    // QStaticText has no mnemonics, so a caption with '&' goes through drawText() and is laid out
    // at each paint.
    if (s.caption.find('&') != std::string::npos) {
        drawCaption(p, r, horizontal(s.alignment) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                    text(s.caption), color(s.foreColor, Qt::black), s.enabled);
        return;
    }
    if (s.caption.empty()) return;
    const Qt::Alignment align = horizontal(s.alignment);
    // Width and alignment count here, unlike in a panel, because they decide the line breaks and
    // where each line stands within the layout.
    if (laidOut_ != s.caption || laidOutFont_ != font() || laidOutWidth_ != r.width() || laidOutAlign_ != align) {
        caption_.setText(text(s.caption));
        caption_.setTextFormat(Qt::PlainText);
        caption_.setTextWidth(r.width());
        QTextOption option(align);
        option.setWrapMode(QTextOption::WordWrap);
        caption_.setTextOption(option);
        caption_.prepare(QTransform(), font());
        laidOut_ = s.caption;
        laidOutFont_ = font();
        laidOutWidth_ = r.width();
        laidOutAlign_ = align;
        ++layouts_;
    }
    p.setClipRect(r);
    if (!s.enabled) {
        p.setPen(buttonHighlight());
        p.drawStaticText(r.topLeft() + QPoint(1, 1), caption_);
        p.setPen(buttonShadow());
    } else {
        p.setPen(color(s.foreColor, Qt::black));
    }
    p.drawStaticText(r.topLeft(), caption_);
}

// ---- the simple kinds

namespace {

void paintFrame(QWidget& w, const forms::Control& c, QPainter& p) {
    const auto& s = c.state();
    const QString caption = text(s.caption);
    const QFontMetrics fm(w.font());
    const int th = caption.isEmpty() ? 0 : fm.height();
    if (s.backColor != forms::kDefaultColor) p.fillRect(w.rect(), color(s.backColor, buttonFace()));
    const QRect box = w.rect().adjusted(0, th / 2, 0, 0);
    // '&' marks the underlined letter and takes no width; the 6 leaves three pixels on each side
    // of the text.
    const QRect label(8, 0, fm.horizontalAdvance(QString(caption).remove('&')) + 6, th);
    p.save();
    if (th > 0) p.setClipRegion(QRegion(w.rect()) - QRegion(label));
    groove(p, box);
    if (s.value == 3) {
        // The frame's mark: a new set has arrived and the pointer has not touched the frame yet.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(198, 0, 0), 2));
        p.drawRoundedRect(QRectF(box).adjusted(2.5, 2.5, -3.5, -3.5), 3, 3);
    }
    // Has to come before the caption, which stands in the very gap the clip keeps free of the
    // line.
    p.restore();
    if (th > 0) {
        drawCaption(p, label.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption,
                    color(s.foreColor, Qt::black), s.enabled);
    }
}

void paintImage(QWidget& w, const forms::Control& c, QPainter& p) {
    const auto& s = c.state();
    const QPixmap pm = pixmap(c.pictureState());
    if (!pm.isNull()) {
        if (s.stretch) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(w.rect(), pm);
        } else {
            p.drawPixmap(0, 0, pm);
        }
    }
    if (s.borderStyle == 1) {
        p.setPen(darkShadow());
        p.drawRect(w.rect().adjusted(0, 0, -1, -1));
    }
}

void paintLine(QWidget& w, const forms::Control& c, QPainter& p) {
    const auto& s = c.state();
    const QPoint o = w.pos();
    QPen pen(color(s.foreColor, Qt::black), std::max(1, s.lineWidth));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // Both ends are in the parent's coordinates; taking off the widget's own position turns them
    // into the widget's. At 96 DPI an end at 150 twips is pixel 10, and in a widget placed at 10
    // it becomes 0.
    p.drawLine(QPoint(px(s.left), px(s.top)) - o, QPoint(px(s.x2), px(s.y2)) - o);
}

void paintStatusBar(QWidget& w, const forms::Control& c, QPainter& p) {
    const auto& s = c.state();
    p.fillRect(w.rect(), color(s.backColor, buttonFace()));
    const QRect panel = w.rect().adjusted(0, 2, 0, 0);
    bevel(p, panel, false, 1);
    drawCaption(p, panel.adjusted(4, 1, -4, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text(s.caption),
                color(s.foreColor, Qt::black), true);
}

void paintProgress(QWidget& w, const forms::Control& c, QPainter& p) {
    const auto& s = c.state();
    p.fillRect(w.rect(), color(s.backColor, buttonFace()));
    bevel(p, w.rect(), false, 1);
    const QRect in = w.rect().adjusted(2, 2, -2, -2);
    if (s.max <= s.min || in.width() <= 0) return;
    // The wider type keeps the product from overflowing. 200 pixels at 33 of 0 to 100 fill 66; a
    // height of 15 makes chunks of 10 with gaps of 2, at 0, 12 and so on to 60, where the last is
    // cut to 6.
    const int filled = static_cast<int>(static_cast<long long>(in.width()) * (s.value - s.min) / (s.max - s.min));
    const int chunk = std::max(3, in.height() * 2 / 3);
    const QColor bar = color(s.foreColor, QColor(0, 0, 128));
    for (int x = 0; x < filled; x += chunk + 2) p.fillRect(in.left() + x, in.top(), std::min(chunk, filled - x), in.height(), bar);
}

void paintGradient(QWidget& w, const forms::Control& c, QPainter& p) {
    const auto& s = c.state();
    const QRectF r = w.rect();
    // Style 1 runs from top to bottom, others from left to right.
    QLinearGradient g = s.style == 1 ? QLinearGradient(r.topLeft(), r.bottomLeft()) : QLinearGradient(r.topLeft(), r.topRight());
    g.setColorAt(0, color(s.foreColor, Qt::black));
    g.setColorAt(1, color(s.backColor, Qt::white));
    p.fillRect(w.rect(), g);
}

// A locked box only shows its text: drawn, it costs a fraction of a line edit on every change
// (the floating integers change many times a second).
void paintTextBox(QWidget& w, forms::Control& c, QPainter& p) {
    const auto& s = c.state();
    p.fillRect(w.rect(), color(s.backColor, Qt::white));
    QRect r = w.rect();
    if (s.borderStyle != 0) {
        bevel(p, r, false, 2);
        r.adjust(2, 2, -2, -2);
    }
    r.adjust(1, 0, -1, 0);
    const QString t = text(s.caption);
    const int flags = horizontal(s.alignment) | Qt::AlignVCenter | Qt::TextSingleLine;
    auto& box = static_cast<forms::TextBox&>(c);
    const int start = box.selStart(), length = box.selLength();
    if (length > 0 && !t.isEmpty()) {
        // The selection, highlighted where the text stands.
        const QFontMetrics fm(w.font());
        const QRect whole = fm.boundingRect(r, flags, t);
        // Measured from where the aligned text starts: for "ell" in "hello", from the width of "h"
        // to that of "hell". QString::left() gives the whole text when asked for more, so a
        // selection past the end stops there.
        const int from = whole.left() + fm.horizontalAdvance(t.left(start));
        const int to = whole.left() + fm.horizontalAdvance(t.left(start + length));
        p.fillRect(QRect(from, r.top(), to - from, r.height()), w.palette().color(QPalette::Highlight));
    }
    p.setPen(color(s.foreColor, Qt::black));
    p.drawText(r, flags, t);
}

}  // namespace

void SimpleView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    switch (control().kind()) {
        case Kind::SSFrame: paintFrame(*this, control(), p); break;
        case Kind::Image: paintImage(*this, control(), p); break;
        case Kind::Line: paintLine(*this, control(), p); break;
        case Kind::StatusBar: paintStatusBar(*this, control(), p); break;
        case Kind::ProgressBar: paintProgress(*this, control(), p); break;
        case Kind::Gradient: paintGradient(*this, control(), p); break;
        case Kind::TextBox: paintTextBox(*this, control(), p); break;
        default: break;
    }
}

// ---- the tab control

int TabView::tabAt(QPoint p) const {
    const auto& items = control().state().items;
    if (items.empty() || p.y() < 0 || p.y() >= std::min(kTabHeight, height())) return -1;
    // 120 pixels for three tabs make 40 each, so x 85 is tab 2. The lower bound of 1 avoids
    // dividing by zero with more tabs than pixels.
    const int w = std::max(1, width() / static_cast<int>(items.size()));
    const int i = p.x() / w;
    return i < static_cast<int>(items.size()) ? i : -1;
}

void TabView::leftPressed(QPoint at) {
    const int tab = tabAt(at);
    if (tab >= 0) static_cast<forms::SSTab&>(control()).userSelectTab(tab);
}

void TabView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const auto& s = control().state();
    const int count = static_cast<int>(s.items.size());
    const int th = std::min(kTabHeight, height());
    // Starts two pixels inside the tab row, at 21 for a row of 23, so the tabs stand on the page's
    // upper edge.
    const QRect page(0, th - 2, width(), height() - th + 2);
    p.fillRect(page, color(s.backColor, buttonFace()));
    buttonEdge(p, page, false);
    if (count == 0) return;
    const int w = width() / count;
    for (int i = 0; i < count; ++i) {
        const bool current = i == s.value;
        // The other tabs start two pixels lower than the current one. The last takes what the
        // division left over: 100 pixels for three tabs give 33, 33 and 34.
        QRect r(i * w, current ? 0 : 2, (i == count - 1 ? width() - i * w : w), th - (current ? 0 : 2));
        if (current) r.adjust(0, 0, 0, 1);
        p.fillRect(r.adjusted(1, 1, -1, 0), color(s.backColor, buttonFace()));
        p.setPen(buttonHighlight());
        p.drawLine(r.left(), r.bottom(), r.left(), r.top() + 2);
        p.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
        p.drawPoint(r.left() + 1, r.top() + 1);
        p.setPen(darkShadow());
        p.drawLine(r.right(), r.top() + 2, r.right(), r.bottom() - (current ? 1 : 0));
        p.drawPoint(r.right() - 1, r.top() + 1);
        p.setPen(buttonShadow());
        p.drawLine(r.right() - 1, r.top() + 2, r.right() - 1, r.bottom() - (current ? 1 : 0));
        if (current) {
            // Paints out the page's two-pixel edge below the current tab, so tab and page join
            // into one surface.
            p.setPen(color(s.backColor, buttonFace()));
            p.drawLine(r.left() + 1, page.top(), r.right() - 2, page.top());
            p.drawLine(r.left() + 1, page.top() + 1, r.right() - 2, page.top() + 1);
        }
        // The page shown has its caption in bold, where the bold caption still fits its tab.
        QFont f = font();
        if (current) {
            QFont bold = f;
            bold.setBold(true);
            const QString caption = text(s.items[static_cast<size_t>(i)]);
            // The 6 is the room the caption loses below, three pixels a side; one too long in bold
            // keeps the normal weight.
            if (QFontMetrics(bold).horizontalAdvance(QString(caption).remove('&')) <= r.width() - 6) f = bold;
        }
        p.setFont(f);
        drawCaption(p, r.adjusted(3, 1, -3, 0), Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                    text(s.items[static_cast<size_t>(i)]), color(s.foreColor, Qt::black), s.enabled);
        if (current && focusMarked()) focusMark(p, r.adjusted(4, 4, -5, -3));
    }
}

}  // namespace qt
