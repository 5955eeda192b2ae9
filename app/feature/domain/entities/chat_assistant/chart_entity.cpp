#include "feature/domain/entities/chat_assistant/chart_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

ChartEntity ChartEntity::fromJson(const QJsonObject& json) {
    return {json::requireString(json, "name"_L1), json::requireString(json, "description"_L1)};
}

QJsonObject ChartEntity::toJson() const {
    return {{"name"_L1, name}, {"description"_L1, description}};
}
