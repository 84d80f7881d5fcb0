/*
 * Draws a list box straight from the run time's rows and turns presses into ticks and selections.
 * The scroll bar's value is the only scroll position: painting, hit-testing and bringing the
 * selection into sight read it through firstRow(), and a change of it only repaints. The bar's
 * range depends on the row count and the height, so placeBar() has to follow a change of either.
 */
#include "common/qt/list_view.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "common/qt/button_views.h"
#include "common/qt/looks.h"

namespace qt {

namespace {
constexpr int kEdge = 2;  // the sunken well around the rows
}  // namespace

// The 2 is the gap paintEvent() leaves before the tick box and the 4 the gap after it. The text
// starts where the zone ends, so presses and drawing agree only while both use this value.
int listCheckZone() { return 2 + kCheckSize + 4; }

ListView::ListView(ViewHost& host, forms::Control& control, QWidget* parent)
    : ControlView(host, control, parent), bar_(new QScrollBar(Qt::Vertical, this)) {
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setSingleStep(1);
    connect(bar_, &QScrollBar::valueChanged, this, [this] { update(); });
    placeBar();
}

int ListView::rowHeight() const { return std::max(kCheckSize + 2, QFontMetrics(font()).height() + 1); }

QRect ListView::rowsArea() const {
    QRect r = rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
    if (bar_->isVisible()) r.setRight(bar_->x() - 1);
    return r;
}

// Counts whole rows: a height of 104 with rows of 16 gives (104 - 4) / 16 = 6. At least 1, so a
// very low view still has a page step.
int ListView::visibleRows() const { return std::max(1, (height() - 2 * kEdge) / rowHeight()); }

int ListView::firstRow() const { return bar_->value(); }

int ListView::rowAt(QPoint p) const {
    const QRect area = rowsArea();
    if (!area.contains(p)) return -1;
    const int row = firstRow() + (p.y() - area.top()) / rowHeight();
    return row < static_cast<int>(list().rowsState().size()) ? row : -1;
}

void ListView::placeBar() {
    const int count = static_cast<int>(list().rowsState().size());
    const int rows = visibleRows();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bar_->setGeometry(width() - kEdge - extent, kEdge, extent, std::max(0, height() - 2 * kEdge));
    bar_->setPageStep(rows);
    // 100 rows with 6 showing give 0 to 94, so the last page is full. QScrollBar pulls its value
    // into a range that shrank, which keeps firstRow() valid after removals.
    bar_->setRange(0, std::max(0, count - rows));
    bar_->setVisible(count > rows);
    placedCount_ = count;
    barStale_ = false;
}

// Only the range and the selected row's place are brought up to date: nothing here runs over the rows.
void ListView::stateChanged() {
    // Rows added while nothing shows them only extend the count: the bar's range grows, which
    // never moves its value, so placing it once when the view shows ends in the same state.
    if (!isVisible() && list().listIndexState() == shownIndex_ &&
        static_cast<int>(list().rowsState().size()) >= placedCount_) {
        barStale_ = true;
        return;
    }
    // Comes before the scrolling below, which the old range would cut short for a row just added.
    placeBar();
    const int index = list().listIndexState();
    // Only a new selection scrolls, so other changes keep the user's place. Index 20 with 6 rows
    // showing makes 15 the first row.
    if (index != shownIndex_ && index >= 0) {
        if (index < firstRow()) bar_->setValue(index);
        if (index >= firstRow() + visibleRows()) bar_->setValue(index - visibleRows() + 1);
    }
    shownIndex_ = index;
    ControlView::stateChanged();
}

void ListView::resizeEvent(QResizeEvent*) { placeBar(); }

void ListView::showEvent(QShowEvent*) {
    if (barStale_) placeBar();
}

void ListView::wheelEvent(QWheelEvent* e) {
    // Qt gives 120 for a notch, positive away from the user: one notch up moves three rows back.
    const int notches = e->angleDelta().y() / 120;
    bar_->setValue(bar_->value() - notches * 3);
}

void ListView::leftPressed(QPoint at) {
    const int row = rowAt(at);
    if (row < 0) return;
    // A press on the tick box ticks, on the text selects.
    if (list().state().style == 1 && at.x() - rowsArea().left() < listCheckZone()) {
        list().userToggle(row);
    } else {
        list().userSelect(row);
    }
}

void ListView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const forms::Design& s = control().state();
    p.fillRect(rect(), color(s.backColor, Qt::white));
    wellEdge(p, rect());
    const QRect area = rowsArea();
    p.setClipRect(area);
    p.setFont(font());
    const auto& items = list().rowsState();
    const auto& ticks = list().ticksState();
    const int count = static_cast<int>(items.size());
    const int h = rowHeight();
    const int index = list().listIndexState();
    const QColor ink = color(s.foreColor, Qt::black);
    // Runs on to the row cut off by the bottom edge, which visibleRows() does not count; the clip
    // keeps it off the well.
    for (int row = firstRow(), y = area.top(); row < count && y <= area.bottom(); ++row, y += h) {
        const QRect r(area.left(), y, area.width(), h);
        const bool selected = row == index;
        if (selected) p.fillRect(r, QColor(0, 0, 128));
        int x = r.left() + 2;
        if (s.style == 1) {
            const QRect box(x, r.top() + (r.height() - kCheckSize) / 2, kCheckSize, kCheckSize);
            p.fillRect(box, Qt::white);
            wellEdge(p, box);
            if (ticks[static_cast<size_t>(row)]) drawTick(p, box, Qt::black);
            x = r.left() + listCheckZone();
        }
        p.setPen(selected ? QColor(Qt::white) : ink);
        p.drawText(QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   text(items[static_cast<size_t>(row)]));
        if (selected && focusMarked()) focusMark(p, r.adjusted(0, 0, -1, -1));
    }
}

}  // namespace qt
