/*
 * Reads the text recognised in a size-chart image from JSON and hands it on as a variant map; it
 * has no way back to JSON.
 */
#include "feature/domain/entities/chat_assistant/chart_image_entity.h"

#include "core/abstract/record_form.h"

namespace {

// These keys are in camel case, unlike the snake case of the template's keys.
constexpr record_form::Description describedFields{
    RECORD_FIELD(ChartImageEntity, sizeChartType, "sizeChartType"),
    RECORD_FIELD(ChartImageEntity, sizeChartInText, "sizeChartInText"),
};

} // namespace

std::span<const RecordField<ChartImageEntity>> ChartImageEntity::fields() {
    return describedFields.table;
}

ChartImageEntity ChartImageEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QVariantMap ChartImageEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
