#include "core/abstract/request_ticket.h"

#include "core/abstract/cubit_base.h"

RequestTicket::RequestTicket(CubitBase& holder, RequestLane& lane)
    : m_holder(&holder)
    , m_lane(&lane)
    , m_generation(lane.advance()) {}

bool RequestTicket::isCurrent() const {
    // The lane is a member of the holder: read it only while the holder exists.
    return m_holder && !m_holder->isClosed() && m_lane->current() == m_generation;
}
