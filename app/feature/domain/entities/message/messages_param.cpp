#include "feature/domain/entities/message/messages_param.h"

using namespace Qt::Literals::StringLiterals;

QUrlQuery MessagesParam::getParams() const {
    QUrlQuery query;
    query.addQueryItem(u"cursor"_s, QString::number(cursor));
    query.addQueryItem(u"pageSize"_s, QString::number(pageSize));
    return query;
}

QJsonObject MessagesParam::toJson() const {
    return {{"id"_L1, buyerId}, {"cursor"_L1, cursor}, {"pageSize"_L1, pageSize}};
}
