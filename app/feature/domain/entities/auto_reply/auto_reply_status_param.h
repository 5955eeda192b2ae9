#pragma once

#include <QJsonObject>
#include <QObject>
#include <optional>

// Switches a rule on or off; with only its id it names the rule to delete.
struct AutoReplyStatusParam {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)

public:
    qint64 id = 0;
    std::optional<bool> isActive;

    bool operator==(const AutoReplyStatusParam&) const = default;

    QJsonObject toParam() const;
};
