// Window stacking: into the topmost band of the desktop and out of it, keeping place and size.
#pragma once

#include "common/forms/forms.h"

namespace pickory {

inline constexpr int HWND_TOPMOST = -1;
inline constexpr int HWND_NOTOPMOST = -2;
inline constexpr int SWP_NOMOVE = 2;
inline constexpr int SWP_NOSIZE = 1;

// The system's window-position call, as far as stacking goes: place and size never change.
void SetWindowPos(forms::Form& window, int insertAfter, int x, int y, int cx, int cy, int flags);

void SetOnTop(forms::Form& window);
void SetNotOnTop(forms::Form& window);

}  // namespace pickory
