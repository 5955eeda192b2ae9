/*
 * Decides which conversations an inbox list shows and in what order. A filter is built from a
 * request's query or from a saved view alone; apply() then runs accepts() on each conversation and
 * sorts what is left by activity. All set conditions must hold together, and an empty field sets
 * no condition. The world is only read, and the saved view is copied into the filter.
 */
#include "world/conversation_filter.h"

#include "routing/route_request.h"
#include "world/fake_world.h"

#include <algorithm>

namespace {

QString filterKey(const char* name) {
    return QString::fromLatin1(name);
}

// Finds part of an order id in either case, so "v-12" matches "INV-123". Empty text would match
// any order of the buyer, so accepts() tests for that first.
bool buyerHasOrder(const FakeWorld& world, qint64 buyerId, const QString& orderId) {
    for (const QJsonObject& order : world.orders.rows()) {
        if (order.value(filterKey("buyer_id")).toInteger() == buyerId &&
            order.value(filterKey("order_id")).toString().contains(orderId, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Applies a saved view's conditions. A `share_to` other than "me", "group" or "agent" sets no
// limit, and the two flags narrow the list only when true. Absent ids read as 0 on both sides of a
// comparison.
bool acceptsView(const QJsonObject& view, const QJsonObject& row, qint64 userId) {
    const QString shareTo = view.value(filterKey("share_to")).toString();
    if (shareTo == QLatin1String("me") && row.value(filterKey("agent_id")).toInteger() != userId)
        return false;
    if (shareTo == QLatin1String("group") && row.value(filterKey("group_id")).toInteger() !=
                                                 view.value(filterKey("group_id")).toInteger())
        return false;
    if (shareTo == QLatin1String("agent") && row.value(filterKey("agent_id")).toInteger() !=
                                                 view.value(filterKey("agent_id")).toInteger())
        return false;
    if (view.value(filterKey("message_resolved")).toBool() &&
        !row.value(filterKey("is_closed")).toBool())
        return false;
    // Here "opened" means that no message is unread, unlike the status "opened" below, which means
    // not closed.
    if (view.value(filterKey("message_opened")).toBool() &&
        row.value(filterKey("unread_message_count")).toInt() > 0)
        return false;
    return true;
}

bool acceptsStatus(const QString& status, const QJsonObject& row) {
    if (status == QLatin1String("unread"))
        return row.value(filterKey("unread_message_count")).toInt() > 0;
    if (status == QLatin1String("unreply"))
        return row.value(filterKey("is_unreply")).toBool();
    if (status == QLatin1String("opened"))
        return !row.value(filterKey("is_closed")).toBool();
    if (status == QLatin1String("closed"))
        return row.value(filterKey("is_closed")).toBool();
    // An empty or unknown status lets every conversation through.
    return true;
}

} // namespace

// "[3, x, 3]" loses its brackets, is split into "3", " x" and " 3", and gives {3}. The brackets
// are removed only as a pair: "[5" stays as it is and gives no id. An empty result, as for "[]",
// means no limit to accepts().
QSet<qint64> idsFromListText(const QString& text) {
    QSet<qint64> ids;
    QString inner = text.trimmed();
    if (inner.startsWith(QLatin1Char('[')) && inner.endsWith(QLatin1Char(']')))
        inner = inner.mid(1, inner.size() - 2);
    for (const QString& part : inner.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok)
            ids.insert(id);
    }
    return ids;
}

ConversationFilter ConversationFilter::fromQuery(const FakeWorld& world,
                                                 const RouteRequest& request, qint64 userId) {
    ConversationFilter filter;
    filter.userId = userId;
    filter.search = request.queryText(filterKey("search")).value_or(QString()).trimmed();
    filter.status = request.queryText(filterKey("status")).value_or(QString());
    filter.storeIds = idsFromListText(request.queryText(filterKey("store_id")).value_or(QString()));
    filter.tagIds = idsFromListText(request.queryText(filterKey("tags")).value_or(QString()));
    filter.sentiment = request.queryText(filterKey("sentiment")).value_or(QString());
    filter.orderId = request.queryText(filterKey("order_id")).value_or(QString()).trimmed();
    // With an id that find() does not know, `view` stays unset and sets no condition.
    const qint64 viewId = request.queryInt(filterKey("view_id"), -1);
    if (const QJsonObject* view = world.views.find(viewId))
        filter.view = *view;
    return filter;
}

// The other fields stay empty, so accepts() tests only the view; `userId` is needed for views
// shared to "me".
ConversationFilter ConversationFilter::ofView(const QJsonObject& view, qint64 userId) {
    ConversationFilter filter;
    filter.userId = userId;
    filter.view = view;
    return filter;
}

bool ConversationFilter::accepts(const FakeWorld& world, const QJsonObject& row) const {
    const qint64 buyerId = row.value(filterKey("buyer_id")).toInteger();
    // The search text may be in either the buyer's name or the last message.
    if (!search.isEmpty() &&
        !row.value(filterKey("buyer_name")).toString().contains(search, Qt::CaseInsensitive) &&
        !row.value(filterKey("last_message")).toString().contains(search, Qt::CaseInsensitive))
        return false;
    if (!acceptsStatus(status, row))
        return false;
    if (!storeIds.isEmpty() && !storeIds.contains(row.value(filterKey("store_id")).toInteger()))
        return false;
    // A conversation holds one tag, so it passes when that tag is among the wanted ones; they need
    // not all be present.
    if (!tagIds.isEmpty() && !tagIds.contains(row.value(filterKey("tag")).toInteger()))
        return false;
    if (!sentiment.isEmpty() && row.value(filterKey("sentiment")).toString() != sentiment)
        return false;
    // Scans all orders for each conversation that gets this far, hence after the cheaper tests.
    if (!orderId.isEmpty() && !buyerHasOrder(world, buyerId, orderId))
        return false;
    return !view || acceptsView(*view, row, userId);
}

QList<QJsonObject> ConversationFilter::apply(const FakeWorld& world) const {
    QList<QJsonObject> rows =
        world.conversations.where([&](const QJsonObject& row) { return accepts(world, row); });
    // The comparison must stay a strict ">", as std::sort requires. Conversations of equal
    // activity come in no fixed order.
    std::sort(rows.begin(), rows.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        return world.activityOf(a.value(filterKey("buyer_id")).toInteger()) >
               world.activityOf(b.value(filterKey("buyer_id")).toInteger());
    });
    return rows;
}
