// What each kind of control does with the user's input, one row per kind: the run time's input
// rules read these facts, and the platforms take the focus policy from them.
#pragma once

#include "common/forms/control.h"

namespace forms {

struct KindFacts {
    bool takesFocus;       // a left press or Tab gives it the focus
    bool hasDoubleClick;   // the second press of a double-click raises DblClick; otherwise it is a press again
    bool leftClickOnly;    // only a release of the left button clicks it (buttons, check boxes, option buttons)
    bool clicksOnRelease;  // a release over it clicks it; lists, combo boxes, bars and tabs click by their own steps
};

const KindFacts& factsOf(Kind kind);

}  // namespace forms
