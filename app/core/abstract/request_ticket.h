#pragma once

#include <QObject>
#include <QPointer>
#include <QtGlobal>

// The generation counter of one kind of request of a state holder or of an object that drives
// holders (a search, a page load, a send): a request started on the lane supersedes every
// earlier one.
class RequestLane {
public:
    quint64 advance() { return ++m_generation; }
    quint64 current() const { return m_generation; }

private:
    quint64 m_generation = 0;
};

// The right of one reply to reach its owner: it holds while the owner exists, is not a closed
// holder, and no newer request has started on the lane (a member of the owner). An object that
// is not a state holder guards its awaits the same way: a lane member, a ticket taken before
// the await and checked after it.
class RequestTicket {
public:
    RequestTicket(QObject& owner, RequestLane& lane);

    bool isCurrent() const;

private:
    QPointer<QObject> m_owner;
    const RequestLane* m_lane;
    quint64 m_generation;
};
