#include "feature/domain/entities/message/status_chat_response_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

StatusChatResponseEntity StatusChatResponseEntity::fromJson(const QJsonObject& json) {
    StatusChatResponseEntity e;
    e.buyerId = json::optInt(json, "buyer_id"_L1);
    e.buyerName = json::optString(json, "buyer_name"_L1);
    e.isClosed = json::requireBool(json, "is_closed"_L1);
    e.closedBy = json::optString(json, "closed_by"_L1);
    e.closedAt = json::optString(json, "closed_at"_L1);
    return e;
}

QJsonObject StatusChatResponseEntity::toJson() const {
    return {
        {"buyer_id"_L1, json::value(buyerId)},
        {"buyer_name"_L1, json::value(buyerName)},
        {"is_closed"_L1, isClosed},
        {"closed_by"_L1, json::value(closedBy)},
        {"closed_at"_L1, json::value(closedAt)},
    };
}
