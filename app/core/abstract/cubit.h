#pragma once

#include "core/abstract/cubit_base.h"

#include <utility>

// A state holder: keeps one immutable state value and announces a new one only when it
// differs from the current one. Subclasses declare
//   Q_PROPERTY(FooState state READ state NOTIFY stateChanged)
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

private:
    State m_state;
};
