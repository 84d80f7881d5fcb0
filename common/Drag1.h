// Dragging a window that has no system title bar by its body, as by a title bar.
#pragma once

#include "common/forms/forms.h"

namespace pickory {

inline constexpr int WM_NCLBUTTONDOWN = 0xA1;
inline constexpr int HTCAPTION = 2;

void ReleaseCapture(forms::Program& app);
// A press on the caption, as far as the windows send it: the window follows the pointer until
// the button is released, and only then does the call return.
long SendMessageA(forms::Form& window, int message, int wParam, long lParam);

// The sequence a press handler runs: yield once, release the capture, press the caption.
void DragWindow(forms::Form& window);

}  // namespace pickory
