#include "feature/domain/entities/sync/sync_global_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

SyncGlobalEntity SyncGlobalEntity::fromJson(const QJsonObject& json) {
    return {json::optBool(json, "status"_L1).value_or(false),
            json::optInt(json, "total_negative_sentiment"_L1)};
}

QJsonObject SyncGlobalEntity::toJson() const {
    return {{"status"_L1, status},
            {"total_negative_sentiment"_L1, json::value(totalNegativeSentiment)}};
}
