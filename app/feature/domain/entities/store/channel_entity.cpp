/*
 * Reads marketplace channels and their stores, and writes them back as JSON or variant maps. A
 * list reply goes through toList, which calls fromJson on each element and keeps their order.
 */
#include "feature/domain/entities/store/channel_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// tenant_channels holds whole store records, so a change to how ChannelStoreEntity is read or
// written also changes a channel's JSON.
constexpr record_form::Description describedFields{
    RECORD_FIELD(ChannelEntity, channelName, "channel_name"),
    RECORD_FIELD(ChannelEntity, channelId, "channel_id"),
    RECORD_FIELD(ChannelEntity, channelCount, "channel_count"),
    RECORD_FIELD(ChannelEntity, channelThumb, "channel_thumb"),
    RECORD_FIELD(ChannelEntity, tenantChannels, "tenant_channels"),
};

} // namespace

std::span<const RecordField<ChannelEntity>> ChannelEntity::fields() {
    return describedFields.table;
}

ChannelEntity ChannelEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<ChannelEntity> ChannelEntity::toList(const QJsonValue& list) {
    return record_json::toList<ChannelEntity>(list, "data"_L1);
}

QJsonObject ChannelEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap ChannelEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
