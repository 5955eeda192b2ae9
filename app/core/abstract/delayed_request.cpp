#include "core/abstract/delayed_request.h"

void DelayedRequest::schedule(QObject& owner, RequestLane& lane, Clock& clock,
                              Clock::Duration delay, std::function<void()> send) {
    m_timer.reset();
    const RequestTicket waiting(owner, lane);
    // The spent timer stays until the next one replaces it: its callback must not free itself.
    m_timer = clock.singleShot(delay, [waiting, send = std::move(send)] {
        if (waiting.isCurrent())
            send();
    });
}
