/*
 * Maps an inbox row between JSON, a variant map and the typed struct, and derives changed copies
 * of it. One constexpr table ties members to JSON keys and feeds reading, writing and fields().
 * The struct is never changed in place here: copyWith works on a copy and returns it, and
 * copyWithFromBuyerProfile only fills a Changes and hands it to copyWith, so the rules for keeping
 * and clearing fields sit in one place. The avatar colour travels as a qint64 and becomes a QColor
 * only in getProfileColor.
 */
#include "feature/domain/entities/conversation/conversation_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "feature/domain/entities/store/channel_icon_asset.h"

#include <QRandomGenerator>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// fromJson, toJson and fields() share this table, so a member missing here is missing from all
// three. That is how lastReplyOutcomeUnknown and localSendDate stay local, although operator==
// still compares them.
constexpr record_form::Description describedFields{
    RECORD_FIELD(ConversationEntity, buyerId, "buyer_id", Required),
    RECORD_FIELD(ConversationEntity, buyerName, "buyer_name"),
    RECORD_FIELD(ConversationEntity, thumbnail, "thumbnail"),
    RECORD_FIELD(ConversationEntity, storeName, "store_name"),
    RECORD_FIELD(ConversationEntity, channelId, "channel_id"),
    RECORD_FIELD(ConversationEntity, channelName, "channel_name"),
    RECORD_FIELD(ConversationEntity, lastMessage, "last_message"),
    RECORD_FIELD(ConversationEntity, sendDate, "send_date"),
    RECORD_FIELD(ConversationEntity, tag, "tag"),
    RECORD_FIELD(ConversationEntity, channelThumb, "channel_thumb"),
    RECORD_FIELD(ConversationEntity, agentId, "agent_id"),
    RECORD_FIELD(ConversationEntity, agentName, "agent_name"),
    RECORD_FIELD(ConversationEntity, groupId, "group_id"),
    RECORD_FIELD(ConversationEntity, groupName, "group_name"),
    RECORD_FIELD(ConversationEntity, unreadMessageCount, "unread_message_count"),
    RECORD_FIELD(ConversationEntity, attachmentType, "attachment_type"),
    RECORD_FIELD(ConversationEntity, iconMp, "icon_mp"),
    RECORD_FIELD(ConversationEntity, storeId, "store_id"),
    RECORD_FIELD(ConversationEntity, isDelivered, "is_delivered"),
    RECORD_FIELD(ConversationEntity, isOpposite, "is_opposite"),
    RECORD_FIELD(ConversationEntity, isUnReply, "is_unreply"),
    RECORD_FIELD(ConversationEntity, isAutoReply, "is_auto_reply"),
    RECORD_FIELD(ConversationEntity, tagBuyer, "tag_buyer"),
    RECORD_FIELD(ConversationEntity, sentiment, "sentiment"),
    RECORD_FIELD(ConversationEntity, sentimentDescription, "sentiment_description"),
    RECORD_FIELD(ConversationEntity, isClosed, "is_closed"),
    RECORD_FIELD(ConversationEntity, closedBy, "closed_by"),
    RECORD_FIELD(ConversationEntity, closedAt, "closed_at"),
    RECORD_FIELD(ConversationEntity, needHumanIntervention, "need_human_intervention"),
    RECORD_FIELD(ConversationEntity, isAiReply, "is_ai_reply"),
    RECORD_FIELD(ConversationEntity, isNeedUpdate, "isNeedUpdate"),
    // Absent: the random colour the row was made with stays.
    RECORD_FIELD(ConversationEntity, profileColor, "profileColor"),
};

// An empty change means "keep", so this step can set a field but never empty it; clearing needs
// the nullable flags in copyWith.
template <typename T>
void take(std::optional<T>& field, const std::optional<T>& change) {
    if (change)
        field = change;
}

} // namespace

// The span views a table with static storage, so it stays valid after the call.
std::span<const RecordField<ConversationEntity>> ConversationEntity::fields() {
    return describedFields.table;
}

ConversationEntity ConversationEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject ConversationEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap ConversationEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

