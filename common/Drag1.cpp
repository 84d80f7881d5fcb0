/*
 * Turns a press on a window's body into a caption press, which the program object carries out as a
 * window drag.
 */
#include "common/Drag1.h"

namespace pickory {

void ReleaseCapture(forms::Program& app) { app.releaseCapture(); }

long SendMessageA(forms::Form& window, int message, int wParam, long) {
    (void)window.hWnd();
    // Other messages and hit codes are ignored and still return 0.
    if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION) window.app().dragWindow(window);
    return 0;
}

void DragWindow(forms::Form& window) {
    forms::Program& app = window.app();
    app.doEvents();
    ReleaseCapture(app);
    SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

}  // namespace pickory
