/*
 * Converts an integration option to and from JSON through one constant field table. Reading,
 * writing and fields() share that table, so the keys stay the same in both directions. Lists go
 * through the common record_json helper instead.
 */
#include "feature/domain/entities/store/integrate_channel_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Both entries carry the Required flag, in line with members that are plain values and have no
// empty state to show a missing key.
constexpr record_form::Description describedFields{
    RECORD_FIELD(IntegrateChannelEntity, integrationName, "integration_name", Required),
    RECORD_FIELD(IntegrateChannelEntity, integrationId, "integration_id", Required),
};

} // namespace

std::span<const RecordField<IntegrateChannelEntity>> IntegrateChannelEntity::fields() {
    return describedFields.table;
}

IntegrateChannelEntity IntegrateChannelEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<IntegrateChannelEntity> IntegrateChannelEntity::toList(const QJsonValue& list) {
    return record_json::toList<IntegrateChannelEntity>(list, "data"_L1);
}

QJsonObject IntegrateChannelEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap IntegrateChannelEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
