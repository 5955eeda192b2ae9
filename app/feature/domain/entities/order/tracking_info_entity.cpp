/*
 * Maps shipment events between JSON and TrackingInfoEntity. One table of members and keys serves
 * reading, writing and fields(), so a key is changed in one place.
 */
#include "feature/domain/entities/order/tracking_info_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// No field is marked Required, in line with members that are all optionals.
constexpr record_form::Description describedFields{
    RECORD_FIELD(TrackingInfoEntity, description, "description"),
    RECORD_FIELD(TrackingInfoEntity, updateTime, "update_time"),
    RECORD_FIELD(TrackingInfoEntity, logisticsStatus, "logistics_status"),
};

} // namespace

// The table has static storage, so the returned span stays valid after the call.
std::span<const RecordField<TrackingInfoEntity>> TrackingInfoEntity::fields() {
    return describedFields.table;
}

TrackingInfoEntity TrackingInfoEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<TrackingInfoEntity> TrackingInfoEntity::toList(const QJsonValue& list) {
    return record_json::toList<TrackingInfoEntity>(list, "tracking_info"_L1);
}

QJsonObject TrackingInfoEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap TrackingInfoEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
