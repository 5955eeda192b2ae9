#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

// Rows of one kind in the wire format, keyed by one id key. New rows get the next free
// integer id, so ids stay unique after deletes. Pointers returned by `find` hold until the
// next insert or removal.
class JsonTable {
public:
    using Predicate = std::function<bool(const QJsonObject&)>;

    explicit JsonTable(QString idKey)
        : m_idKey(std::move(idKey)) {}

    const QString& idKey() const { return m_idKey; }
    void load(const QJsonArray& rows);

    const QList<QJsonObject>& rows() const { return m_rows; }
    QList<QJsonObject> where(const Predicate& keep) const;

    QJsonObject* find(const QJsonValue& id);
    const QJsonObject* find(const QJsonValue& id) const;
    // Sets the id when the row has none and appends it; returns the row as stored.
    QJsonObject insert(QJsonObject row);
    bool remove(const QJsonValue& id);
    int removeWhere(const Predicate& drop);
    qint64 nextId() const { return m_nextId; }

private:
    static bool sameId(const QJsonValue& a, const QJsonValue& b);

    QString m_idKey;
    QList<QJsonObject> m_rows;
    qint64 m_nextId = 1;
};
