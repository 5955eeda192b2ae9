#pragma once

#include "core/abstract/keyed_list_model.h"
#include "core/configs/qml/state_holder.h"
#include "group_state.h"

#include <map>

class AccountHelper;
class AgentGroupUseCase;
class DeleteGroupUseCase;
class DeleteMultiGroupUseCase;

// The group list: pages of 25 groups, the selection, deletes of one group or of the
// selection, and which group's detail is open in place of the list. Only roles 1 to 3 delete.
// A newer page request drops the reply of an older one; each delete clears its mark whatever
// its outcome.
class GroupCubit : public PELNARI_CUBIT(GroupState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(GroupCubit, GroupState)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
public:
    using RowModel = KeyedListModel<GroupEntity, qint64>;
    static constexpr qint64 pageSize = 25;

    explicit GroupCubit(QObject* parent = nullptr);
    GroupCubit(AgentGroupUseCase& groups, DeleteGroupUseCase& deleteGroup,
               DeleteMultiGroupUseCase& deleteGroups, AccountHelper& account,
               QObject* parent = nullptr);

    RowModel& rows() { return m_rows; }
    KeyedListModelBase* rowModel() { return &m_rows; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void loadMore();
    // After a saved form: back to the list, page 1.
    Q_INVOKABLE void refreshGroupList();
    Q_INVOKABLE void openDetail(qint64 groupId);
    // Back from a detail: the list, page 1 again.
    Q_INVOKABLE void showList();

    Q_INVOKABLE void toggleSelected(qint64 groupId);
    Q_INVOKABLE void toggleAllSelected();
    Q_INVOKABLE void deleteGroup(qint64 groupId);
    Q_INVOKABLE void deleteSelected();
    // The group's row as the forms take it; empty when it is not shown.
    Q_INVOKABLE QVariantMap group(qint64 groupId) const;

private:
    void requestPage(GroupState loading);
    void deleteGroups(const QList<qint64>& groupIds, bool bulk);
    void showRows();

    AgentGroupUseCase& m_groups;
    DeleteGroupUseCase& m_deleteGroup;
    DeleteMultiGroupUseCase& m_deleteGroups;
    AccountHelper& m_account;
    RowModel m_rows;
    RequestLane m_bulkLane;
    std::map<qint64, RequestLane> m_deleteLanes;
    QList<int> m_markRoles;
};
