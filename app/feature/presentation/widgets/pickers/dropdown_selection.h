#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The selection a many-of-many dropdown owns: filled once from the caller's initial entries,
// then changed only by the user's toggles and chip removals. With `keepItemOrder` the chosen
// entries stay in the order of `items` (weekdays), otherwise in the order they were chosen.
class DropdownSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(bool keepItemOrder MEMBER m_keepItemOrder NOTIFY itemsChanged)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    Q_PROPERTY(QStringList values READ values NOTIFY entriesChanged)
    Q_PROPERTY(QVariantList numbers READ numbers NOTIFY entriesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY entriesChanged)
    Q_PROPERTY(bool coversAllItems READ coversAllItems NOTIFY entriesChanged)
public:
    explicit DropdownSelection(QObject* parent = nullptr);

    QVariantList items() const { return m_items; }
    void setItems(const QVariantList& items);
    QVariantList entries() const { return m_entries; }
    QStringList values() const;
    // The values read as whole numbers (day numbers).
    QVariantList numbers() const;
    bool empty() const { return m_entries.isEmpty(); }
    bool coversAllItems() const;

    // Takes the initial entries; later calls are ignored, the selection is the picker's own.
    Q_INVOKABLE void adopt(const QVariantList& initial);
    // The items with these values (a day number outside the items is ignored), once.
    Q_INVOKABLE void adoptValues(const QStringList& values);
    // Entries that arrive later (a store list) join the selection unless already in it.
    Q_INVOKABLE void adoptNumbers(const QVariantList& numbers);
    Q_INVOKABLE void merge(const QVariantList& entries);
    // The user's new selection, as the field reports it.
    Q_INVOKABLE void replace(const QVariantList& entries);
    // Takes the items too, so that a binding follows them.
    Q_INVOKABLE QVariantList matching(const QVariantList& items, const QString& search) const;
    Q_INVOKABLE void toggle(const QVariantMap& entry);
    Q_INVOKABLE void removeValue(const QString& value);
    Q_INVOKABLE bool contains(const QVariantMap& entry) const;

signals:
    void itemsChanged();
    void entriesChanged();

private:
    void setEntries(QVariantList entries);

    QVariantList m_items;
    QVariantList m_entries;
    bool m_keepItemOrder = false;
    bool m_adopted = false;
};
