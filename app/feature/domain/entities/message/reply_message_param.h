#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <chrono>
#include <optional>

// A reply to send. Only buyer id, content and attachment map go on the wire; the rest is for
// the events the send reports.
struct ReplyMessageParam {
    Q_GADGET
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)

public:
    qint64 buyerId = 0;
    std::optional<qint64> storeId;
    std::optional<QString> content;
    std::optional<QJsonObject> extraInfo;
    // The conversation's channel name and store name.
    std::optional<QString> channel;
    std::optional<QString> storeName;
    // How long the buyer had waited when the reply was sent.
    std::optional<std::chrono::milliseconds> replyResponseTime;

    bool operator==(const ReplyMessageParam&) const = default;

    // {"buyer_id", "content", "extra_info"}
    QJsonObject toJson() const;
    // The same reply with another attachment map, as after an image upload.
    ReplyMessageParam copyWith(const std::optional<QJsonObject>& newExtraInfo) const;
};
