#pragma once

#include <QList>
#include <QObject>

// Agents to take out of a group; the endpoint builds the body from the ids.
struct GroupRemoveAgentParam {
    Q_GADGET
    Q_PROPERTY(qint64 groupId MEMBER groupId)

public:
    qint64 groupId = 0;
    QList<qint64> agentIds;

    bool operator==(const GroupRemoveAgentParam&) const = default;
};
