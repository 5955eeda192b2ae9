#include "feature/domain/entities/realtime/notification_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject NotificationEntity::toJson() const {
    return {
        {"id"_L1, json::value(id)},
        {"title"_L1, title},
        {"body"_L1, json::value(body)},
        {"data"_L1, data.toJson()},
    };
}