// Members that Changes does not name, such as localSendDate and lastReplyOutcomeUnknown, pass
// through with the values of this row.
ConversationEntity ConversationEntity::copyWith(const Changes& c) const {
    ConversationEntity out = *this;
    take(out.agentId, c.agentId);
    take(out.agentName, c.agentName);
    take(out.attachmentType, c.attachmentType);
    take(out.buyerName, c.buyerName);
    take(out.channelId, c.channelId);
    take(out.channelName, c.channelName);
    take(out.closedAt, c.closedAt);
    take(out.closedBy, c.closedBy);
    take(out.groupId, c.groupId);
    take(out.groupName, c.groupName);
    take(out.iconMp, c.iconMp);
    take(out.isClosed, c.isClosed);
    take(out.isDelivered, c.isDelivered);
    take(out.isNeedUpdate, c.isNeedUpdate);
    take(out.isOpposite, c.isOpposite);
    take(out.isUnReply, c.isUnReply);
    take(out.lastMessage, c.lastMessage);
    take(out.needHumanIntervention, c.needHumanIntervention);
    // The colour is a plain qint64 that always has a value, so take, which works on two optionals,
    // does not fit.
    if (c.profileColor)
        out.profileColor = *c.profileColor;
    take(out.sendDate, c.sendDate);
    take(out.sentiment, c.sentiment);
    take(out.sentimentDescription, c.sentimentDescription);
    take(out.storeId, c.storeId);
    take(out.storeName, c.storeName);
    take(out.tag, c.tag);
    take(out.tagBuyer, c.tagBuyer);
    take(out.thumbnail, c.thumbnail);
    take(out.unreadMessageCount, c.unreadMessageCount);
    // The resets must follow the takes: run earlier, a value given together with its flag would
    // come back. Id and name go together, so no name is left without its id.
    if (c.nullableAgent) {
        out.agentId.reset();
        out.agentName.reset();
    }
    if (c.nullableGroup) {
        out.groupId.reset();
        out.groupName.reset();
    }
    if (c.nullableTag)
        out.tagBuyer.reset();
    // Clearing differs from setting zero: a change of 0 stores a known count of 0, while the flag
    // leaves no count at all.
    if (c.nullableUnreadMessageCount)
        out.unreadMessageCount.reset();
    if (c.nullableClosedBy)
        out.closedBy.reset();
    if (c.nullableClosedAt)
        out.closedAt.reset();
    return out;
}

ConversationEntity
ConversationEntity::copyWithFromBuyerProfile(const BuyerProfileEntity& profile) const {
    // What is not set on c keeps the row's value: last message, send date, unread count, delivery
    // marks and colour all survive a profile refresh.
    Changes c;
    c.buyerName = profile.buyerName;
    c.thumbnail = profile.thumbnail;
    c.channelId = profile.channelId;
    c.storeName = profile.storeName;
    c.storeId = profile.storeId;
    c.channelName = profile.channelName;
    c.tag = profile.tag;
    c.agentId = profile.agentId;
    c.groupId = profile.groupId;
    c.iconMp = profile.iconMp;
    c.agentName = profile.agentName;
    c.groupName = profile.groupName;
    c.tagBuyer = profile.tagBuyer;
    c.sentiment = profile.sentiment;
    c.sentimentDescription = profile.sentimentDescription;
    c.isClosed = profile.isClosed;
    c.closedBy = profile.closedBy;
    c.closedAt = profile.closedAt;
    // An empty value in Changes means "keep", so absence in the profile has to be turned into a
    // flag. With agent 7 in the row and no agentId in the profile, nullableAgent becomes true and
    // both agentId and agentName end up empty; without the flag, agent 7 would stay.
    c.nullableTag = !profile.tag.has_value();
    c.nullableAgent = !profile.agentId.has_value();
    c.nullableGroup = !profile.groupId.has_value();
    c.nullableClosedBy = !profile.closedBy.has_value();
    c.nullableClosedAt = !profile.closedAt.has_value();
    return copyWith(c);
}

QString ConversationEntity::getIconAssetChannel() const {
    return channelIconAsset(channelId).value_or(QString());
}

QColor ConversationEntity::getProfileColor() const {
    // The mask keeps the low 32 bits, so a colour stored as a negative signed number gives the
    // same result: -2139095041 and 2155872255 both become 0x807FFFFF. fromRgba is needed to keep
    // the alpha, which the QColor constructor taking a QRgb ignores.
    return QColor::fromRgba(static_cast<QRgb>(static_cast<quint64>(profileColor) & 0xFFFFFFFFu));
}

qint64 ConversationEntity::randomProfileColor() {
    // generateDouble gives a value from 0 up to but not including 1, so the product truncates to 0
    // through 16777214 and never reaches the alpha bits. For r = 0.5 it is 8388607, or 0x7FFFFF,
    // and the OR makes 0x807FFFFF.
    const double r = QRandomGenerator::global()->generateDouble();
    return static_cast<qint64>(std::trunc(r * 16777215.0)) | 0x80000000LL;
}
