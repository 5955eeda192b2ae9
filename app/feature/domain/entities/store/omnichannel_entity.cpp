/*
 * Converts back-office stores between JSON, C++ values and variant maps. A single constant table
 * pairs each member with its key, and reading, writing and fields() all work from it. Lists are
 * delegated to the common record_json helper.
 */
#include "feature/domain/entities/store/omnichannel_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// No entry is marked Required, which fits the members: each is an optional that can stay empty.
// Renaming a key here changes both what is read and what is written.
constexpr record_form::Description describedFields{
    RECORD_FIELD(OmnichannelEntity, companyId, "company_id"),
    RECORD_FIELD(OmnichannelEntity, channelId, "channel_id"),
    RECORD_FIELD(OmnichannelEntity, channelName, "channel_name"),
    RECORD_FIELD(OmnichannelEntity, channelUserId, "channel_user_id"),
    RECORD_FIELD(OmnichannelEntity, storeName, "store_name"),
    RECORD_FIELD(OmnichannelEntity, storeId, "store_id"),
    RECORD_FIELD(OmnichannelEntity, isActive, "is_active"),
    RECORD_FIELD(OmnichannelEntity, channelFullName, "channel_full_name"),
    RECORD_FIELD(OmnichannelEntity, isExpired, "is_expired"),
};

} // namespace

std::span<const RecordField<OmnichannelEntity>> OmnichannelEntity::fields() {
    // The table has static storage, so the returned span stays valid for the whole run.
    return describedFields.table;
}

OmnichannelEntity OmnichannelEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<OmnichannelEntity> OmnichannelEntity::toList(const QJsonValue& list) {
    return record_json::toList<OmnichannelEntity>(list, "data"_L1);
}

QJsonObject OmnichannelEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap OmnichannelEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
