/*
 * Turns a page request into a query or a JSON object; only the latter carries buyerId, as "id".
 */
#include "feature/domain/entities/message/messages_param.h"

using namespace Qt::Literals::StringLiterals;

ApiQuery MessagesParam::getParams() const {
    ApiQuery query;
    query.add(u"cursor"_s, cursor).add(u"pageSize"_s, pageSize);
    return query;
}

QJsonObject MessagesParam::toJson() const {
    return {{"id"_L1, buyerId}, {"cursor"_L1, cursor}, {"pageSize"_L1, pageSize}};
}
