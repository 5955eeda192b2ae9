#include "core/abstract/request_ticket.h"

#include "core/abstract/cubit_base.h"

RequestTicket::RequestTicket(CubitBase& holder, RequestLane& lane)
    : RequestTicket(static_cast<QObject&>(holder), lane) {
    m_holder = &holder;
}

RequestTicket::RequestTicket(QObject& owner, RequestLane& lane)
    : m_owner(&owner)
    , m_lane(&lane)
    , m_generation(lane.advance()) {}

bool RequestTicket::isCurrent() const {
    // The lane is a member of the owner: read it only while the owner exists.
    return m_owner && !(m_holder && m_holder->isClosed()) && m_lane->current() == m_generation;
}
