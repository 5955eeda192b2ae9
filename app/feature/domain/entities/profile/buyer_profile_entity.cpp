/*
 * Maps a buyer profile between JSON and BuyerProfileEntity. A constexpr table pairs each member
 * with its key: fromJson() reads by it, toJson() writes by it and fields() hands it out. A key
 * changed in the table therefore changes for reading and writing together.
 */
#include "feature/domain/entities/profile/buyer_profile_entity.h"

#include "core/abstract/record_form.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// buyer_id alone is Required, matching the one member that is not an optional. tag and tag_buyer
// are separate fields: the first fills a number, the second a nested TagEntity.
constexpr record_form::Description describedFields{
    RECORD_FIELD(BuyerProfileEntity, buyerId, "buyer_id", Required),
    RECORD_FIELD(BuyerProfileEntity, buyerName, "buyer_name"),
    RECORD_FIELD(BuyerProfileEntity, thumbnail, "thumbnail"),
    RECORD_FIELD(BuyerProfileEntity, channelId, "channel_id"),
    RECORD_FIELD(BuyerProfileEntity, channelUserId, "channel_user_id"),
    RECORD_FIELD(BuyerProfileEntity, storeName, "store_name"),
    RECORD_FIELD(BuyerProfileEntity, storeId, "store_id"),
    RECORD_FIELD(BuyerProfileEntity, channelName, "channel_name"),
    RECORD_FIELD(BuyerProfileEntity, phoneNumber, "phone_number"),
    RECORD_FIELD(BuyerProfileEntity, email, "email"),
    RECORD_FIELD(BuyerProfileEntity, tag, "tag"),
    RECORD_FIELD(BuyerProfileEntity, messageIdMp, "message_id_mp"),
    RECORD_FIELD(BuyerProfileEntity, agentId, "agent_id"),
    RECORD_FIELD(BuyerProfileEntity, groupId, "group_id"),
    RECORD_FIELD(BuyerProfileEntity, iconMp, "icon_mp"),
    RECORD_FIELD(BuyerProfileEntity, conversationIdShopee, "conversation_id_shopee"),
    RECORD_FIELD(BuyerProfileEntity, agentName, "agent_name"),
    RECORD_FIELD(BuyerProfileEntity, groupName, "group_name"),
    RECORD_FIELD(BuyerProfileEntity, tagBuyer, "tag_buyer"),
    RECORD_FIELD(BuyerProfileEntity, sentiment, "sentiment"),
    RECORD_FIELD(BuyerProfileEntity, sentimentDescription, "sentiment_description"),
    RECORD_FIELD(BuyerProfileEntity, isClosed, "is_closed"),
    RECORD_FIELD(BuyerProfileEntity, closedBy, "closed_by"),
    RECORD_FIELD(BuyerProfileEntity, closedAt, "closed_at"),
};

} // namespace

// The table lives as long as the program, so the span does not dangle once the call returns.
std::span<const RecordField<BuyerProfileEntity>> BuyerProfileEntity::fields() {
    return describedFields.table;
}

BuyerProfileEntity BuyerProfileEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject BuyerProfileEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

// Works from the record alone; the table is not passed here as it is to the JSON calls.
QVariantMap BuyerProfileEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
