#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/agents_buyer/agents_buyer_state.h"

#include <QCoro/QCoroTask>

class AgentListUseCase;

// Every agent of the seller, read whole (100 a page until an empty page, at most 100 pages).
// Every load starts again from loading; a newer load drops an older answer.
class AgentsBuyerCubit : public PELNARI_CUBIT(AgentsBuyerState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AgentsBuyerCubit, AgentsBuyerState)
public:
    static constexpr qint64 pageSize = 100;

    explicit AgentsBuyerCubit(QObject* parent = nullptr);
    explicit AgentsBuyerCubit(AgentListUseCase& agents, QObject* parent = nullptr);

    // Completes once the outcome is published (or dropped); never fails. A failure carries the
    // server's text (empty when it sent none) or the general error text.
    QCoro::Task<> getAllAgent();
    Q_INVOKABLE void load();

private:
    AgentListUseCase& m_agents;
};
