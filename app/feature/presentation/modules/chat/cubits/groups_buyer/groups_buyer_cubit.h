#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/groups_buyer/groups_buyer_state.h"

#include <QCoro/QCoroTask>

class AgentGroupUseCase;

// Every agent group of the seller, read whole (100 a page until an empty page, at most 100
// pages). Every load starts again from loading; a newer load drops an older answer.
class GroupsBuyerCubit : public PELNARI_CUBIT(GroupsBuyerState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(GroupsBuyerCubit, GroupsBuyerState)
public:
    static constexpr qint64 pageSize = 100;

    explicit GroupsBuyerCubit(QObject* parent = nullptr);
    explicit GroupsBuyerCubit(AgentGroupUseCase& groups, QObject* parent = nullptr);

    // Completes once the outcome is published (or dropped); never fails. A failure carries the
    // server's text (empty when it sent none) or the general error text.
    QCoro::Task<> getGroups();
    Q_INVOKABLE void load();

private:
    AgentGroupUseCase& m_groups;
};
