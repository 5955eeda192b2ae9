#pragma once

#include <QQuickItem>
#include <QString>
#include <QTest>
#include <QWindow>

// The text input inside a kit field (the item that takes the keys), or none.
inline QQuickItem* textInputOf(QQuickItem* field) {
    if (!field)
        return nullptr;
    for (QQuickItem* candidate : field->findChildren<QQuickItem*>())
        if (candidate->inherits("QQuickTextInput"))
            return candidate;
    return nullptr;
}

// Types `text` (plain ASCII) key by key into whatever has the focus in `window`.
inline void typeKeys(QWindow* window, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}
