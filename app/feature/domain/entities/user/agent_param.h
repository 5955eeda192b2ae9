#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Query of the agent list; the filters are texts, the empty text when not filtered.
struct AgentParam {
    Q_GADGET
    Q_PROPERTY(qint64 page MEMBER page)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(QString search MEMBER search)
    Q_PROPERTY(QString groupId MEMBER groupId)
    Q_PROPERTY(QString roleId MEMBER roleId)

public:
    qint64 page = 1;
    qint64 pageSize = 10;
    QString search;
    QString groupId;
    QString roleId;

    bool operator==(const AgentParam&) const = default;

    QJsonObject toJson() const;
};
