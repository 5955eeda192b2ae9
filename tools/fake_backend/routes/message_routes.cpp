/*
 * Serves the message history of a conversation and lets the agent reply, resend, edit and delete.
 * Messages and conversations are separate rows in context.world, joined by buyer_id, so a reply
 * stores the message first and then brings the conversation row up to date through showOwnMessage.
 * Resend, edit and delete find their row through messageOf, which ties the message to the buyer in
 * the path, and announce "messages" after the change.
 */
#include "routes/route_helpers.h"
#include "world/served_rows.h"

using namespace helpers;

namespace {

QList<QJsonObject> historyOf(const FakeWorld& world, qint64 buyerId) {
    QList<QJsonObject> rows = world.messages.where(
        [&](const QJsonObject& row) { return row.value(key("buyer_id")).toInteger() == buyerId; });
    // Sorted by descending message_id, not by send_date: the cursor in history is an id, and its
    // skipping loop works only in this order.
    std::sort(rows.begin(), rows.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(key("message_id")).toInteger() > b.value(key("message_id")).toInteger();
    });
    return rows;
}

// Cursor paging, newest first: the cursor is the id of the oldest message served so far and
// the next page holds older ones. Cursor 0 is the first page.
RouteReply history(RouteContext context, const RouteRequest& request) {
    const qint64 buyerId = request.idParam(key("buyerId")).value_or(-1);
    if (!context.world.conversations.find(buyerId))
        return replies::notFound(QStringLiteral("Percakapan tidak ditemukan"));
    const QList<QJsonObject> rows = historyOf(context.world, buyerId);
    const qint64 cursor = request.queryInt(key("cursor"), 0);
    qint64 pageSize = request.queryInt(key("pageSize"), 10);
    // The page size must be at least 1. With 0, a first page would stay empty while more rows
    // remain, and next_cursor would read the row at index -1.
    if (pageSize <= 0)
        pageSize = 10;

    qsizetype index = 0;
    // Skips what was already served. With ids 12, 11, 10, 9, 8 and a page size of 2, the first
    // page is 12 and 11 with next_cursor 11; cursor 11 then skips both and serves 10 and 9.
    // Comparing by order instead of looking for the cursor's row keeps paging intact when that
    // message has been deleted meanwhile.
    while (cursor > 0 && index < rows.size() &&
           rows[index].value(key("message_id")).toInteger() >= cursor)
        ++index;
    const qsizetype first = index;
    QJsonArray page;
    for (; index < rows.size() && page.size() < pageSize; ++index)
        page.append(served::message(context.world, rows[index]));
    const bool hasMore = index < rows.size();
    const auto idAt = [&](qsizetype at) { return rows[at].value(key("message_id")); };

    QJsonObject body = replies::envelope(200, QStringLiteral("Berhasil"));
    body.insert(key("data"), page);
    body.insert(key("has_more"), hasMore);
    body.insert(key("has_previous"), first > 0);
    // Rows remain only when the page is full, so index is at least 1 here. On the last page the
    // cursor is null.
    body.insert(key("next_cursor"), hasMore ? idAt(index - 1) : QJsonValue());
    // A cursor at or below the oldest id skips every row. The page is then empty and first lies
    // past the end, so idAt must not be called.
    body.insert(key("prev_cursor"), first > 0 && !page.isEmpty() ? idAt(first) : QJsonValue());
    return RouteReply::json(200, body);
}

// The conversation row after an own message: its text, time and kind, answered.
void showOwnMessage(FakeWorld& world, const QJsonObject& message) {
    QJsonObject* row = world.conversations.find(message.value(key("buyer_id")));
    if (!row)
        return;
    // A plain text message has a null extra_info, which reads as an empty object and gives
    // attachment type 0.
    const QJsonObject extra = message.value(key("extra_info")).toObject();
    row->insert(key("last_message"), message.value(key("content")));
    row->insert(key("send_date"), message.value(key("send_date")));
    row->insert(key("attachment_type"), extra.value(key("attachment_type")).toInt(0));
    row->insert(key("is_opposite"), false);
    row->insert(key("is_unreply"), false);
    row->insert(key("is_delivered"), true);
    row->insert(key("unread_message_count"), 0);
}

