#pragma once

#include "agent_list_state.h"
#include "core/abstract/keyed_list_model.h"
#include "core/configs/qml/state_holder.h"

#include <map>

class AccountHelper;
class AgentGroupUseCase;
class AgentListUseCase;
class DeleteAgentUseCase;
class ResendEmailVerificationAgentUseCase;

// The agent list of the agent pages: pages of agents under a search, role and group filter,
// every group of the seller, the selection, deletes of one agent or of the selection, and
// verification e-mails sent again. The own account and Super Admins are locked; only roles 1
// to 3 may delete or re-send. A newer page request drops the reply of an older one; each
// delete and re-send clears its mark whatever its outcome.
class AgentListCubit : public PELNARI_CUBIT(AgentListState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AgentListCubit, AgentListState)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
    Q_PROPERTY(int pageSize READ pageSize WRITE setPageSize NOTIFY pageSizeChanged)
public:
    using RowModel = KeyedListModel<UserEntity, qint64>;
    static constexpr qint64 groupPageSize = 100;

    explicit AgentListCubit(QObject* parent = nullptr);
    AgentListCubit(AgentListUseCase& agents, DeleteAgentUseCase& deleteAgents,
                   AgentGroupUseCase& groups, ResendEmailVerificationAgentUseCase& resend,
                   AccountHelper& account, QObject* parent = nullptr);

    RowModel& rows() { return m_rows; }
    KeyedListModelBase* rowModel() { return &m_rows; }
    int pageSize() const { return m_pageSize; }
    void setPageSize(int size);

    // Page 1 under the applied filters.
    Q_INVOKABLE void load();
    Q_INVOKABLE void applyFilter(const QString& search, const QString& roleId,
                                 const QString& groupId);
    // Clears every filter (the screens clear their fields on the "filtersCleared" effect) and
    // loads page 1; what a saved new agent ends in.
    Q_INVOKABLE void refreshAgentList();
    // The next page, when the last one brought agents and none is under way.
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void getAllGroup();

    // A locked row refuses with an error toast saying why.
    Q_INVOKABLE void toggleSelected(qint64 userId);
    Q_INVOKABLE void toggleAllSelected();
    Q_INVOKABLE void deleteAgent(qint64 userId);
    Q_INVOKABLE void deleteSelected();
    Q_INVOKABLE void resendEmailVerification(const QString& email);

    // The filter options, in the current language: {key, label}; "All" first.
    Q_INVOKABLE QVariantList roleOptions() const;
    Q_INVOKABLE QVariantList groupOptions() const;

signals:
    void pageSizeChanged();

private:
    void requestPage(AgentListState loading);
    void deleteAgents(const QList<qint64>& userIds, bool bulk, RequestLane& lane);
    void followAccount();
    void showRows();

    AgentListUseCase& m_agents;
    DeleteAgentUseCase& m_deleteAgents;
    AgentGroupUseCase& m_groups;
    ResendEmailVerificationAgentUseCase& m_resend;
    AccountHelper& m_account;
    RowModel m_rows;
    int m_pageSize = 10;
    RequestLane m_groupLane;
    RequestLane m_bulkLane;
    // One lane per agent and per address: deletes and re-sends of different rows overlap.
    std::map<qint64, RequestLane> m_deleteLanes;
    std::map<QString, RequestLane> m_resendLanes;
    QList<int> m_markRoles;
};
