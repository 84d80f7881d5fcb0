// The kinds shown by Qt's own widgets: the editable text box, the combo box and the calendar. Each is kept showing the control's state, and its input reaches the run time through
// one filter per control, as the drawn views' input does.
#pragma once

#include <QObject>

#include "common/qt/view.h"

namespace qt {

// Makes the widget of an editable text box, a combo box or a calendar.
QWidget* makeNative(ViewHost& host, forms::Control& control, QWidget* parent);
// Shows the kind's own values on it; `coloursChanged` when the control's colours differ from
// what the widget shows.
void updateNative(forms::Control& control, QWidget* widget, bool coloursChanged);

// The mouse, drop and focus input of a native widget and its inner widgets, as gestures.
class NativeInput : public QObject {
public:
    NativeInput(ViewHost& host, forms::Control& control, QWidget* widget);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ViewHost& host_;
    forms::Control& control_;
    QWidget* own_;
};

}  // namespace qt
