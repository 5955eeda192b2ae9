#include "feature/domain/entities/realtime/notification_data_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject NotificationDataEntity::toJson() const {
    return {
        {"buyerId"_L1, buyerId},
        {"storeId"_L1, json::value(storeId)},
        {"buyerName"_L1, json::value(buyerName)},
    };
}
