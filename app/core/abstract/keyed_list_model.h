#pragma once

#include "core/abstract/keyed_list_model_base.h"

#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <functional>
#include <utility>

// A list model over Q_GADGET records with a key. setItems() applies the smallest set of
// removes, moves, inserts and changes that turns the current list into the new one, so a
// ListView keeps its delegates and scroll position. Roles: one per gadget property, plus
// "modelData" for the whole record.
template <typename T, typename Key>
class KeyedListModel : public KeyedListModelBase {
public:
    using KeyOf = std::function<Key(const T&)>;

    explicit KeyedListModel(KeyOf keyOf, QObject* parent = nullptr)
        : KeyedListModelBase(parent)
        , m_keyOf(std::move(keyOf)) {}

    const QList<T>& items() const { return m_items; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_items.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        const T& item = m_items.at(index.row());
        if (role == modelDataRole())
            return QVariant::fromValue(item);
        const int property = role - Qt::UserRole;
        const QMetaObject& meta = T::staticMetaObject;
        if (property < 0 || property >= meta.propertyCount())
            return {};
        return meta.property(property).readOnGadget(&item);
    }

    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        const QMetaObject& meta = T::staticMetaObject;
        for (int i = 0; i < meta.propertyCount(); ++i)
            names.insert(Qt::UserRole + i, meta.property(i).name());
        names.insert(modelDataRole(), "modelData");
        return names;
    }

    void setItems(QList<T> next) {
        const int oldCount = static_cast<int>(m_items.size());
        QHash<Key, qsizetype> nextIndex;
        nextIndex.reserve(next.size());
        for (qsizetype i = 0; i < next.size(); ++i)
            nextIndex.insert(m_keyOf(next.at(i)), i);
        if (nextIndex.size() != next.size()) {
            // Duplicate keys leave no unambiguous diff: start over.
            beginResetModel();
            m_items = std::move(next);
            endResetModel();
        } else {
            removeMissing(nextIndex);
            reorderAndInsert(next);
        }
        if (oldCount != m_items.size())
            emit countChanged();
    }

private:
    static int modelDataRole() { return Qt::UserRole + T::staticMetaObject.propertyCount(); }

    void removeMissing(const QHash<Key, qsizetype>& nextIndex) {
        qsizetype row = m_items.size() - 1;
        while (row >= 0) {
            if (nextIndex.contains(m_keyOf(m_items.at(row)))) {
                --row;
                continue;
            }
            qsizetype first = row;
            while (first > 0 && !nextIndex.contains(m_keyOf(m_items.at(first - 1))))
                --first;
            beginRemoveRows({}, static_cast<int>(first), static_cast<int>(row));
            m_items.remove(first, row - first + 1);
            endRemoveRows();
            row = first - 1;
        }
    }

    void reorderAndInsert(QList<T>& next) {
        QHash<Key, bool> present;
        present.reserve(m_items.size());
        for (const T& item : std::as_const(m_items))
            present.insert(m_keyOf(item), true);

        for (qsizetype i = 0; i < next.size(); ++i) {
            const Key key = m_keyOf(next.at(i));
            if (!present.contains(key)) {
                qsizetype last = i;
                while (last + 1 < next.size() && !present.contains(m_keyOf(next.at(last + 1))))
                    ++last;
                beginInsertRows({}, static_cast<int>(i), static_cast<int>(last));
                for (qsizetype k = i; k <= last; ++k)
                    m_items.insert(k, next.at(k));
                endInsertRows();
                i = last;
                continue;
            }
            if (m_keyOf(m_items.at(i)) != key) {
                qsizetype from = i + 1;
                while (m_keyOf(m_items.at(from)) != key)
                    ++from;
                beginMoveRows({}, static_cast<int>(from), static_cast<int>(from), {},
                              static_cast<int>(i));
                m_items.move(from, i);
                endMoveRows();
            }
            if (!(m_items.at(i) == next.at(i))) {
                m_items[i] = next.at(i);
                const QModelIndex changed = index(static_cast<int>(i));
                emit dataChanged(changed, changed);
            }
        }
    }

    KeyOf m_keyOf;
    QList<T> m_items;
};
