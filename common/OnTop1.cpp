/*
 * Moves a window into or out of the topmost band through one function that accepts only calls
 * keeping place and size.
 */
#include "common/OnTop1.h"

namespace pickory {

void SetWindowPos(forms::Form& window, int insertAfter, int, int, int, int, int flags) {
    // Both flags must be set: SWP_NOMOVE alone leaves 2 instead of 3, and the call does nothing.
    if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) return;
    if (insertAfter == HWND_TOPMOST) window.setTopmost(true);
    if (insertAfter == HWND_NOTOPMOST) window.setTopmost(false);
}

void SetOnTop(forms::Form& window) { SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

void SetNotOnTop(forms::Form& window) { SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

}  // namespace pickory
