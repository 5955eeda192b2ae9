#include "feature/domain/entities/chat_assistant/chart_image_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

ChartImageEntity ChartImageEntity::fromJson(const QJsonObject& json) {
    return {json::optString(json, "sizeChartType"_L1), json::optString(json, "sizeChartInText"_L1)};
}
