#pragma once

#include "core/abstract/row_list.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/group/group_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the group list shows: the groups of the pages loaded so far, the selection, the
// deletes under way, and the group whose detail is open instead of the list.
struct GroupState {
    Q_GADGET
    QML_VALUE_TYPE(groupState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool loadingMore READ loadingMore)
    Q_PROPERTY(bool empty READ empty)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(int selectedCount READ selectedCount)
    Q_PROPERTY(bool allSelected READ allSelected)
    Q_PROPERTY(bool deleting READ deleting)
    Q_PROPERTY(bool detailView READ detailView)
    Q_PROPERTY(QVariantMap detailGroup READ detailGroupMap)
    Q_PROPERTY(bool canManage MEMBER canManage)
    Q_PROPERTY(QVariantList groupItems READ groupItems)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    bool nextPage = false;
    QString message;
    RowList<GroupEntity> rows;
    bool hasMore = true;
    QList<qint64> selectedIds;
    QList<qint64> deletingIds;
    bool bulkDeleting = false;
    std::optional<GroupEntity> detailGroup;
    bool canManage = false;

    bool loading() const { return status == DataStatusEnum::loading && !nextPage; }
    bool loadingMore() const { return status == DataStatusEnum::loading && nextPage; }
    bool empty() const { return rows.isEmpty() && status != DataStatusEnum::idle && !loading(); }
    bool canLoadMore() const { return status == DataStatusEnum::loaded && hasMore; }
    int selectedCount() const { return static_cast<int>(selectedIds.size()); }
    bool allSelected() const { return !rows.isEmpty() && selectedIds.size() == rows.size(); }
    bool deleting() const { return bulkDeleting || !deletingIds.isEmpty(); }
    bool detailView() const { return detailGroup.has_value(); }
    QVariantMap detailGroupMap() const {
        return detailGroup ? detailGroup->toVariantMap() : QVariantMap();
    }
    const GroupEntity* find(qint64 groupId) const;
    // The loaded groups as the agent form's group options.
    QVariantList groupItems() const;

    GroupState loadingFirstPage() const;
    GroupState loadingNextPage() const;
    // Page 1 replaces the rows; a further page adds the groups not shown yet. A short page,
    // or one that brings nothing new, ends the paging.
    GroupState withPage(const QList<GroupEntity>& groups, qint64 pageSize) const;
    GroupState failedWith(QString text) const;
    GroupState withoutGroups(const QList<qint64>& groupIds) const;
    GroupState toggled(qint64 groupId) const;
    GroupState allToggled() const;

    bool operator==(const GroupState&) const = default;
};
