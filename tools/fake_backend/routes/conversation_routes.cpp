/*
 * Lists conversations by cursor, counts them for the dashboard figures and plays the part of a
 * conversation sync. The list goes through ConversationFilter, while the counters run over all
 * conversations whatever filter the client uses. The only state changed here is
 * globalSyncPollsLeft, which syncAll sets and syncStatus counts down.
 */
#include "routes/route_helpers.h"
#include "world/conversation_filter.h"
#include "world/served_rows.h"

using namespace helpers;

namespace {

// Cursor paging: rows come most recent first; the cursor is the activity of the last row
// served, and the next page holds the rows older than it. Cursor 0 is the first page.
RouteReply conversationList(RouteContext context, const RouteRequest& request) {
    const FakeWorld& world = context.world;
    const ConversationFilter filter =
        ConversationFilter::fromQuery(world, request, currentUserId(context, request));
    const QList<QJsonObject> rows = filter.apply(world);
    const qint64 cursor = request.queryInt(key("cursor"), 0);
    qint64 pageSize = request.queryInt(key("pageSize"), 10);
    // A page size of at least 1 is needed below: with 0 the page would stay empty while rows
    // remain, and next_cursor would read the row at index -1.
    if (pageSize <= 0)
        pageSize = 10;

    QJsonArray page;
    qsizetype index = 0;
    // Skips what earlier pages served. With activities 50, 40, 30, 20 and a page size of 2, the
    // first page ends with next_cursor 40; cursor 40 then skips 50 and 40 and serves 30 and 20.
    // This relies on the filter returning rows in descending activity.
    while (index < rows.size() && cursor > 0 &&
           world.activityOf(rows[index].value(key("buyer_id")).toInteger()) >= cursor)
        ++index;
    const qsizetype first = index;
    for (; index < rows.size() && page.size() < pageSize; ++index)
        page.append(served::conversation(world, rows[index]));
    const bool hasMore = index < rows.size();
    const auto activityAt = [&](qsizetype at) {
        return world.activityOf(rows[at].value(key("buyer_id")).toInteger());
    };

    // Counts over all filtered rows, not just this page, so the figure stays the same while the
    // client scrolls. It is sent as a string, unlike the numbers of the other routes here.
    int negative = 0;
    for (const QJsonObject& row : rows)
        negative += row.value(key("sentiment")).toString() == QLatin1String("negative");

    QJsonObject body = replies::envelope(200, QStringLiteral("Berhasil"));
    body.insert(key("data"), page);
    body.insert(key("total_sentiment"), QString::number(negative));
    body.insert(key("has_more"), hasMore);
    body.insert(key("has_previous"), first > 0);
    // index is one past the last row served, so index - 1 is the row the next page continues
    // after.
    body.insert(key("next_cursor"), hasMore ? QJsonValue(activityAt(index - 1)) : QJsonValue());
    // The empty-page test matters when the cursor is older than all rows: first then equals
    // rows.size() and reading that row would be out of range.
    body.insert(key("prev_cursor"),
                first > 0 && !page.isEmpty() ? QJsonValue(activityAt(first)) : QJsonValue());
    return RouteReply::json(200, body);
}

RouteReply unreadCount(RouteContext context, const RouteRequest&) {
    qint64 total = 0;
    for (const QJsonObject& row : context.world.conversations.rows())
        total += row.value(key("unread_message_count")).toInteger();
    return replies::data(QJsonObject{{key("total_unread_message"), total}});
}

RouteReply sentimentCount(RouteContext context, const RouteRequest&) {
    qint64 total = 0;
    for (const QJsonObject& row : context.world.conversations.rows())
        total += row.value(key("sentiment")).toString() == QLatin1String("negative");
    return replies::data(QJsonObject{{key("total_negative_sentiment"), total}});
}

RouteReply stats(RouteContext context, const RouteRequest& request) {
    const qint64 me = currentUserId(context, request);
    qint64 total = 0, mine = 0, resolved = 0, assigned = 0, unassigned = 0;
    for (const QJsonObject& row : context.world.conversations.rows()) {
        ++total;
        // An unset agent is not a number. Without this test it would read as 0 and could be taken
        // for a user id.
        const bool hasAgent = row.value(key("agent_id")).isDouble();
        mine += hasAgent && row.value(key("agent_id")).toInteger() == me;
        resolved += row.value(key("is_closed")).toBool();
        // A group alone is enough to count as assigned, so all_assigned and unassigned add up to
        // total_chat. A chat with a group but no agent is assigned, yet in nobody's assign_to_me.
        assigned += hasAgent || row.value(key("group_id")).isDouble();
        unassigned += !hasAgent && !row.value(key("group_id")).isDouble();
    }
    return replies::data(QJsonObject{{key("total_chat"), total},
                                     {key("assign_to_me"), mine},
                                     {key("total_chat_resolved"), resolved},
                                     {key("all_assigned"), assigned},
                                     {key("unassigned"), unassigned}});
}

// Only confirms that the conversation exists; no data changes and nothing is announced.
RouteReply syncBuyer(RouteContext context, const RouteRequest& request) {
    if (!context.world.conversations.find(request.idParam(key("buyerId")).value_or(-1)))
        return replies::notFound(QStringLiteral("Percakapan tidak ditemukan"));
    return replies::message(QStringLiteral("Sinkronisasi percakapan berhasil"));
}

// A global sync reports itself running for the next two status reads, then done.
RouteReply syncAll(RouteContext context, const RouteRequest&) {
    context.world.globalSyncPollsLeft = 2;
    context.world.announce(key("sync"));
    return replies::message(QStringLiteral("Sinkronisasi semua percakapan dimulai"));
}

// This read has an effect: each accepted call uses up one poll. After syncAll sets 2, the calls
// answer true, true, then false. The tenant_id check comes first so that a refused call does not
// use one up.
RouteReply syncStatus(RouteContext context, const RouteRequest& request) {
    if (request.queryText(key("tenant_id")).value_or(QString()).isEmpty())
        return replies::badRequest(QStringLiteral("tenant_id wajib diisi"));
    FakeWorld& world = context.world;
    // Read before the countdown; taken afterwards, the second poll would already report the sync
    // as done.
    const bool running = world.globalSyncPollsLeft > 0;
    if (running)
        --world.globalSyncPollsLeft;
    qint64 negative = 0;
    for (const QJsonObject& row : world.conversations.rows())
        negative += row.value(key("sentiment")).toString() == QLatin1String("negative");
    return replies::data(
        QJsonObject{{key("status"), running}, {key("total_negative_sentiment"), negative}});
}

} // namespace

void addConversationRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("chat/session/list"), with(context, conversationList));
    table.add("GET", key("chat/metrics/unread-count"), with(context, unreadCount));
    table.add("GET", key("chat/metrics/sentiment-count"), with(context, sentimentCount));
    table.add("GET", key("chat/stats"), with(context, stats));
    table.add("POST", key("chat/{buyerId}/sync"), with(context, syncBuyer));
    table.add("POST", key("chat/sync/conversation"), with(context, syncAll));
    table.add("GET", key("chat/sync/conversation/status"), with(context, syncStatus));
}
