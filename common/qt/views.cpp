#include "common/qt/views.h"

#include <QTextDocument>

#include "common/qt/bar_views.h"
#include "common/qt/button_views.h"
#include "common/qt/kinds.h"
#include "common/qt/list_view.h"
#include "common/qt/looks.h"
#include "common/qt/native_views.h"
#include "common/qt/panel_views.h"
#include "common/qt/qt_platform.h"

namespace qt {

using forms::Kind;

namespace {

QCursor pointer(const forms::Control& c) {
    const forms::Design& s = c.state();
    switch (s.mousePointer) {
        case 1: return Qt::ArrowCursor;
        case 2: return Qt::CrossCursor;
        case 3: return Qt::IBeamCursor;
        case 11: return Qt::WaitCursor;
        case 12: return Qt::ForbiddenCursor;
        case 13: return Qt::BusyCursor;
        case 15: return Qt::SizeAllCursor;
        case 99: {
            const QPixmap icon = pixmapFile(c.form().app().file(s.mouseIcon));
            if (!icon.isNull()) return QCursor(icon, 0, 0);
            return Qt::ArrowCursor;
        }
        default: return Qt::ArrowCursor;
    }
}

// Tooltips are the design's plain texts; escape anything Qt would take for markup.
QString plainTip(const std::string& tip) {
    const QString t = text(tip);
    if (t.isEmpty() || !Qt::mightBeRichText(t)) return t;
    return "<p style='white-space:pre'>" + t.toHtmlEscaped() + "</p>";
}

}  // namespace

bool showsOnScreen(const forms::Control& c) {
    if (!c.state().visible) return false;
    const forms::Control* box = c.container();
    if (c.state().tabPage >= 0 && box != nullptr && box->kind() == Kind::SSTab) return box->state().value == c.state().tabPage;
    return true;
}

QWidget* makeWidget(ViewHost& host, forms::Control& c, QWidget* parent) {
    switch (familyOf(c)) {
        case Family::None: return nullptr;
        case Family::Native: return makeNative(host, c, parent);
        case Family::Bars: return new BarView(host, c, parent);
        case Family::List: return new ListView(host, c, parent);
        case Family::Buttons:
            if (c.kind() == Kind::SSCheck || c.kind() == Kind::SSOption) return new CheckView(host, c, parent, c.kind() == Kind::SSOption);
            return new ButtonView(host, c, parent);
        case Family::Panels:
            switch (c.kind()) {
                case Kind::SSPanel: return new PanelView(host, c, parent);
                case Kind::Label: return new LabelView(host, c, parent);
                case Kind::SSTab: return new TabView(host, c, parent);
                default: return new SimpleView(host, c, parent);
            }
    }
    return nullptr;
}

void updateWidget(ViewHost& host, forms::Control& c, QWidget* w, Applied& applied) {
    PlatformApplying guard(host.platform());
    const forms::Design& s = c.state();
    // A caption changed thousands of times in one handler leaves the place alone: the widget is
    // placed again only when the control's place in twips differs from the one it was given.
    if (!applied.valid) applied.view = dynamic_cast<ControlView*>(w);
    const std::array<forms::Twips, 7> twipsPlace{s.left, s.top, s.width, s.height, s.x2, s.y2, s.lineWidth};
    if (!applied.valid || applied.place != twipsPlace) {
        QRect place;
        if (c.kind() == Kind::Line) {
            const int x1 = px(s.left), y1 = px(s.top), x2 = px(s.x2), y2 = px(s.y2);
            const int pad = std::max(1, s.lineWidth);
            place = QRect(QPoint(std::min(x1, x2) - pad, std::min(y1, y2) - pad),
                          QPoint(std::max(x1, x2) + pad, std::max(y1, y2) + pad));
        } else {
            place = QRect(px(s.left), px(s.top), std::max(0, px(s.width)), std::max(0, px(s.height)));
        }
        if (!applied.valid || w->geometry() != place) w->setGeometry(place);
        applied.place = twipsPlace;
    }
    // Timers change captions many times a second: touch only what changed, so a tick costs one
    // repaint of one widget. What was applied last is kept beside the widget, so the comparisons
    // are of the run time's own values, without building Qt objects for them.
    if (!applied.valid || applied.toolTip != s.toolTip) {
        w->setToolTip(plainTip(s.toolTip));
        applied.toolTip = s.toolTip;
    }
    if (!applied.valid || applied.pointer != s.mousePointer) {
        if (s.mousePointer != 0) {
            w->setCursor(pointer(c));
        } else {
            w->unsetCursor();
        }
    }
    const forms::Font& f = s.font;
    const forms::Font& g = applied.font;
    if (!applied.valid || f.name != g.name || f.size != g.size || f.bold != g.bold || f.italic != g.italic ||
        f.underline != g.underline || f.weight != g.weight) {
        w->setFont(font(f));
        applied.font = f;
    }
    const bool coloursChanged = !applied.valid || applied.fore != s.foreColor || applied.back != s.backColor;
    applied.valid = true;
    applied.fore = s.foreColor;
    applied.back = s.backColor;
    applied.pointer = s.mousePointer;
    const bool through = letsMouseThrough(c);
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents) != through) w->setAttribute(Qt::WA_TransparentForMouseEvents, through);
    if (familyOf(c) == Family::Native) updateNative(c, w, coloursChanged);
    // A control that paints every pixel of itself spares the window from redrawing its background
    // picture beneath it on every tick.
    const bool opaque = paintsOpaque(c);
    if (w->testAttribute(Qt::WA_OpaquePaintEvent) != opaque) w->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    const bool shows = showsOnScreen(c);
    if (w->isHidden() == shows) w->setVisible(shows);
    if (ControlView* view = applied.view) {
        view->stateChanged();
    } else {
        host.repaintSoon(w);
    }
}

}  // namespace qt
