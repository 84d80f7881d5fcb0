// What the adapter needs to know of each kind of control, one row per kind: which view shows it,
// whether it paints every pixel of itself, and whether the mouse passes through it. Whether a
// kind takes the focus or has a double-click is the run time's (forms::factsOf): its input rules
// read the same facts.
#pragma once

#include <Qt>

#include "common/forms/forms.h"
#include "common/forms/kinds.h"

namespace qt {

// The view families, one file each.
enum class Family {
    None,     // menus, timers, the colour-count control: no widget
    Buttons,  // buttons, check boxes, option buttons (button_views)
    Panels,   // panels, labels, frames, images, lines, status and progress bars, gradients, tabs, locked text boxes (panel_views)
    Bars,     // scroll bars and up-down controls (bar_views)
    List,     // the list box, drawn from the run time's rows (list_view)
    Native,   // Qt's own widgets: text boxes, combo boxes, the calendar (native_views)
};

enum class Opaque { No, Yes, UnlessTransparent };
enum class Through { No, Yes, WithoutHandlers };

struct ViewFacts {
    Family family;
    Opaque opaque;    // paints every pixel: the window need not redraw its picture beneath
    Through through;  // the mouse reaches what lies below
};

const ViewFacts& viewFacts(forms::Kind kind);
// The family of this control's view: a locked text box is drawn, an editable one is Qt's.
Family familyOf(const forms::Control& c);
bool paintsOpaque(const forms::Control& c);
bool letsMouseThrough(const forms::Control& c);
// Tab and the form's own focus moves reach it; a press gives the focus through the run time.
Qt::FocusPolicy focusPolicy(forms::Kind kind);

}  // namespace qt
