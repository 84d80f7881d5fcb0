// Qt's keys, modifiers and buttons as the run time's handlers receive them.
#pragma once

#include <Qt>

namespace qt {

// The key code of the design's platform for a Qt key; 0 for keys it has no code for.
int vbKeyCode(int qtKey);
// Shift 1, Ctrl 2, Alt 4.
int vbShift(Qt::KeyboardModifiers modifiers);
// Left 1, right 2, middle 4; 0 for others.
int vbButton(Qt::MouseButton button);
int vbButtons(Qt::MouseButtons buttons);

}  // namespace qt
