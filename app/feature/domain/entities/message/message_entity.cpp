#include "feature/domain/entities/message/message_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/copy_changes.h"
#include "l10n/app_localizations.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using copy_changes::take;

namespace {

constexpr auto integersOnly = json::NumberRule::IntegersOnly;

// The history sends the map as an object or as JSON text; the empty text, a single character
// and the text "\"\"" mean no map.
std::optional<QJsonObject> readExtraInfo(const QJsonObject& json) {
    const auto key = "extra_info"_L1;
    const QJsonValue value = json.value(key);
    if (!value.isString())
        return json::optObject(json, key);
    const QString text = value.toString();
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
        if (std::trunc(d) == d && std::abs(d) < 9.0e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d);
    }
    if (value.isBool())
        return value.toBool() ? u"true"_s : u"false"_s;
    return {};
}

bool holds(const QJsonObject& map, QLatin1StringView key) {
    const QJsonValue v = map.value(key);
    return !v.isUndefined() && !v.isNull();
}

} // namespace

MessageEntity MessageEntity::fromJson(const QJsonObject& json) {
    MessageEntity m;
    m.messageId = json::optInt(json, "message_id"_L1, integersOnly);
    m.sessionId = json::optString(json, "session_id"_L1);
    m.senderId = json::optString(json, "sender_id"_L1);
    m.senderName = json::optString(json, "sender_name"_L1);
    m.receiverId = json::optString(json, "receiver_id"_L1);
    m.agentId = json::optInt(json, "agent_id"_L1, integersOnly);
    m.content = json::optString(json, "content"_L1);
    if (!m.content)
        m.content = json::optString(json, "message"_L1);
    m.extraInfo = readExtraInfo(json);
    m.isRead = json::optBool(json, "is_read"_L1);
    m.isOpposite = json::optBool(json, "is_opposite"_L1);
    m.sendDate = json::optString(json, "send_date"_L1).value_or(u""_s);
    m.receivedDate = json::optString(json, "received_date"_L1).value_or(u""_s);
    m.viewedAt = json::optString(json, "viewed_at"_L1);
    m.buyerId = json::optInt(json, "buyer_id"_L1, integersOnly);
    m.createdAt = json::optString(json, "created_at"_L1);
    m.isAutoReply = json::optBool(json, "is_auto_reply"_L1);
    m.storeId = json::optInt(json, "store_id"_L1, integersOnly);
    m.companyId = json::optInt(json, "company_id"_L1, integersOnly);
    m.isDelivered = json::optBool(json, "is_delivered"_L1);
    m.internalMsgId = json::optInt(json, "internal_msg_id"_L1, integersOnly);
    m.buyerName = json::optString(json, "buyer_name"_L1);
    m.logMessage = json::optString(json, "log_message"_L1);
    m.thumbnail = json::optString(json, "thumbnail"_L1);
    m.storeName = json::optString(json, "store_name"_L1);
    m.channelThumb = json::optString(json, "channel_thumb"_L1);
    m.isSellerCenter = json::optBool(json, "is_seller_center"_L1);
    m.isResend = json::optBool(json, "is_resend"_L1);
    m.sentiment = json::optString(json, "sentiment"_L1);
    m.sentimentDescription = json::optString(json, "sentiment_description"_L1);
    m.needHumanIntervention = json::optBool(json, "need_human_intervention"_L1);
    m.humanInterventionReason = json::optString(json, "human_intervention_reason"_L1);
    m.isAiReply = json::optBool(json, "is_ai_reply"_L1);
    m.isSendMessage = sent;
    m.isNeedUpdate = false;
    return m;
}

