#pragma once

#include "core/abstract/keyed_list_model_base.h"
#include "core/abstract/list_reshape.h"
#include "core/abstract/record_fields.h"
#include "core/abstract/row_list.h"

#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <concepts>
#include <functional>
#include <utility>
#include <vector>

// A list model over records with a key. setItems() announces the removes, moves, inserts and
// changes that turn the current list into the new one, so a ListView keeps its delegates and
// scroll position. Rows are matched by key; when a key repeats, its n-th row on the old side
// matches its n-th row on the new side. Matched rows on a longest increasing subsequence stay,
// the others move; neighbouring rows share one signal; changes name only the changed roles.
// A reorder of more than kMostMovesAnnounced moves is one layout change instead.
//
// Roles: one per described field when T describes its fields (record_fields.h), otherwise one
// per gadget property; then "modelData" (the whole record); then the holder's extra roles.
template <typename T, typename Key>
requires std::equality_comparable<T> && std::equality_comparable<Key>
class KeyedListModel : public KeyedListModelBase {
public:
    using KeyOf = std::function<Key(const T&)>;
    // An extra role's value for a row, computed by the holder (selection, sending state, ...).
    using ExtraRole = std::function<QVariant(const T& item, int row)>;

    explicit KeyedListModel(KeyOf keyOf, QObject* parent = nullptr)
        : KeyedListModelBase(parent)
        , m_keyOf(std::move(keyOf)) {}

    const RowList<T>& items() const { return m_items; }
    const T& at(int row) const { return m_items.at(row); }

    // Rows of a RowList that are the same row objects as before are unchanged without a look
    // at their fields; a plain list is compared field by field.
    void setItems(RowList<T> next);
    void setItems(const QList<T>& next) { setItems(RowList<T>(next)); }

    // The first row holding `key`, or -1.
    using KeyedListModelBase::indexOfKey;
    template <std::convertible_to<Key> K>
    int indexOfKey(const K& key) const {
        ensureKeyIndex();
        return m_firstRowOfKey.value(Key(key), -1);
    }

    // Adds a role whose value the holder computes; returns its role number. Add extra roles
    // before a view uses the model: views read the role names once.
    int addExtraRole(const QByteArray& name, ExtraRole read) {
        m_extraRoles.push_back({name, std::move(read)});
        m_roleNames.clear();
        return extraRoleBase() + static_cast<int>(m_extraRoles.size()) - 1;
    }
    // The holder's state behind an extra role changed for the rows holding these keys.
    void extraRoleChanged(int role, const QList<Key>& keys) {
        ensureKeyIndex();
        std::vector<int> rows;
        for (const Key& key : keys)
            for (int row = m_firstRowOfKey.value(key, -1); row >= 0; row = m_nextRowOfKey[row])
                rows.push_back(row);
        announceRoleChanged(role, std::move(rows));
    }
    // ... for every row.
    void extraRoleChanged(int role) {
        if (!m_items.isEmpty())
            emit dataChanged(index(0), index(rowCount() - 1), {role});
    }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    int storedRowCount() const override { return static_cast<int>(m_items.size()); }
    int rowOfKeyValue(const QVariant& key) const override {
        QVariant typed = key;
        return typed.convert(QMetaType::fromType<Key>()) ? indexOfKey(typed.value<Key>()) : -1;
    }

private:
    static int fieldCount() {
        if constexpr (DescribedRecord<T>)
            return static_cast<int>(T::fields().size());
        else
            return T::staticMetaObject.propertyCount();
    }
    static int modelDataRole() { return Qt::UserRole + fieldCount(); }
    static int extraRoleBase() { return modelDataRole() + 1; }

    static QVariant readField(const T& item, int field) {
        if constexpr (DescribedRecord<T>)
            return T::fields()[field].read(item);
        else
            return T::staticMetaObject.property(field).readOnGadget(&item);
    }

    // The roles whose values differ between two unequal records, with "modelData".
    static QList<int> changedRoles(const T& before, const T& after) {
        QList<int> roles;
        for (int field = 0; field < fieldCount(); ++field)
            if (readField(before, field) != readField(after, field))
                roles.append(Qt::UserRole + field);
        roles.append(modelDataRole());
        return roles;
    }

    const T& itemAt(int row) const {
        if (const ListReshape* plan = reshapeInProgress()) {
            const ListReshape::Source source = plan->sourceOfRow(row);
            return source.incoming ? m_incoming->at(source.index) : m_items.at(source.index);
        }
        return m_items.at(row);
    }

    void ensureKeyIndex() const {
        if (m_keyIndexReady)
            return;
        m_firstRowOfKey.clear();
        m_firstRowOfKey.reserve(static_cast<qsizetype>(m_keys.size()));
        m_nextRowOfKey.assign(m_keys.size(), -1);
        for (int row = static_cast<int>(m_keys.size()) - 1; row >= 0; --row) {
            const auto found = m_firstRowOfKey.find(m_keys[row]);
            if (found == m_firstRowOfKey.end()) {
                m_firstRowOfKey.insert(m_keys[row], row);
            } else {
                m_nextRowOfKey[row] = *found;
                *found = row;
            }
        }
        m_keyIndexReady = true;
    }

