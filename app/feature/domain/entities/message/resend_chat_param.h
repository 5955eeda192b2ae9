#pragma once

#include "feature/domain/entities/message/reply_message_param.h"

#include <QObject>
#include <optional>

// Resends a failed message, or sends its edit when `replyParam` carries the new content.
struct ResendChatParam {
    Q_GADGET
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)
    Q_PROPERTY(qint64 messageId MEMBER messageId)

public:
    qint64 buyerId = 0;
    // -1 when the message has no id.
    qint64 messageId = -1;
    std::optional<ReplyMessageParam> replyParam;

    // The edit of one message to a new text and extra info.
    static ResendChatParam edit(qint64 buyerId, qint64 messageId, std::optional<QString> content,
                                std::optional<QJsonObject> extraInfo) {
        ReplyMessageParam changed;
        changed.buyerId = buyerId;
        changed.content = std::move(content);
        changed.extraInfo = std::move(extraInfo);
        return {buyerId, messageId, std::move(changed)};
    }
};
