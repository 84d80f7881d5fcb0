// A clipboard owner that offers formats and never hands them over: it takes the X clipboard and
// then, in mode "silent", answers no request at all, or, in mode "targets", lists its formats
// (a picture and a document) but never sends one. Prints "ready" once it owns the clipboard and
// "cleared" when another program takes it; ends by itself 20 seconds after that, or after 60.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "silent";
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = atom(c, "CLIPBOARD"), targets = atom(c, "TARGETS");
    const xcb_atom_t offered[] = {targets, atom(c, "image/png"), atom(c, "application/x-pickory-test")};
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    if (owner == nullptr || owner->owner != window) return 3;
    std::free(owner);
    std::printf("ready\n");
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    auto end = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < end) {
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&fd, 1, 100);
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const int type = e->response_type & 0x7f;
            if (type == XCB_SELECTION_CLEAR) {
                std::printf("cleared\n");
                std::fflush(stdout);
                end = std::min(end, Clock::now() + std::chrono::seconds(20));
            }
            if (type == XCB_SELECTION_REQUEST && mode == "targets") {
                auto* request = reinterpret_cast<xcb_selection_request_event_t*>(e);
                if (request->target == targets) {
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, request->property, XCB_ATOM_ATOM,
                                        32, 3, offered);
                    xcb_selection_notify_event_t notify{};
                    notify.response_type = XCB_SELECTION_NOTIFY;
                    notify.time = request->time;
                    notify.requestor = request->requestor;
                    notify.selection = request->selection;
                    notify.target = request->target;
                    notify.property = request->property;
                    xcb_send_event(c, 0, request->requestor, 0, reinterpret_cast<const char*>(&notify));
                    xcb_flush(c);
                }
                // Every other format is promised and never sent.
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c)) return 0;
    }
    xcb_disconnect(c);
    return 0;
}
