#pragma once

#include "core/abstract/cubit_base.h"
#include "core/abstract/holder_request.h"

#include <utility>

// A state holder: keeps one immutable state value and announces a new one only when it
// differs from the current one. A holder class derives from PELNARI_CUBIT(FooState) and, to be
// used from QML, declares PELNARI_STATE_HOLDER(FooCubit, FooState) (core/configs/qml).
template <typename State>
class Cubit : public CubitBase {
public:
    explicit Cubit(State initial, QObject* parent = nullptr)
        : CubitBase(parent)
        , m_state(std::move(initial)) {}

    const State& state() const { return m_state; }

protected:
    void emitState(State next) {
        if (m_closed || next == m_state)
            return;
        m_state = std::move(next);
        emit stateChanged();
    }

    // Runs the reply half of a request on the holder's own lane: a new request drops the
    // replies of the earlier ones. `work` is a started task that never touches the holder;
    // `onReply(result)` and `onFailure(const RequestFailure&)` run only while the holder is
    // open and the request is the newest.
    template <typename T, typename OnReply, typename OnFailure>
    void request(QCoro::Task<T> work, OnReply onReply, OnFailure onFailure) {
        request(m_requests, std::move(work), std::move(onReply), std::move(onFailure));
    }
    // The same on a lane of its own, for requests that must not drop each other.
    template <typename T, typename OnReply, typename OnFailure>
    void request(RequestLane& lane, QCoro::Task<T> work, OnReply onReply, OnFailure onFailure) {
        runHolderRequest(metaObject()->className(), takeTicket(lane), std::move(work),
                         std::move(onReply), std::move(onFailure));
    }

private:
    State m_state;
};

// moc and the QML tools cannot read a class template. To them a holder derives from
// CubitBase, which is what its meta-object derives from anyway: Cubit<State> adds no
// meta-object of its own.
#ifdef Q_MOC_RUN
#define PELNARI_CUBIT(State) CubitBase
#else
#define PELNARI_CUBIT(State) Cubit<State>
#endif