    struct NamedRole {
        QByteArray name;
        ExtraRole read;
    };

    KeyOf m_keyOf;
    RowList<T> m_items;
    std::vector<Key> m_keys;                // the key of each row
    const RowList<T>* m_incoming = nullptr; // the new list while its shape is announced
    std::vector<NamedRole> m_extraRoles;
    mutable QHash<int, QByteArray> m_roleNames;
    // Built on demand: the first row of each key, and the next row with the same key.
    mutable QHash<Key, int> m_firstRowOfKey;
    mutable std::vector<int> m_nextRowOfKey;
    mutable bool m_keyIndexReady = true;
};

template <typename T, typename Key>
requires std::equality_comparable<T> && std::equality_comparable<Key>
void KeyedListModel<T, Key>::setItems(RowList<T> next) {
    const int oldCount = static_cast<int>(m_items.size());
    const int newCount = static_cast<int>(next.size());
    std::vector<Key> keys;
    keys.reserve(newCount);
    for (const T& item : std::as_const(next))
        keys.push_back(m_keyOf(item));

    // Rows that keep their key at both ends need no matching.
    const int common = std::min(oldCount, newCount);
    int prefix = 0;
    while (prefix < common && m_keys[prefix] == keys[prefix])
        ++prefix;
    int suffix = 0;
    while (suffix < common - prefix && m_keys[oldCount - 1 - suffix] == keys[newCount - 1 - suffix])
        ++suffix;
    const int oldWindow = oldCount - prefix - suffix;
    const int newWindow = newCount - prefix - suffix;

    // In between, the n-th old row of a key matches the n-th new row of that key.
    std::vector<int> keptOld(newWindow, -1);
    if (oldWindow > 0 && newWindow > 0) {
        QHash<Key, int> nextOldOfKey;
        nextOldOfKey.reserve(oldWindow);
        std::vector<int> laterOldOfKey(oldWindow, -1);
        for (int old = oldWindow - 1; old >= 0; --old) {
            const Key& key = m_keys[prefix + old];
            const auto found = nextOldOfKey.find(key);
            if (found == nextOldOfKey.end()) {
                nextOldOfKey.insert(key, old);
            } else {
                laterOldOfKey[old] = *found;
                *found = old;
            }
        }
        for (int j = 0; j < newWindow; ++j) {
            const auto found = nextOldOfKey.find(keys[prefix + j]);
            if (found != nextOldOfKey.end() && *found >= 0) {
                keptOld[j] = *found;
                *found = laterOldOfKey[*found];
            }
        }
    }

    ListReshape plan(prefix, suffix, oldWindow, std::move(keptOld));
    m_incoming = &next;
    reshape(plan);
    m_incoming = nullptr;

    const RowList<T> old = std::exchange(m_items, std::move(next));
    m_keys = std::move(keys);
    m_keyIndexReady = false;
    for (int row = 0; row < newCount; ++row) {
        const int oldRow = plan.oldRowOf(row);
        if (oldRow >= 0 && !old.sameRow(oldRow, m_items, row) &&
            !(old.at(oldRow) == m_items.at(row)))
            noteRowChanged(row, changedRoles(old.at(oldRow), m_items.at(row)));
    }
    flushChangedRows();
    if (oldCount != newCount)
        emit countChanged();
}

template <typename T, typename Key>
requires std::equality_comparable<T> && std::equality_comparable<Key>
    QVariant KeyedListModel<T, Key>::data(const QModelIndex& index, int role)
const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const T& item = itemAt(index.row());
    const int field = role - Qt::UserRole;
    if (field >= 0 && field < fieldCount())
        return readField(item, field);
    if (role == modelDataRole())
        return QVariant::fromValue(item);
    const int extra = role - extraRoleBase();
    if (extra >= 0 && extra < static_cast<int>(m_extraRoles.size()))
        return m_extraRoles[extra].read(item, index.row());
    return {};
}

template <typename T, typename Key>
requires std::equality_comparable<T> && std::equality_comparable<Key> QHash<int, QByteArray>
KeyedListModel<T, Key>::roleNames()
const {
    if (m_roleNames.isEmpty()) {
        for (int field = 0; field < fieldCount(); ++field) {
            if constexpr (DescribedRecord<T>)
                m_roleNames.insert(Qt::UserRole + field, T::fields()[field].name);
            else
                m_roleNames.insert(Qt::UserRole + field,
                                   T::staticMetaObject.property(field).name());
        }
        m_roleNames.insert(modelDataRole(), "modelData");
        for (int extra = 0; extra < static_cast<int>(m_extraRoles.size()); ++extra)
            m_roleNames.insert(extraRoleBase() + extra, m_extraRoles[extra].name);
    }
    return m_roleNames;
}
