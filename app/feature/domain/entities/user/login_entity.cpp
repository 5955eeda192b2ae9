#include "feature/domain/entities/user/login_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

LoginEntity LoginEntity::fromJson(const QJsonObject& json) {
    LoginEntity e;
    e.data = json::optRecord<UserEntity>(json, "data"_L1);
    e.message = json::requireString(json, "message"_L1);
    e.token = json::optString(json, "token"_L1);
    e.refreshToken = json::optString(json, "refresh_token"_L1);
    return e;
}

QJsonObject LoginEntity::toJson() const {
    return {
        {"data"_L1, json::value(data)},
        {"message"_L1, message},
        {"token"_L1, json::value(token)},
        {"refresh_token"_L1, json::value(refreshToken)},
    };
}
