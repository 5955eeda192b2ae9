/*
 * Declares the values sent when an agent is created or edited.
 */
#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// Body of creating and editing an agent.
struct AgentPopupParam {
    Q_GADGET
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 roleId MEMBER roleId)

public:
    QString email;
    QString name;
    qint64 roleId = 0;
    // Not declared as a property, unlike the other members, so it is set from C++.
    QList<qint64> groupIds;

    bool operator==(const AgentPopupParam&) const = default;

    QJsonObject toJson() const;
};
