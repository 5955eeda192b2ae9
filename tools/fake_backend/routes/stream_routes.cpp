/*
 * Serves the chat event stream and the controls that steer it from tests and the demo. The
 * handlers work on the world and the streams held by the RouteContext: a buyer message is stored
 * in the world first, raw text goes straight to the streams, and the others silence, drop or
 * inspect the streams or shift the clock. Chunk sizes belong to what is sent next, so both sending
 * handlers call splitNextInto before they add or push anything. addStreamRoutes binds the handlers
 * to their paths.
 */
#include "routes/route_helpers.h"
#include "world/served_rows.h"

#include <QJsonArray>

using namespace helpers;

namespace {

QList<int> chunkSizes(const RouteRequest& request) {
    // A body without a "chunks" array gives an empty list, and an entry that is not a whole number
    // is read as 0: [3, "x", 5] becomes 3, 0, 5.
    QList<int> sizes;
    for (const QJsonValue& size : request.body.value(key("chunks")).toArray())
        sizes.append(size.toInt());
    return sizes;
}

// A buyer writes into a conversation: the message is stored as the history serves it, the
// inbox row follows, and the stream sends the event built from the stored message.
RouteReply buyerMessage(RouteContext context, const RouteRequest& request) {
    const qint64 buyerId = request.body.value(key("buyer_id")).toInteger(-1);
    QJsonObject* row = context.world.conversations.find(buyerId);
    if (!row)
        return replies::notFound(QStringLiteral("Percakapan tidak ditemukan"));
    const QString content = request.body.value(key("content")).toString();
    row->insert(key("last_message"), content);
    // The time is taken once, on the row, and read back for the message below, so the inbox and
    // the history carry the same moment.
    row->insert(key("send_date"), context.world.messageTime());
    row->insert(key("attachment_type"), 0);
    row->insert(key("is_opposite"), true);
    row->insert(key("is_unreply"), true);
    // A row without a count starts from 0, so its first message makes it 1; a stored 2 becomes 3.
    row->insert(key("unread_message_count"), row->value(key("unread_message_count")).toInt(0) + 1);
    context.streams.splitNextInto(chunkSizes(request));
    const QJsonObject stored = context.world.addMessage({
        {key("buyer_id"), buyerId},
        {key("content"), content},
        {key("extra_info"), QJsonValue()},
        {key("is_opposite"), true},
        {key("send_date"), row->value(key("send_date"))},
        {key("is_read"), false},
    });
    QJsonObject data{
        {key("message"), served::message(context.world, stored)},
        {key("event"), EventStreams::realtimePayload(context.world, stored)},
    };
    return replies::data(data, QStringLiteral("OK"));
}

RouteReply raw(RouteContext context, const RouteRequest& request) {
    context.streams.splitNextInto(chunkSizes(request));
    context.streams.pushRaw(request.body.value(key("text")).toString().toUtf8());
    return replies::message(QStringLiteral("OK"));
}

RouteReply silence(RouteContext context, const RouteRequest& request) {
    // A body without a boolean "silent" turns silence on; it takes an explicit false to end it.
    context.streams.setSilent(request.body.value(key("silent")).toBool(true));
    return replies::message(QStringLiteral("OK"));
}

RouteReply drop(RouteContext context, const RouteRequest&) {
    context.streams.dropAll();
    return replies::message(QStringLiteral("OK"));
}

RouteReply status(RouteContext context, const RouteRequest&) {
    return replies::data(QJsonObject{{key("open"), context.streams.openCount()},
                                     {key("silent"), context.streams.isSilent()}},
                         QStringLiteral("OK"));
}

// How far the clock written on new messages is from the real one, in seconds (negative:
// behind). A body without "offset_seconds" only reads it.
RouteReply clock(RouteContext context, const RouteRequest& request) {
    const QJsonValue offset = request.body.value(key("offset_seconds"));
    // Only a JSON number moves the clock: the string "60" leaves it alone, and the reply still
    // reports the current offset.
    if (offset.isDouble())
        context.world.setClockOffset(offset.toInteger());
    return replies::data(QJsonObject{{key("offset_seconds"), context.world.clockOffset()}},
                         QStringLiteral("OK"));
}

RouteReply stream(RouteContext, const RouteRequest&) {
    return RouteReply::stream();
}

} // namespace

void addStreamRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("chat/session/list/stream"), with(context, stream));
    // Control of the streams, for tests and the demo.
    table.add("POST", key("fake/stream/buyer-message"), with(context, buyerMessage),
              RouteAccess::Public);
    table.add("POST", key("fake/stream/raw"), with(context, raw), RouteAccess::Public);
    table.add("POST", key("fake/stream/silence"), with(context, silence), RouteAccess::Public);
    table.add("POST", key("fake/stream/drop"), with(context, drop), RouteAccess::Public);
    table.add("GET", key("fake/stream/status"), with(context, status), RouteAccess::Public);
    // Both methods share one handler, since the body and not the method decides whether the offset
    // is set.
    table.add("GET", key("fake/clock"), with(context, clock), RouteAccess::Public);
    table.add("POST", key("fake/clock"), with(context, clock), RouteAccess::Public);
}
