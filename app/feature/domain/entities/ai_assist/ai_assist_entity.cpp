#include "feature/domain/entities/ai_assist/ai_assist_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

AIAssistEntity AIAssistEntity::fromJson(const QJsonObject& json) {
    return AIAssistEntity{json::optString(json, "content"_L1)};
}

QList<AIAssistEntity> AIAssistEntity::toList(const QJsonValue& list) {
    return record_json::toList<AIAssistEntity>(list, "data"_L1);
}

QJsonObject AIAssistEntity::toJson() const {
    return {{"content"_L1, json::value(content)}};
}
