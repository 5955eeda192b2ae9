#include "feature/domain/entities/conversation/conversation_list_response.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

ConversationListResponse ConversationListResponse::fromJson(const QJsonObject& json) {
    ConversationListResponse r;
    r.status = json::optInt(json, "status"_L1);
    r.message = json::optString(json, "message"_L1);
    r.data = json::optRecordList<ConversationEntity>(json, "data"_L1);
    r.totalSentiment = json::optString(json, "total_sentiment"_L1);
    r.hasMore = json::optBool(json, "has_more"_L1);
    r.hasPrevious = json::optBool(json, "has_previous"_L1);
    r.nextCursor = json::optInt(json, "next_cursor"_L1);
    r.prevCursor = json::optInt(json, "prev_cursor"_L1);
    return r;
}

QJsonObject ConversationListResponse::toJson() const {
    return {
        {"status"_L1, json::value(status)},
        {"message"_L1, json::value(message)},
        {"data"_L1, record_json::recordArray(data)},
        {"total_sentiment"_L1, json::value(totalSentiment)},
        {"has_more"_L1, json::value(hasMore)},
        {"has_previous"_L1, json::value(hasPrevious)},
        {"next_cursor"_L1, json::value(nextCursor)},
        {"prev_cursor"_L1, json::value(prevCursor)},
    };
}
