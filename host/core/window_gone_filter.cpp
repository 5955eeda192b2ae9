#include "window_gone_filter.h"

#include <cstdint>
#include <cstring>

namespace {

// The X11 protocol's DestroyNotify event, as the xcb platform hands events over: a code
// (its top bit marks events sent by another client), the sequence, the window the event was
// reported on and the destroyed window.
constexpr std::uint8_t destroyNotifyCode = 17;

struct DestroyNotify {
    std::uint8_t code;
    std::uint8_t unused;
    std::uint16_t sequence;
    std::uint32_t reportedOn;
    std::uint32_t window;
};

} // namespace

bool WindowGoneFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Without a native window yet there is nothing to lose (and asking for its id would make one).
    if (eventType != "xcb_generic_event_t" || !message || !m_window || !m_window->handle())
        return false;
    DestroyNotify event;
    std::memcpy(&event, message, sizeof event);
    if ((event.code & 0x7f) == destroyNotifyCode && event.window == m_window->winId() && m_onGone)
        m_onGone();
    return false;
}
