#include "common/qt/clipboard.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "common/forms/types.h"
#include "common/qt/looks.h"

namespace qt {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kBudget = std::chrono::milliseconds(250);
constexpr std::size_t kMaxFormatBytes = 16u << 20;

// Text formats are replaced by the new text; the rest stay.
bool keptFormat(const QString& format) { return format.contains('/') && !format.startsWith(QLatin1String("text/")); }

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, Free>;

// Another program's clipboard, read over a connection of our own: Qt's own reads wait up to five
// seconds for each format, and an owner that never answers would freeze the window for all of them.
class ForeignClipboard {
public:
    explicit ForeignClipboard(Clock::time_point deadline) : deadline_(deadline) {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) return;
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
        if (screen == nullptr) return;
        clipboard_ = atom("CLIPBOARD");
        targets_ = atom("TARGETS");
        incr_ = atom("INCR");
        property_ = atom("PICKORY_CLIPBOARD_COPY");
        window_ = xcb_generate_id(c_);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        ok_ = clipboard_ != XCB_NONE && targets_ != XCB_NONE && property_ != XCB_NONE;
    }
    ~ForeignClipboard() { xcb_disconnect(c_); }
    ForeignClipboard(const ForeignClipboard&) = delete;
    ForeignClipboard& operator=(const ForeignClipboard&) = delete;

    // The formats worth keeping, each with its bytes, as far as the budget goes.
    std::vector<std::pair<QString, QByteArray>> formats() {
        std::vector<std::pair<QString, QByteArray>> kept;
        if (!ok_ || !hasOwner()) return kept;
        QByteArray list;
        if (!fetch(targets_, list)) return kept;
        const auto* atoms = reinterpret_cast<const xcb_atom_t*>(list.constData());
        const std::size_t count = static_cast<std::size_t>(list.size()) / sizeof(xcb_atom_t);
        for (std::size_t i = 0; i < count && Clock::now() < deadline_; ++i) {
            const QString name = atomName(atoms[i]);
            if (!keptFormat(name)) continue;
            QByteArray bytes;
            if (fetch(atoms[i], bytes)) kept.emplace_back(name, std::move(bytes));
        }
        return kept;
    }

private:
    xcb_atom_t atom(const char* name) {
        Reply<xcb_intern_atom_reply_t> r(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        return r ? r->atom : XCB_NONE;
    }

    QString atomName(xcb_atom_t a) {
        Reply<xcb_get_atom_name_reply_t> r(xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, a), nullptr));
        if (!r) return {};
        return QString::fromLatin1(xcb_get_atom_name_name(r.get()), xcb_get_atom_name_name_length(r.get()));
    }

    bool hasOwner() {
        Reply<xcb_get_selection_owner_reply_t> r(
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, clipboard_), nullptr));
        return r && r->owner != XCB_NONE;
    }

    // Waits, until the deadline, for an event that `match` accepts.
    template <class Match>
    Reply<xcb_generic_event_t> waitFor(Match match) {
        xcb_flush(c_);
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                Reply<xcb_generic_event_t> event(e);
                if (match(event.get())) return event;
            }
            if (xcb_connection_has_error(c_)) return nullptr;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
            if (left <= 0) return nullptr;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left) + 1);
        }
    }

    // Reads the whole property, deleting it; false when it is larger than the bound.
    bool readProperty(QByteArray& into, xcb_atom_t* type) {
        Reply<xcb_get_property_reply_t> head(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
        if (!head) return false;
        *type = head->type;
        const std::size_t size = head->bytes_after;
        if (size > kMaxFormatBytes - static_cast<std::size_t>(into.size())) {
            xcb_delete_property(c_, window_, property_);
            return false;
        }
        Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
            c_,
            xcb_get_property(c_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             static_cast<uint32_t>((size + 3) / 4)),
            nullptr));
        if (!r) return false;
        into.append(static_cast<const char*>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
        return true;
    }

    // One format from the owner, within the deadline; large ones arrive in pieces (INCR).
    bool fetch(xcb_atom_t target, QByteArray& bytes) {
        xcb_convert_selection(c_, window_, clipboard_, target, property_, XCB_CURRENT_TIME);
        auto notify = waitFor([&](xcb_generic_event_t* e) {
            if ((e->response_type & 0x7f) != XCB_SELECTION_NOTIFY) return false;
            auto* n = reinterpret_cast<xcb_selection_notify_event_t*>(e);
            return n->requestor == window_ && n->target == target;
        });
        if (!notify) return false;
        if (reinterpret_cast<xcb_selection_notify_event_t*>(notify.get())->property == XCB_NONE) return false;
        xcb_atom_t type = XCB_NONE;
        if (!readProperty(bytes, &type)) return false;
        if (type != incr_) return true;
        // The piece-by-piece transfer: the deleted property asks for the next piece; an empty one ends it.
        bytes.clear();
        xcb_flush(c_);
        for (;;) {
            auto piece = waitFor([&](xcb_generic_event_t* e) {
                if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
                auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
                return p->window == window_ && p->atom == property_ && p->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!piece) return false;
            const int before = bytes.size();
            if (!readProperty(bytes, &type)) return false;
            xcb_flush(c_);
            if (bytes.size() == before) return true;
        }
    }

    Clock::time_point deadline_;
    xcb_connection_t* c_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t clipboard_ = XCB_NONE, targets_ = XCB_NONE, incr_ = XCB_NONE, property_ = XCB_NONE;
    bool ok_ = false;
};

}  // namespace

void setClipboardText(const std::string& t) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) throw forms::Error(521, "Can't open Clipboard");
    // The clipboard is not cleared first: what it holds in other formats stays beside the new
    // text. X has one owner for all formats, so we take a copy of them with us.
    auto* data = new QMimeData;
    if (clipboard->ownsClipboard() || QGuiApplication::platformName() != QLatin1String("xcb")) {
        // Our own data, or a platform whose clipboard lives in this process: nothing to wait for.
        if (const QMimeData* held = clipboard->mimeData(QClipboard::Clipboard)) {
            for (const QString& format : held->formats()) {
                if (!keptFormat(format)) continue;
                const QByteArray bytes = held->data(format);
                if (static_cast<std::size_t>(bytes.size()) <= kMaxFormatBytes) data->setData(format, bytes);
            }
        }
    } else {
        ForeignClipboard foreign(Clock::now() + kBudget);
        for (auto& [format, bytes] : foreign.formats()) data->setData(format, bytes);
    }
    data->setText(text(t));
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

}  // namespace qt
