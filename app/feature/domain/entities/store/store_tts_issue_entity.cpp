/*
 * Converts TikTok Shop stores between JSON, C++ values and variant maps. One constant table lists
 * the members with their keys and serves reading, writing and fields(). Lists are handed to the
 * common record_json helper, which needs fromJson or the same table to stay in step with this
 * type.
 */
#include "feature/domain/entities/store/store_tts_issue_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The members differ in kind: most are simple optionals, while storeExpiredAt is a date-time and
// connectedStore a nested record with a field table of its own. A member added to the struct needs
// an entry here too, or the JSON conversions will not know it.
constexpr record_form::Description describedFields{
    RECORD_FIELD(StoreTtsIssueEntity, channelName, "channel_name"),
    RECORD_FIELD(StoreTtsIssueEntity, channelId, "channel_id"),
    RECORD_FIELD(StoreTtsIssueEntity, channelUserId, "channel_user_id"),
    RECORD_FIELD(StoreTtsIssueEntity, storeName, "store_name"),
    RECORD_FIELD(StoreTtsIssueEntity, omniStoreId, "omni_store_id"),
    RECORD_FIELD(StoreTtsIssueEntity, isActive, "is_active"),
    RECORD_FIELD(StoreTtsIssueEntity, createdAt, "created_at"),
    RECORD_FIELD(StoreTtsIssueEntity, imageThumb, "img_thumb"),
    RECORD_FIELD(StoreTtsIssueEntity, tokopediaShopType, "tokopedia_shop_type"),
    RECORD_FIELD(StoreTtsIssueEntity, isExpired, "is_expired"),
    RECORD_FIELD(StoreTtsIssueEntity, isOmnichannel, "is_omnichannel"),
    RECORD_FIELD(StoreTtsIssueEntity, groupName, "group_name"),
    RECORD_FIELD(StoreTtsIssueEntity, storeExpiredAt, "store_expired_at"),
    RECORD_FIELD(StoreTtsIssueEntity, connectedStore, "connected_store"),
    RECORD_FIELD(StoreTtsIssueEntity, isIntegratedChat, "is_integrated_chat"),
};

} // namespace

std::span<const RecordField<StoreTtsIssueEntity>> StoreTtsIssueEntity::fields() {
    // Exposes the same table that fromJson and toJson use, so code walking the fields sees the
    // same keys. The span points at static data and does not depend on an instance.
    return describedFields.table;
}

StoreTtsIssueEntity StoreTtsIssueEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<StoreTtsIssueEntity> StoreTtsIssueEntity::toList(const QJsonValue& list) {
    return record_json::toList<StoreTtsIssueEntity>(list, "data"_L1);
}

QJsonObject StoreTtsIssueEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap StoreTtsIssueEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
