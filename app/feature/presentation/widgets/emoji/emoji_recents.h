#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The emojis chosen last, most recent first, kept in the preferences across runs. One list for
// every picker of the app.
class EmojiRecents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList items READ items NOTIFY itemsChanged)
public:
    static constexpr int capacity = 28;

    static EmojiRecents& instance();
    static EmojiRecents* create(QQmlEngine*, QJSEngine*);

    const QStringList& items() const { return m_items; }
    // Moves the emoji to the front; the oldest beyond the capacity drops out.
    Q_INVOKABLE void add(const QString& emoji);
    // Reads the preferences again (tests, and a second profile in one process).
    void reload();
    void clear();

signals:
    void itemsChanged();

private:
    EmojiRecents();
    void store();

    QStringList m_items;
};
