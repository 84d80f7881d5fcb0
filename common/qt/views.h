// One widget per control: which view a kind gets, and what every widget shows of its control
// (place, visibility, tooltip, pointer, font, opacity), with the kind's own values on top.
#pragma once

#include <array>
#include <string>

#include <QWidget>

#include "common/forms/forms.h"
#include "common/qt/view.h"

namespace qt {

// What was last applied to a control's widget, so that unchanged looks are not applied again.
struct Applied {
    bool valid = false;
    std::string toolTip;
    int pointer = 0;
    forms::Font font;
    forms::Color fore = 0;
    forms::Color back = 0;
    std::array<forms::Twips, 7> place{};  // left, top, width, height, x2, y2, line width
    ControlView* view = nullptr;  // the widget as a drawn view, null for a native widget
};

// Whether the control shows: its own visible flag and, on a tab control, its page.
bool showsOnScreen(const forms::Control& c);
// The widget of `control` under `parent`, or null for the kinds without one.
QWidget* makeWidget(ViewHost& host, forms::Control& control, QWidget* parent);
// Shows the control's current state on its widget and repaints only that widget.
void updateWidget(ViewHost& host, forms::Control& control, QWidget* widget, Applied& applied);

}  // namespace qt
