#pragma once

#include "core/constants/enum_constans.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// A rule as the form creates or edits it; the id of an edited rule travels in the path.
struct AutoReplyResponderRescuerParam {
    Q_GADGET
    Q_PROPERTY(qint64 channelId MEMBER channelId)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString typeReply MEMBER typeReply)

public:
    // Empty for a new rule.
    std::optional<qint64> id;
    qint64 channelId = 0;
    qint64 storeId = 0;
    std::optional<qint64> maxResponseTime;
    std::optional<qint64> frequencyPeriod;
    QString content;
    std::optional<QString> image;
    ShareToGroupValueEnum shareTo = ShareToGroupValueEnum::onlyMe;
    std::optional<qint64> groupId;
    std::optional<qint64> agentId;
    QString typeReply = QStringLiteral("responder");

    bool operator==(const AutoReplyResponderRescuerParam&) const = default;

    // An image address that is the empty text goes out as null.
    QJsonObject toParam() const;
};
