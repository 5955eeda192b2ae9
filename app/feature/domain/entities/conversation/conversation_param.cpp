/*
 * Turns the inbox filters into query parameters, derives changed queries and tells whether a query
 * narrows the list. Copies leave the source untouched. Absent and empty values differ in the query
 * text but count alike as "no filter" in the checks.
 */
#include "feature/domain/entities/conversation/conversation_param.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The list as the backend expects it in the query: "[1, 2]", "[]" for none.
QString listText(const QStringList& list) {
    return u'[' + list.join(", "_L1) + u']';
}

bool filled(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

bool filled(const std::optional<QStringList>& list) {
    return list && !list->isEmpty();
}

} // namespace

ApiQuery ConversationParam::toParams() const {
    ApiQuery query(ApiQuery::Nulls::bareKey);
    // An absent list is sent as the empty text, but a list that is present and empty is sent as
    // "[]". Store ids 1 and 2 give "[1, 2]".
    query.add(u"pageSize"_s, pageSize)
        .add(u"search"_s, search)
        .add(u"status"_s, status.value_or(QString()))
        .add(u"store_id"_s, storeIds ? listText(*storeIds) : QString())
        .add(u"view_id"_s, viewId ? QString::number(*viewId) : QString())
        .add(u"tags"_s, tagIds ? listText(*tagIds) : QString())
        .add(u"sentiment"_s, sentiment.value_or(QString()))
        .add(u"cursor"_s, cursor)
        .addNullable(u"order_id"_s, orderId);
    return query;
}

ConversationParam ConversationParam::copyWith(const Changes& c) const {
    ConversationParam out = *this;
    if (c.cursor)
        out.cursor = *c.cursor;
    // An order id, store list or tag list can be replaced here but not made absent; only status
    // and sentiment have clearing flags.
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
    // The flags come last, so they win over a value given in the same change.
    if (c.nullableStatus)
        out.status.reset();
    if (c.nullableSentiment)
        out.sentiment.reset();
    return out;
}

ConversationParam ConversationParam::setViewId(std::optional<qint64> newViewId) const {
    ConversationParam out = *this;
    // Assigned directly, so an empty id leaves the view. Everything else carries over, the cursor
    // included.
    out.viewId = newViewId;
    out.tagIds.reset();
    out.sentiment.reset();
    return out;
}

bool ConversationParam::isAllFiltered() const {
    // Page size and cursor do not count, as they only choose which part of the list is fetched.
    // Any view id counts, even 0.
    return !search.isEmpty() || filled(orderId) || viewId.has_value() || filterActive();
}

bool ConversationParam::filterActive() const {
    return filled(status) || filled(storeIds) || filled(tagIds) || filled(sentiment);
}
