#pragma once

#include "core/abstract/list_reshape.h"

#include <QAbstractListModel>
#include <QList>
#include <vector>

// The QObject half of KeyedListModel<T, Key>: moc cannot process class templates. It carries
// what does not depend on the record type: the structural signals while a list takes its new
// shape, coalesced change announcements, paging and the QML helpers.
class KeyedListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }
    int rowCount(const QModelIndex& parent = {}) const override;

    // The row's roles by name, as a delegate sees them (without "modelData"); null when the
    // row does not exist.
    Q_INVOKABLE QVariant get(int row) const;
    // The first row whose key equals `key`, or -1.
    Q_INVOKABLE int indexOfKey(const QVariant& key) const { return rowOfKeyValue(key); }

    // Paging: a view near the end calls fetchMore(), which asks the holder for the next page
    // through fetchMoreRequested() while the holder says there is more. The holder ignores a
    // request while a page is loading.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // fetchMore() for a view that reuses its rows: it asks only as it makes the last row.
    Q_INVOKABLE void fetchMoreAtEnd() { fetchMore(QModelIndex()); }
    void setCanFetchMore(bool canFetchMore) { m_canFetchMore = canFetchMore; }

    // A reorder that needs more moves than this is announced as one layout change.
    static constexpr int kMostMovesAnnounced = 64;

signals:
    void countChanged();
    void fetchMoreRequested();

protected:
    virtual int storedRowCount() const = 0;
    virtual int rowOfKeyValue(const QVariant& key) const = 0;

    // Announces the plan's removals, moves and inserts, keeping rowCount() and the plan's
    // sources in step with each signal.
    void reshape(ListReshape& plan);
    // The plan being announced, or null.
    const ListReshape* reshapeInProgress() const { return m_reshape; }

    // Rows changed in increasing order; neighbours with the same roles share one dataChanged.
    void noteRowChanged(int row, const QList<int>& roles);
    void flushChangedRows();
    void announceRoleChanged(int role, std::vector<int> rows);

private:
    void announce(ListReshape& plan, const ListReshape::Step& step);
    void reorderAtOnce(ListReshape& plan);

    const ListReshape* m_reshape = nullptr;
    bool m_canFetchMore = false;
    int m_changedFirst = -1;
    int m_changedLast = -1;
    QList<int> m_changedRoles;
};
