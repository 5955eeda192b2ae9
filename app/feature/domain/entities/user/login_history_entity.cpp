#include "feature/domain/entities/user/login_history_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

LoginHistoryEntity LoginHistoryEntity::fromJson(const QJsonObject& json) {
    return {json::optString(json, "email"_L1)};
}

QJsonObject LoginHistoryEntity::toJson() const {
    return {{"email"_L1, json::value(email)}};
}
