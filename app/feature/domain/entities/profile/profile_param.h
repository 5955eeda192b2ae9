#pragma once

#include <QJsonObject>
#include <QObject>
#include <optional>

// The tag, group and agent to save for a buyer; the buyer id goes into the path.
struct ProfileParam {
    Q_GADGET
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)

public:
    qint64 buyerId = 0;
    std::optional<qint64> tag;
    std::optional<qint64> groupId;
    std::optional<qint64> agentId;

    bool operator==(const ProfileParam&) const = default;

    // {"tag", "group_id", "agent_id"}, every key present, null when empty.
    QJsonObject toJson() const;
};
