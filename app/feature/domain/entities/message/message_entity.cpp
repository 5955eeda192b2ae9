/*
 * Reads chat messages from JSON, writes them back, makes changed copies and works out which kind
 * of attachment a message carries. A shared table handles the plain fields, and fromJson then
 * fills by hand those whose source or form varies. The attachment details stay an untyped JSON map
 * in extraInfo; getTypeMessage and isHaveAttachment interpret it on each call, so a copy with a
 * new map needs no other update.
 */
#include "feature/domain/entities/message/message_entity.h"

#include "core/abstract/record_form.h"
#include "core/utils/json_reader.h"
#include "feature/domain/entities/copy_changes.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using copy_changes::take;

namespace {

// fromJson sets four of the NotRead members itself after the table pass: content, extraInfo,
// isSendMessage and isNeedUpdate. The entries made with RECORD_LOCAL_FIELD have no JSON key.
constexpr record_form::Description messageEntityFields{
    RECORD_FIELD(MessageEntity, messageId, "message_id", IntegersOnly),
    RECORD_FIELD(MessageEntity, sessionId, "session_id"),
    RECORD_FIELD(MessageEntity, senderId, "sender_id"),
    RECORD_FIELD(MessageEntity, senderName, "sender_name"),
    RECORD_FIELD(MessageEntity, receiverId, "receiver_id"),
    RECORD_FIELD(MessageEntity, agentId, "agent_id", IntegersOnly),
    RECORD_FIELD(MessageEntity, content, "content", NotRead),
    RECORD_FIELD(MessageEntity, extraInfo, "extra_info", NotRead),
    RECORD_FIELD(MessageEntity, isRead, "is_read"),
    RECORD_FIELD(MessageEntity, isOpposite, "is_opposite"),
    RECORD_FIELD(MessageEntity, sendDate, "send_date"),
    RECORD_FIELD(MessageEntity, receivedDate, "received_date"),
    RECORD_FIELD(MessageEntity, viewedAt, "viewed_at"),
    RECORD_FIELD(MessageEntity, buyerId, "buyer_id", IntegersOnly),
    RECORD_FIELD(MessageEntity, isSendMessage, "is_send_message", NotRead),
    RECORD_FIELD(MessageEntity, createdAt, "created_at"),
    RECORD_FIELD(MessageEntity, isAutoReply, "is_auto_reply"),
    RECORD_FIELD(MessageEntity, storeId, "store_id", IntegersOnly),
    RECORD_FIELD(MessageEntity, companyId, "company_id", IntegersOnly),
    RECORD_FIELD(MessageEntity, isDelivered, "is_delivered"),
    RECORD_FIELD(MessageEntity, internalMsgId, "internal_msg_id", IntegersOnly),
    RECORD_FIELD(MessageEntity, buyerName, "buyer_name"),
    RECORD_FIELD(MessageEntity, resendStatus, "resend_status", NotRead),
    RECORD_FIELD(MessageEntity, deleteStatus, "delete_status", NotRead),
    RECORD_FIELD(MessageEntity, isNeedUpdate, "is_need_update", NotRead),
    RECORD_FIELD(MessageEntity, logMessage, "log_message"),
    RECORD_FIELD(MessageEntity, thumbnail, "thumbnail"),
    RECORD_FIELD(MessageEntity, storeName, "store_name"),
    RECORD_FIELD(MessageEntity, channelThumb, "channel_thumb"),
    RECORD_FIELD(MessageEntity, isSellerCenter, "is_seller_center"),
    RECORD_FIELD(MessageEntity, isResend, "is_resend"),
    RECORD_LOCAL_FIELD(MessageEntity, imagePath),
    RECORD_FIELD(MessageEntity, sentiment, "sentiment"),
    RECORD_FIELD(MessageEntity, sentimentDescription, "sentiment_description"),
    RECORD_FIELD(MessageEntity, needHumanIntervention, "need_human_intervention"),
    RECORD_FIELD(MessageEntity, humanInterventionReason, "human_intervention_reason"),
    RECORD_FIELD(MessageEntity, isAiReply, "is_ai_reply"),
    RECORD_LOCAL_FIELD(MessageEntity, sentAfterId),
    RECORD_LOCAL_FIELD(MessageEntity, editOf),
};

// The history sends the map as an object or as JSON text; the empty text, a single character
// and the text "\"\"" mean no map.
std::optional<QJsonObject> readExtraInfo(const QJsonObject& json) {
    const auto key = "extra_info"_L1;
    const QJsonValue value = json.value(key);
    if (!value.isString())
        return json::optObject(json, key);
    const QString text = value.toString();
    // These texts stand for "no map" and are caught before parsing, since none of them can hold a
    // JSON object; the shortest one, "{}", has two characters.
    if (text.size() <= 1 || text == "\"\""_L1)
        return std::nullopt;
    return json::objectFromText(text, key);
}

// The text form a value is compared by: 2 and "2" both give "2".
QString textForm(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Below 9.0e15 a whole double is under 2^53, so the cast to qint64 is exact. Without this
        // branch QString::number would use six significant digits and turn 12345678 into
        // "1.23457e+07".
        if (std::trunc(d) == d && std::abs(d) < 9.0e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d);
    }
    if (value.isBool())
        return value.toBool() ? u"true"_s : u"false"_s;
    // Null, missing, array and object values all give the empty text, which matches none of the
    // type codes.
    return {};
}

