#pragma once

#include <QAbstractListModel>

// The QObject half of KeyedListModel<T, Key>: moc cannot process class templates.
class KeyedListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }

signals:
    void countChanged();
};
