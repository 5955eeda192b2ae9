#include "feature/domain/entities/conversation/conversation_param.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The list as the backend expects it in the query: "[1, 2]", "[]" for none.
QString listText(const QStringList& list) {
    return u'[' + list.join(", "_L1) + u']';
}

// QUrlQuery writes a null text as a bare name; every key but "order_id" carries "=".
QString present(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

bool filled(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

bool filled(const std::optional<QStringList>& list) {
    return list && !list->isEmpty();
}

} // namespace

QUrlQuery ConversationParam::toParams() const {
    QUrlQuery query;
    query.addQueryItem(u"pageSize"_s, QString::number(pageSize));
    query.addQueryItem(u"search"_s, present(search));
    query.addQueryItem(u"status"_s, present(status.value_or(QString())));
    query.addQueryItem(u"store_id"_s, present(storeIds ? listText(*storeIds) : QString()));
    query.addQueryItem(u"view_id"_s, present(viewId ? QString::number(*viewId) : QString()));
    query.addQueryItem(u"tags"_s, present(tagIds ? listText(*tagIds) : QString()));
    query.addQueryItem(u"sentiment"_s, present(sentiment.value_or(QString())));
    query.addQueryItem(u"cursor"_s, QString::number(cursor));
    query.addQueryItem(u"order_id"_s, orderId ? present(*orderId) : QString());
    return query;
}

ConversationParam ConversationParam::copyWith(const Changes& c) const {
    ConversationParam out = *this;
    if (c.cursor)
        out.cursor = *c.cursor;
    if (c.orderId)
        out.orderId = c.orderId;
    if (c.pageSize)
        out.pageSize = *c.pageSize;
    if (c.search)
        out.search = *c.search;
    if (c.sentiment)
        out.sentiment = c.sentiment;
    if (c.status)
        out.status = c.status;
    if (c.storeIds)
        out.storeIds = c.storeIds;
    if (c.tagIds)
        out.tagIds = c.tagIds;
    if (c.nullableStatus)
        out.status.reset();
    if (c.nullableSentiment)
        out.sentiment.reset();
    return out;
}

ConversationParam ConversationParam::setViewId(std::optional<qint64> newViewId) const {
    ConversationParam out = *this;
    out.viewId = newViewId;
    out.tagIds.reset();
    out.sentiment.reset();
    return out;
}

bool ConversationParam::isAllFiltered() const {
    return !search.isEmpty() || filled(orderId) || viewId.has_value() || filterActive();
}

bool ConversationParam::filterActive() const {
    return filled(status) || filled(storeIds) || filled(tagIds) || filled(sentiment);
}
