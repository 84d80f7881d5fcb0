// The pointer's cursor as the X server shows it, for the end-to-end tests: "cursor_watch once"
// prints a hash of the cursor image now; "cursor_watch SECONDS WINDOW" prints, for SECONDS, a line
// "<ms> <window shown 0/1> <hash>" whenever the cursor or the window's map state changes.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

unsigned long long cursorHash(Display* d) {
    XFixesCursorImage* c = XFixesGetCursorImage(d);
    if (c == nullptr) return 0;
    unsigned long long h = 1469598103934665603ull;
    auto mix = [&](unsigned long long v) { h = (h ^ v) * 1099511628211ull; };
    mix(c->width);
    mix(c->height);
    mix(c->xhot);
    mix(c->yhot);
    for (int i = 0; i < c->width * c->height; ++i) mix(c->pixels[i] & 0xFFFFFFFFul);
    XFree(c);
    return h;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
    Display* d = XOpenDisplay(nullptr);
    int event = 0, error = 0;
    if (d == nullptr || !XFixesQueryExtension(d, &event, &error)) return 2;
    if (argc == 2 && std::strcmp(argv[1], "once") == 0) {
        std::printf("%llx\n", cursorHash(d));
        return 0;
    }
    if (argc != 3) return 2;
    XSetErrorHandler(ignoreErrors);
    const auto start = std::chrono::steady_clock::now();
    const auto limit = std::chrono::duration<double>(std::atof(argv[1]));
    const Window window = std::strtoul(argv[2], nullptr, 0);
    unsigned long long lastHash = 0;
    int lastShown = -1;
    while (std::chrono::steady_clock::now() - start < limit) {
        XWindowAttributes a;
        const int shown = XGetWindowAttributes(d, window, &a) != 0 && a.map_state == IsViewable ? 1 : 0;
        const unsigned long long h = cursorHash(d);
        if (h != lastHash || shown != lastShown) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            std::printf("%lld %d %llx\n", static_cast<long long>(ms.count()), shown, h);
            std::fflush(stdout);
            lastHash = h;
            lastShown = shown;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}
