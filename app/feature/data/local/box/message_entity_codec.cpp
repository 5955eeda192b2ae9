/*
 * Maps a message to numbered fields and back, with the owning user's id stored beside the
 * message's own fields. write and readStored are mirror images: a field's number and type must
 * agree in both, since the record holds no names. read is readStored without the owner.
 */
#include "feature/data/local/box/message_entity_codec.h"

#include "feature/data/local/box/box_codec.h"
#include "feature/domain/entities/message/message_entity.h"

using namespace box_codec;

QByteArray MessageEntityCodec::write(const MessageEntity& m,
                                     const std::optional<qint64>& userId) const {
    // These numbers are what stored records are read by. Reusing or swapping one makes existing
    // records throw when the types differ, or land in the wrong member when they match.
    QCborMap f;
    put(f, 0, m.messageId);
    put(f, 1, m.sessionId);
    put(f, 2, m.senderId);
    put(f, 3, m.senderName);
    put(f, 4, m.receiverId);
    put(f, 5, m.agentId);
    put(f, 6, m.content);
    put(f, 7, m.extraInfo);
    put(f, 8, m.isRead);
    put(f, 9, m.isOpposite);
    // Not optional in the entity, so it is wrapped to fit put; an empty date is stored as empty
    // text, not as null.
    put(f, 10, std::optional<QString>(m.sendDate));
    put(f, 11, std::optional<QString>(m.receivedDate));
    put(f, 12, m.viewedAt);
    put(f, 13, m.buyerId);
    // The type is spelled out because a bare number would convert equally well to the integer and
    // the flag overload of put.
    put(f, 14, std::optional<qint64>(m.isSendMessage));
    put(f, 15, m.createdAt);
    put(f, 16, m.isAutoReply);
    put(f, 17, m.storeId);
    put(f, 18, m.companyId);
    put(f, 19, m.isDelivered);
    put(f, 20, m.internalMsgId);
    put(f, 21, m.buyerName);
    put(f, 22, m.resendStatus);
    put(f, 23, m.deleteStatus);
    put(f, 24, m.isNeedUpdate);
    put(f, 25, m.logMessage);
    put(f, 26, m.thumbnail);
    put(f, 27, m.storeName);
    put(f, 28, m.channelThumb);
    put(f, 29, m.isSellerCenter);
    put(f, 30, m.isResend);
    put(f, 31, m.imagePath);
    put(f, 32, m.sentiment);
    put(f, 33, m.sentimentDescription);
    put(f, 34, m.needHumanIntervention);
    put(f, 35, m.humanInterventionReason);
    put(f, 36, m.isAiReply);
    put(f, 37, m.sentAfterId);
    put(f, 38, m.editOf);
    // With no user known this stores null, which reads back the same as a record that has no such
    // field.
    put(f, userIdField, userId);
    return encode(typeId, f);
}

MessageEntity MessageEntityCodec::read(const QByteArray& bytes) const {
    return readStored(bytes).message;
}

MessageEntityCodec::Stored MessageEntityCodec::readStored(const QByteArray& bytes) const {
    const QCborMap f = decode(bytes, typeId);
    MessageEntity m;
    m.messageId = optInt(f, 0);
    m.sessionId = optText(f, 1);
    m.senderId = optText(f, 2);
    m.senderName = optText(f, 3);
    m.receiverId = optText(f, 4);
    m.agentId = optInt(f, 5);
    m.content = optText(f, 6);
    m.extraInfo = optTextMap(f, 7);
    m.isRead = optFlag(f, 8);
    m.isOpposite = optFlag(f, 9);
    // A missing or null date becomes an empty string, so the two cannot be told apart after
    // reading.
    m.sendDate = optText(f, 10).value_or(QString());
    m.receivedDate = optText(f, 11).value_or(QString());
    m.viewedAt = optText(f, 12);
    m.buyerId = optInt(f, 13);
    // The one field that must be present: without it the whole record is refused, whereas other
    // missing fields stay unset or become empty.
    m.isSendMessage = requireInt(f, 14);
    m.createdAt = optText(f, 15);
    m.isAutoReply = optFlag(f, 16);
    m.storeId = optInt(f, 17);
    m.companyId = optInt(f, 18);
    m.isDelivered = optFlag(f, 19);
    m.internalMsgId = optInt(f, 20);
    m.buyerName = optText(f, 21);
    m.resendStatus = optInt(f, 22);
    m.deleteStatus = optInt(f, 23);
    m.isNeedUpdate = optFlag(f, 24);
    m.logMessage = optText(f, 25);
    m.thumbnail = optText(f, 26);
    m.storeName = optText(f, 27);
    m.channelThumb = optText(f, 28);
    m.isSellerCenter = optFlag(f, 29);
    m.isResend = optFlag(f, 30);
    m.imagePath = optText(f, 31);
    m.sentiment = optText(f, 32);
    m.sentimentDescription = optText(f, 33);
    m.needHumanIntervention = optFlag(f, 34);
    m.humanInterventionReason = optText(f, 35);
    m.isAiReply = optFlag(f, 36);
    m.sentAfterId = optInt(f, 37);
    m.editOf = optTextMap(f, 38);
    return Stored{std::move(m), optInt(f, userIdField)};
}
