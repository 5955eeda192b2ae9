/*
 * Converts a size chart to and from JSON and to a variant map, with one table naming the keys for
 * both JSON directions.
 */
#include "feature/domain/entities/chat_assistant/chart_entity.h"

#include "core/abstract/record_form.h"

namespace {

// Both texts are marked as required, unlike the optional members of larger records such as the
// template.
constexpr record_form::Description describedFields{
    RECORD_FIELD(ChartEntity, name, "name", Required),
    RECORD_FIELD(ChartEntity, description, "description", Required),
};

} // namespace

std::span<const RecordField<ChartEntity>> ChartEntity::fields() {
    return describedFields.table;
}

ChartEntity ChartEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject ChartEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap ChartEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
