#pragma once

#include "core/abstract/record_fields.h"
#include "core/constants/enums/message_attachment_enum.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// One chat message, and also the local record of an own message whose sending failed.
// The field order is the order of equality, of the JSON writer and of the box record's field
// numbers (0 to 38).
struct MessageEntity {
    Q_GADGET
    Q_PROPERTY(QString sendDate MEMBER sendDate)
    Q_PROPERTY(QString receivedDate MEMBER receivedDate)
    Q_PROPERTY(qint64 isSendMessage MEMBER isSendMessage)

public:
    // Send states of `isSendMessage`.
    static constexpr qint64 sending = 0;
    static constexpr qint64 sent = 1;
    static constexpr qint64 failed = -1;

    std::optional<qint64> messageId;
    std::optional<QString> sessionId;
    std::optional<QString> senderId;
    std::optional<QString> senderName;
    std::optional<QString> receiverId;
    std::optional<qint64> agentId;
    std::optional<QString> content;
    // The attachment map; "attachment_type" holds the attachment code as a number or text.
    std::optional<QJsonObject> extraInfo;
    std::optional<bool> isRead;
    std::optional<bool> isOpposite;
    QString sendDate;
    QString receivedDate;
    std::optional<QString> viewedAt;
    std::optional<qint64> buyerId;
    qint64 isSendMessage = sent;
    std::optional<QString> createdAt;
    std::optional<bool> isAutoReply;
    std::optional<qint64> storeId;
    std::optional<qint64> companyId;
    std::optional<bool> isDelivered;
    std::optional<qint64> internalMsgId;
    std::optional<QString> buyerName;
    // Local: 0 while a resend of this message runs.
    std::optional<qint64> resendStatus;
    // Local: 0 while its deletion runs.
    std::optional<qint64> deleteStatus;
    // Local: an own message still waiting for its echo from the event stream.
    std::optional<bool> isNeedUpdate;
    // A failure code ("no_internet", "server_error", "required_permission", "unknown") or a
    // failure text as it came.
    std::optional<QString> logMessage;
    std::optional<QString> thumbnail;
    std::optional<QString> storeName;
    std::optional<QString> channelThumb;
    std::optional<bool> isSellerCenter;
    std::optional<bool> isResend;
    // Local: the picked image file of an own message, so a failed one can be sent again.
    // Never in JSON.
    std::optional<QString> imagePath;
    std::optional<QString> sentiment;
    std::optional<QString> sentimentDescription;
    std::optional<bool> needHumanIntervention;
    std::optional<QString> humanInterventionReason;
    std::optional<bool> isAiReply;
    // Local: for a reply written here, the newest server message its thread held when it was
    // written; its server copy is a later message. Never in JSON.
    std::optional<qint64> sentAfterId;
    // Local: the record of an edit of a reply that may be on the server names that reply (its
    // text, attachment, created-at, `sentAfterId` and, once found, its server id; see
    // edited_reply.h), so a later run looks for either text. Never in JSON.
    std::optional<QJsonObject> editOf;

    // What a copy may change; every other field, imagePath included, is carried over.
    struct Changes {
        std::optional<qint64> buyerId;
        std::optional<QString> content;
        std::optional<qint64> deleteStatus;
        std::optional<QJsonObject> extraInfo;
        std::optional<bool> isDelivered;
        std::optional<bool> isNeedUpdate;
        std::optional<qint64> isSendMessage;
        std::optional<QString> logMessage;
        std::optional<qint64> messageId;
        std::optional<qint64> resendStatus;
        std::optional<qint64> storeId;
        bool nullableDeleteStatus = false;
        bool nullableResendStatus = false;
        bool nullableLogMessage = false;
        bool nullableImagePath = false;
    };

    bool operator==(const MessageEntity&) const = default;

    static std::span<const RecordField<MessageEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    // A read message is confirmed (state 1) and waits for nothing; local fields stay empty.
    static MessageEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    MessageEntity copyWith(const Changes& changes) const;

    MessageAttachmentEnum getTypeMessage() const;
    bool isSticker() const { return getTypeMessage() == MessageAttachmentEnum::sticker; }
    bool isHaveAttachment() const;
};
