// Panels and labels: the 3-D panel and frame, labels, images, lines, the status bar, the progress
// bar, the gradient, the tab control and the locked text box, which only shows its text.
#pragma once

#include <QPixmap>
#include <QStaticText>

#include "common/qt/view.h"

namespace qt {

// A panel keeps a drawing of its background and bevels, made once per size and look, and its
// caption laid out once per text: a tick that changes the caption copies the one and draws the other.
class PanelView : public ControlView {
public:
    using ControlView::ControlView;
    // How many times the background and bevels were drawn, and the caption laid out.
    int drawings() const { return drawings_; }
    int layouts() const { return layouts_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Look {
        QSize size;
        forms::Color back = 0;
        const void* picture = nullptr;
        int outerBevel = 0, pressedLook = 0, secondLook = 0;
        bool transparent = false;
        bool operator==(const Look&) const = default;
    };
    Look lookNow() const;
    QRect captionRect() const;
    void drawFrame(QPainter& p) const;  // background and bevels

    QPixmap drawn_;
    Look drawnLook_;
    QStaticText caption_;
    std::string laidOut_;
    QFont laidOutFont_;
    bool hasLayout_ = false;
    int drawings_ = 0;
    int layouts_ = 0;
};

// A label lays its caption out once per text, font and width (the number boxes change theirs
// with every idle letter); a caption with an access key is drawn by Qt's text drawing each time.
class LabelView : public ControlView {
public:
    using ControlView::ControlView;
    int layouts() const { return layouts_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QStaticText caption_;
    std::string laidOut_;
    QFont laidOutFont_;
    int laidOutWidth_ = -1;
    Qt::Alignment laidOutAlign_;
    int layouts_ = 0;
};

// The simple drawn kinds, each painted by one function: frame, image, line, status bar, progress
// bar, gradient and the locked text box.
class SimpleView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TabView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    void paintEvent(QPaintEvent*) override;
    void leftPressed(QPoint at) override;

private:
    int tabAt(QPoint p) const;
};

}  // namespace qt