QJsonObject MessageEntity::toJson() const {
    return {
        {"message_id"_L1, json::value(messageId)},
        {"session_id"_L1, json::value(sessionId)},
        {"sender_id"_L1, json::value(senderId)},
        {"sender_name"_L1, json::value(senderName)},
        {"receiver_id"_L1, json::value(receiverId)},
        {"agent_id"_L1, json::value(agentId)},
        {"content"_L1, json::value(content)},
        {"extra_info"_L1, json::value(extraInfo)},
        {"is_read"_L1, json::value(isRead)},
        {"is_opposite"_L1, json::value(isOpposite)},
        {"send_date"_L1, sendDate},
        {"received_date"_L1, receivedDate},
        {"viewed_at"_L1, json::value(viewedAt)},
        {"buyer_id"_L1, json::value(buyerId)},
        {"is_send_message"_L1, isSendMessage},
        {"created_at"_L1, json::value(createdAt)},
        {"is_auto_reply"_L1, json::value(isAutoReply)},
        {"store_id"_L1, json::value(storeId)},
        {"company_id"_L1, json::value(companyId)},
        {"is_delivered"_L1, json::value(isDelivered)},
        {"internal_msg_id"_L1, json::value(internalMsgId)},
        {"buyer_name"_L1, json::value(buyerName)},
        {"resend_status"_L1, json::value(resendStatus)},
        {"delete_status"_L1, json::value(deleteStatus)},
        {"is_need_update"_L1, json::value(isNeedUpdate)},
        {"log_message"_L1, json::value(logMessage)},
        {"thumbnail"_L1, json::value(thumbnail)},
        {"store_name"_L1, json::value(storeName)},
        {"channel_thumb"_L1, json::value(channelThumb)},
        {"is_seller_center"_L1, json::value(isSellerCenter)},
        {"is_resend"_L1, json::value(isResend)},
        {"sentiment"_L1, json::value(sentiment)},
        {"sentiment_description"_L1, json::value(sentimentDescription)},
        {"need_human_intervention"_L1, json::value(needHumanIntervention)},
        {"human_intervention_reason"_L1, json::value(humanInterventionReason)},
        {"is_ai_reply"_L1, json::value(isAiReply)},
    };
}

MessageEntity MessageEntity::copyWith(const Changes& c) const {
    MessageEntity out = *this;
    take(out.buyerId, c.buyerId);
    take(out.content, c.content);
    take(out.deleteStatus, c.deleteStatus);
    take(out.extraInfo, c.extraInfo);
    take(out.isDelivered, c.isDelivered);
    take(out.isNeedUpdate, c.isNeedUpdate);
    if (c.isSendMessage)
        out.isSendMessage = *c.isSendMessage;
    take(out.logMessage, c.logMessage);
    take(out.messageId, c.messageId);
    take(out.resendStatus, c.resendStatus);
    take(out.storeId, c.storeId);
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

MessageAttachmentEnum MessageEntity::getTypeMessage() const {
    if (!extraInfo)
        return MessageAttachmentEnum::idle;
    const QJsonObject& map = *extraInfo;
    const QString type = textForm(map.value("attachment_type"_L1));
    const QString fileType =
        holds(map, "attachment_type"_L1) ? type : textForm(map.value("attachment"_L1));

    if ((holds(map, "image_url"_L1) || holds(map, "img_url"_L1)) && fileType == "1"_L1)
        return MessageAttachmentEnum::file;
    if (holds(map, "image_url"_L1) && type == "2"_L1)
        return MessageAttachmentEnum::image;
    if (holds(map, "product_id"_L1) && type == "3"_L1 &&
        textForm(map.value("product_id"_L1)) != "0"_L1)
        return MessageAttachmentEnum::product;
    if (holds(map, "order_id"_L1) && type == "4"_L1 && textForm(map.value("order_id"_L1)) != "0"_L1)
        return MessageAttachmentEnum::order;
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
    return extraInfo && holds(*extraInfo, "attachment_type"_L1);
}

QString MessageEntity::getLogMessage(const AppLocalizations& l10n) const {
    if (!logMessage)
        return u""_s;
    const QString& code = *logMessage;
    if (code == "no_internet"_L1)
        return l10n.text("message_failed_no_internet");
    if (code == "server_error"_L1)
        return l10n.text("message_failed_server_error");
    if (code == "required_permission"_L1)
        return l10n.text("message_failed_required_permission");
    if (code == "unknown"_L1)
        return l10n.text("message_failed_unknown");
    return code;
}