// A missing key and an explicit null both count as not held; 0, false and the empty text count as
// held.
bool holds(const QJsonObject& map, QLatin1StringView key) {
    const QJsonValue v = map.value(key);
    return !v.isUndefined() && !v.isNull();
}

} // namespace

std::span<const RecordField<MessageEntity>> MessageEntity::fields() {
    return messageEntityFields.table;
}

MessageEntity MessageEntity::fromJson(const QJsonObject& json) {
    // This has to come first: it creates the whole record, and the lines below then overwrite
    // single members.
    MessageEntity m = record_form::readJson(messageEntityFields, json);
    // Replies without "content" carry it as "message".
    m.content = json::optString(json, "content"_L1);
    // The test is for an absent value, not for an empty text, so "message" is used only when
    // "content" gave nothing.
    if (!m.content)
        m.content = json::optString(json, "message"_L1);
    m.extraInfo = readExtraInfo(json);
    // A message read from JSON counts as sent and waiting for no update, whatever the JSON says
    // about either.
    m.isSendMessage = sent;
    m.isNeedUpdate = false;
    return m;
}

QJsonObject MessageEntity::toJson() const {
    return record_form::writeJson(messageEntityFields, *this);
}

QVariantMap MessageEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

MessageEntity MessageEntity::copyWith(const Changes& c) const {
    MessageEntity out = *this;
    take(out.buyerId, c.buyerId);
    take(out.content, c.content);
    take(out.deleteStatus, c.deleteStatus);
    take(out.extraInfo, c.extraInfo);
    take(out.isDelivered, c.isDelivered);
    take(out.isNeedUpdate, c.isNeedUpdate);
    // The send state is a plain value, not an optional, so take does not apply.
    if (c.isSendMessage)
        out.isSendMessage = *c.isSendMessage;
    take(out.logMessage, c.logMessage);
    take(out.messageId, c.messageId);
    take(out.resendStatus, c.resendStatus);
    take(out.storeId, c.storeId);
    // Clearing follows setting, so a flag wins over a value given with it. The image path has no
    // value in the takes above: a copy can keep it or drop it, not replace it.
    if (c.nullableDeleteStatus)
        out.deleteStatus.reset();
    if (c.nullableResendStatus)
        out.resendStatus.reset();
    if (c.nullableLogMessage)
        out.logMessage.reset();
    if (c.nullableImagePath)
        out.imagePath.reset();
    return out;
}

// The checks run in order and the first match wins. Types 1 to 4 also need their link or id in the
// map; a type without it falls through to idle.
MessageAttachmentEnum MessageEntity::getTypeMessage() const {
    if (!extraInfo)
        return MessageAttachmentEnum::idle;
    const QJsonObject& map = *extraInfo;
    const QString type = textForm(map.value("attachment_type"_L1));
    // Only the file check falls back to "attachment", and only when "attachment_type" is missing
    // or null. A map with "img_url" and "attachment": 1 is therefore a file, while "attachment": 2
    // with "image_url" is not an image.
    const QString fileType =
        holds(map, "attachment_type"_L1) ? type : textForm(map.value("attachment"_L1));

    if ((holds(map, "image_url"_L1) || holds(map, "img_url"_L1)) && fileType == "1"_L1)
        return MessageAttachmentEnum::file;
    if (holds(map, "image_url"_L1) && type == "2"_L1)
        return MessageAttachmentEnum::image;
    // An id of 0 means no product, as number or as text, because textForm gives "0" for both. Type
    // 3 with product_id 0 ends as idle; the order check below follows the same rule.
    if (holds(map, "product_id"_L1) && type == "3"_L1 &&
        textForm(map.value("product_id"_L1)) != "0"_L1)
        return MessageAttachmentEnum::product;
    if (holds(map, "order_id"_L1) && type == "4"_L1 && textForm(map.value("order_id"_L1)) != "0"_L1)
        return MessageAttachmentEnum::order;
    // From here on the type alone decides, with no link or id asked for.
    if (type == "5"_L1)
        return MessageAttachmentEnum::video;
    if (type == "6"_L1)
        return MessageAttachmentEnum::sticker;
    if (type == "7"_L1)
        return MessageAttachmentEnum::voucher;
    if (type == "-1"_L1)
        return MessageAttachmentEnum::faq;
    return MessageAttachmentEnum::idle;
}

bool MessageEntity::isHaveAttachment() const {
    // Tests only that a type is given, not that it is known: type 9 gives true here and idle in
    // getTypeMessage. A file known only by "attachment" gives false.
    return extraInfo && holds(*extraInfo, "attachment_type"_L1);
}
