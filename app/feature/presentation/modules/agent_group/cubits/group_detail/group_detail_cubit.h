#pragma once

#include "core/abstract/keyed_list_model.h"
#include "core/configs/qml/state_holder.h"
#include "core/utils/clock.h"
#include "group_detail_state.h"

#include <memory>

class AccountHelper;
class AgentListUseCase;
class RemoveAgentFromGroupUseCase;

// The agents of one group, 25 a page under a search that applies 500 ms after the last
// keystroke, with a selection of any rows and their removal from the group (roles 1 to 3),
// after which the count drops and page 1 loads again. An agent edited out of the group
// lowers the count too.
class GroupDetailCubit : public PELNARI_CUBIT(GroupDetailState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(GroupDetailCubit, GroupDetailState)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
    // The phone page's holder: a removal is told in the phone's words.
    Q_PROPERTY(bool phone MEMBER m_phone)
public:
    using RowModel = KeyedListModel<UserEntity, qint64>;
    static constexpr qint64 pageSize = 25;
    static constexpr int searchDelayMs = 500;

    explicit GroupDetailCubit(QObject* parent = nullptr);
    GroupDetailCubit(AgentListUseCase& agents, RemoveAgentFromGroupUseCase& remove,
                     AccountHelper& account, Clock& clock, QObject* parent = nullptr);

    RowModel& rows() { return m_rows; }
    KeyedListModelBase* rowModel() { return &m_rows; }

    // The group's row (groupId, groupName, totalAgent); loads page 1.
    Q_INVOKABLE void open(const QVariantMap& group);
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void load();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void toggleSelected(qint64 userId);
    Q_INVOKABLE void toggleAllSelected();
    Q_INVOKABLE void removeAgent(qint64 userId);
    Q_INVOKABLE void removeSelected();
    // An agent of this group saved in the agent form with these groups: the count drops when
    // he left this group, and page 1 loads again either way.
    Q_INVOKABLE void agentSaved(const QVariantList& groupIds);

private:
    void requestPage(AgentListState loading);
    void remove(const QList<qint64>& userIds);
    void showRows();

    AgentListUseCase& m_agents;
    RemoveAgentFromGroupUseCase& m_remove;
    AccountHelper& m_account;
    Clock& m_clock;
    RowModel m_rows;
    // The search waiting for the last keystroke.
    std::unique_ptr<PendingTimer> m_searchTimer;
    RequestLane m_removeLane;
    int m_selectedRole = -1;
    bool m_phone = false;
};
