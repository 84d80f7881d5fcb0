// The list box, drawn from the run time's own rows: the view keeps no rows of its own, so an
// added or removed row costs the same in a list of a hundred as in one of a hundred thousand.
// It paints only the rows that show and hit-tests a press to a row by its height.
#pragma once

#include "common/qt/view.h"

class QScrollBar;

namespace qt {

class ListView : public ControlView {
public:
    ListView(ViewHost& host, forms::Control& control, QWidget* parent);
    void stateChanged() override;
    // The row under a point of the view, -1 for none; the first row that shows.
    int rowAt(QPoint p) const;
    int firstRow() const;
    int rowHeight() const;
    QScrollBar* scrollBar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void wheelEvent(QWheelEvent* e) override;
    void leftPressed(QPoint at) override;

private:
    forms::ListBox& list() const { return static_cast<forms::ListBox&>(control()); }
    QRect rowsArea() const;
    int visibleRows() const;
    void placeBar();

    QScrollBar* bar_;
    int shownIndex_ = -1;  // the selected row the view last brought into sight
    int placedCount_ = 0;  // the rows the scroll bar was last placed for
    bool barStale_ = false;  // rows were added while hidden: the bar is placed when the view shows
};

// Pixels at the left of a row of a list with check boxes that belong to its tick box.
int listCheckZone();

}  // namespace qt
