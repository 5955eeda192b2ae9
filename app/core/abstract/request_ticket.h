#pragma once

#include <QPointer>
#include <QtGlobal>

class CubitBase;

// The generation counter of one kind of request of a state holder (a search, a page load): a
// request started on the lane supersedes every earlier one.
class RequestLane {
public:
    quint64 advance() { return ++m_generation; }
    quint64 current() const { return m_generation; }

private:
    quint64 m_generation = 0;
};

// The right of one reply to reach its holder: it holds while the holder exists, is not
// closed, and no newer request has started on the lane. An object that is not a state holder
// guards its awaits the same way: a lane member, a ticket taken before the await and checked
// after it; that ticket holds while the object exists and no newer request started.
class RequestTicket {
public:
    RequestTicket(CubitBase& holder, RequestLane& lane);
    RequestTicket(QObject& owner, RequestLane& lane);

    bool isCurrent() const;

private:
    QPointer<QObject> m_owner;
    // The owner as a holder, read only while the owner exists; none for other objects.
    const CubitBase* m_holder = nullptr;
    const RequestLane* m_lane;
    quint64 m_generation;
};