RouteReply reply(RouteContext context, const RouteRequest& request) {
    const qint64 buyerId = request.idParam(key("buyerId")).value_or(-1);
    if (!context.world.conversations.find(buyerId))
        return replies::notFound(QStringLiteral("Percakapan tidak ditemukan"));
    const QJsonValue extra = request.body.value(key("extra_info"));
    const QString content = request.body.value(key("content")).toString();
    // Either part is enough: an attachment may come without text. Text of spaces alone counts as
    // empty, but accepted text is stored untrimmed.
    if (content.trimmed().isEmpty() && !extra.isObject())
        return replies::badRequest(QStringLiteral("Pesan tidak boleh kosong"));
    const QJsonObject user = currentUser(context, request);
    const QJsonObject stored = context.world.addMessage({
        {key("buyer_id"), buyerId},
        {key("content"), content},
        {key("extra_info"), extra.isObject() ? extra : QJsonValue()},
        {key("is_opposite"), false},
        {key("sender_name"), user.value(key("name"))},
        {key("agent_id"), user.value(key("user_id"))},
        {key("send_date"), context.world.messageTime()},
        {key("is_read"), false},
    });
    // Uses the stored row, so the conversation shows the same text and send_date as the message.
    showOwnMessage(context.world, stored);
    return replies::data(served::message(context.world, stored),
                         QStringLiteral("Pesan berhasil dikirim"));
}

// The message of the path, when it belongs to the path's buyer.
QJsonObject* messageOf(FakeWorld& world, const RouteRequest& request) {
    QJsonObject* row = world.messages.find(request.idParam(key("messageId")).value_or(-1));
    // A message of another buyer is treated like an unknown one, so callers answer 404 in both
    // cases. The pointer leads to the stored row, and callers edit it in place.
    if (!row ||
        row->value(key("buyer_id")).toInteger() != request.idParam(key("buyerId")).value_or(-1))
        return nullptr;
    return row;
}

RouteReply resend(RouteContext context, const RouteRequest& request) {
    QJsonObject* row = messageOf(context.world, request);
    if (!row)
        return replies::notFound(QStringLiteral("Pesan tidak ditemukan"));
    // Marks the existing message; no second one is added to the history.
    row->insert(key("is_resend"), true);
    context.world.announce(key("messages"));
    return replies::message(QStringLiteral("Pesan berhasil dikirim ulang"));
}

RouteReply edit(RouteContext context, const RouteRequest& request) {
    QJsonObject* row = messageOf(context.world, request);
    if (!row)
        return replies::notFound(QStringLiteral("Pesan tidak ditemukan"));
    if (row->value(key("is_opposite")).toBool())
        return replies::badRequest(QStringLiteral("Pesan pembeli tidak dapat diubah"));
    // The content is always replaced, so a body without it leaves an empty text. The extra_info
    // changes only when the body brings an object, so an edit of the text alone keeps the
    // attachment.
    row->insert(key("content"), request.body.value(key("content")).toString());
    if (request.body.value(key("extra_info")).isObject())
        row->insert(key("extra_info"), request.body.value(key("extra_info")));
    context.world.announce(key("messages"));
    return replies::message(QStringLiteral("Pesan berhasil diubah"));
}

RouteReply remove(RouteContext context, const RouteRequest& request) {
    QJsonObject* row = messageOf(context.world, request);
    if (!row)
        return replies::notFound(QStringLiteral("Pesan tidak ditemukan"));
    context.world.messages.remove(row->value(key("message_id")));
    context.world.announce(key("messages"));
    return replies::message(QStringLiteral("Pesan berhasil dihapus"));
}

} // namespace

// The handlers read buyerId and messageId by these placeholder names, so a renamed placeholder
// must be changed there too.
void addMessageRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("chat/session/{buyerId}/message/list"), with(context, history));
    table.add("POST", key("chat/session/{buyerId}/reply"), with(context, reply));
    table.add("POST", key("chat/session/{buyerId}/resend/{messageId}"), with(context, resend));
    table.add("PUT", key("chat/session/{buyerId}/update/{messageId}"), with(context, edit));
    table.add("DELETE", key("chat/session/{buyerId}/{messageId}"), with(context, remove));
}
