#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// A group as the group form creates or edits it.
struct GroupParam {
    Q_GADGET
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(QString description MEMBER description)

public:
    // Empty for a new group.
    std::optional<qint64> groupId;
    QString groupName;
    QString description;
    QList<qint64> agentIds;
    QList<qint64> storeIds;

    bool operator==(const GroupParam&) const = default;

    // Body of both creating and editing: the id of an edited group travels in the path.
    QJsonObject toCreateItemJson() const;
    QJsonObject toJson() const;
};
