#pragma once

#include "core/abstract/row_list.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/group/group_entity.h"
#include "feature/domain/entities/user/user_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The filters of an agent list: each the empty text when not filtered.
struct AgentFilter {
    QString search;
    QString roleId;
    QString groupId;

    bool isEmpty() const { return search.isEmpty() && roleId.isEmpty() && groupId.isEmpty(); }
    bool operator==(const AgentFilter&) const = default;
};

// What an agent list shows: the agents of the pages loaded so far under the applied filters,
// the selection, the deletes and re-sends under way, and every group of the seller (for the
// group filter and the agent form). Each change is a function returning the next state.
struct AgentListState {
    Q_GADGET
    QML_VALUE_TYPE(agentListState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool loadingMore READ loadingMore)
    Q_PROPERTY(bool empty READ empty)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool hasMore MEMBER hasMore)
    Q_PROPERTY(int rowCount READ rowCount)
    Q_PROPERTY(QString appliedSearch READ appliedSearch)
    Q_PROPERTY(QString appliedRoleId READ appliedRoleId)
    Q_PROPERTY(QString appliedGroupId READ appliedGroupId)
    Q_PROPERTY(bool filterActive READ filterActive)
    Q_PROPERTY(int selectedCount READ selectedCount)
    Q_PROPERTY(bool allSelected READ allSelected)
    Q_PROPERTY(bool bulkDeleting MEMBER bulkDeleting)
    Q_PROPERTY(bool busy READ busy)
    Q_PROPERTY(bool canManage MEMBER canManage)
    Q_PROPERTY(bool groupsLoaded READ groupsLoaded)
    Q_PROPERTY(QVariantList groupItems READ groupItems)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    // The status is about a further page: the rows shown stay.
    bool nextPage = false;
    QString message;
    RowList<UserEntity> rows;
    // False once a page ended the list (numbered_pages.h).
    bool hasMore = true;
    AgentFilter filter;
    QList<qint64> selectedIds;
    bool bulkDeleting = false;
    QList<qint64> deletingIds;
    QStringList resendingEmails;
    DataStatusEnum groupsStatus = DataStatusEnum::idle;
    QList<GroupEntity> groups;
    // The signed-in user: the own row is locked, and only roles 1 to 3 manage agents.
    qint64 selfId = -1;
    bool canManage = false;
    // Off where any row may be ticked (the agents of a group).
    bool guarded = true;

    bool loading() const { return status == DataStatusEnum::loading && !nextPage; }
    bool loadingMore() const { return status == DataStatusEnum::loading && nextPage; }
    bool empty() const { return rows.isEmpty() && status != DataStatusEnum::idle && !loading(); }
    bool failed() const { return status == DataStatusEnum::failed; }
    bool canLoadMore() const { return status == DataStatusEnum::loaded && hasMore; }
    int rowCount() const { return static_cast<int>(rows.size()); }
    QString appliedSearch() const { return filter.search; }
    QString appliedRoleId() const { return filter.roleId; }
    QString appliedGroupId() const { return filter.groupId; }
    bool filterActive() const { return !filter.isEmpty(); }
    int selectedCount() const { return static_cast<int>(selectedIds.size()); }
    // Every row that may be ticked is ticked (and there is one).
    bool allSelected() const;
    bool busy() const { return !deletingIds.isEmpty() || !resendingEmails.isEmpty(); }
    bool groupsLoaded() const { return groupsStatus == DataStatusEnum::loaded; }
    // The groups as the form's multi-select takes them: {key: id, entry: name}.
    QVariantList groupItems() const;

    // The signed-in user's own row and every Super Admin: never ticked, never deleted.
    bool isLocked(const UserEntity& agent) const {
        return agent.userId == selfId || agent.roleId == 1;
    }
    bool isSelected(qint64 userId) const { return selectedIds.contains(userId); }
    bool isDeleting(qint64 userId) const { return deletingIds.contains(userId); }
    bool isResending(const QString& email) const { return resendingEmails.contains(email); }
    // An agent that is not verified yet, and no Super Admin.
    static bool canResend(const UserEntity& agent) {
        return !agent.isActive.value_or(false) && agent.roleId != 1;
    }
    const UserEntity* find(qint64 userId) const;

    AgentListState loadingFirstPage(AgentFilter next) const;
    AgentListState loadingNextPage() const;
    // The page number of the page under way (loadingFirstPage or loadingNextPage).
    qint64 pageToAsk(qint64 pageSize) const;
    // Page 1 replaces the rows; a further page adds the agents not shown yet. A short page, or
    // one that brings nothing new, ends the paging.
    AgentListState withPage(const QList<UserEntity>& agents, qint64 pageSize) const;
    AgentListState failedWith(QString text) const;
    AgentListState withoutAgents(const QList<qint64>& userIds) const;
    // Ticks or unticks one row; a locked row stays as it is.
    AgentListState toggled(qint64 userId) const;
    // Ticks every row that may be ticked, or unticks all when they all are.
    AgentListState allToggled() const;

    bool operator==(const AgentListState&) const = default;
};
