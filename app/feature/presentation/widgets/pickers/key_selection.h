#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The chosen whole-number keys of an in-place list with the entries shown as chips, moving in
// step. Filled once from the caller's initial map; the user's toggles and removals own it after.
class KeySelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList keys READ keys NOTIFY changed)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
public:
    explicit KeySelection(QObject* parent = nullptr);

    QVariantList keys() const { return m_keys; }
    QVariantList entries() const { return m_entries; }

    // `initial`: a list of {key, entry} maps in the caller's order; later calls are ignored.
    Q_INVOKABLE void adopt(const QVariantList& initial);
    Q_INVOKABLE void toggle(int key, const QVariant& entry);
    Q_INVOKABLE void removeAt(int position);
    Q_INVOKABLE bool contains(int key) const;

signals:
    void changed();

private:
    QVariantList m_keys;
    QVariantList m_entries;
    bool m_adopted = false;
};
