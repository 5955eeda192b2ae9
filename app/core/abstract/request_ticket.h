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
// closed, and no newer request has started on the lane.
class RequestTicket {
public:
    RequestTicket(CubitBase& holder, RequestLane& lane);

    bool isCurrent() const;

private:
    QPointer<CubitBase> m_holder;
    const RequestLane* m_lane;
    quint64 m_generation;
};
