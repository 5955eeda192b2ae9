#include "core/abstract/request_ticket.h"

#include "core/abstract/cubit_base.h"

RequestTicket::RequestTicket(QObject& owner, RequestLane& lane)
    : m_owner(&owner)
    , m_lane(&lane)
    , m_generation(lane.advance()) {}

bool RequestTicket::isCurrent() const {
    // The lane is a member of the owner: read it only while the owner exists.
    if (!m_owner)
        return false;
    const auto* holder = qobject_cast<const CubitBase*>(m_owner.data());
    return !(holder && holder->isClosed()) && m_lane->current() == m_generation;
}
