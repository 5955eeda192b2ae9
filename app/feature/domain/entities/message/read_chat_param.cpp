/*
 * Derives the type from the selection: an empty list goes out as "bulk", while [7, 9] goes out as
 * "selected".
 */
#include "feature/domain/entities/message/read_chat_param.h"

#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

ReadChatParam ReadChatParam::fromSelection(const QList<qint64>& buyerIds) {
    return {buyerIds, buyerIds.isEmpty() ? u"bulk"_s : u"selected"_s};
}

QJsonObject ReadChatParam::toJson() const {
    return {{"buyer_ids"_L1, record_json::intArray(buyerIds)}, {"type"_L1, type}};
}
