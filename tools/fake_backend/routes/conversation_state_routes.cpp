/*
 * Handles the state of a single conversation: read or unread, open or closed, the AI setting,
 * suggested answers and the pinned product or order. Handlers find the row through conversationOf
 * and answer 404 without one; readAll instead works across many rows. Those that write edit the
 * stored row in place and announce "conversations" before they reply. The AI setting and a kept
 * pin live in buyerDetails, a table in which a buyer may have no row yet.
 */
#include "routes/route_helpers.h"
#include "world/served_rows.h"

using namespace helpers;

namespace {

// Returns a pointer to the stored row, so inserting through it changes the world directly. It is
// null when the buyer has no conversation, and callers test for that first.
QJsonObject* conversationOf(FakeWorld& world, const RouteRequest& request) {
    return world.conversations.find(request.idParam(key("buyerId")).value_or(-1));
}

RouteReply notFound() {
    return replies::notFound(QStringLiteral("Percakapan tidak ditemukan"));
}

RouteReply markRead(RouteContext context, const RouteRequest& request) {
    QJsonObject* row = conversationOf(context.world, request);
    if (!row)
        return notFound();
    row->insert(key("unread_message_count"), 0);
    context.world.announce(key("conversations"));
    return replies::message(QStringLiteral("Pesan ditandai sudah dibaca"));
}

RouteReply markUnread(RouteContext context, const RouteRequest& request) {
    QJsonObject* row = conversationOf(context.world, request);
    if (!row)
        return notFound();
    // Raises the count only when it is zero: 0 becomes 1, while 5 unread messages stay 5.
    row->insert(key("unread_message_count"),
                std::max(1, row->value(key("unread_message_count")).toInt()));
    context.world.announce(key("conversations"));
    return replies::message(QStringLiteral("Pesan ditandai belum dibaca"));
}

RouteReply readAll(RouteContext context, const RouteRequest& request) {
    const QString type = bodyText(request, "type");
    const auto ids = bodyIds(request, "buyer_ids");
    // buyer_ids has to be a readable list for "bulk" as well, although bulk then ignores what is
    // in it.
    if ((type != QLatin1String("bulk") && type != QLatin1String("selected")) || !ids)
        return replies::badRequest(QStringLiteral("Permintaan tidak valid"));
    // The loop sees rows as const, so the write looks the row up again by its buyer id. With
    // "selected", ids that have no conversation are skipped without an error.
    for (const QJsonObject& row : context.world.conversations.rows()) {
        const QJsonValue buyerId = row.value(key("buyer_id"));
        if (type == QLatin1String("bulk") || ids->contains(buyerId.toInteger()))
            context.world.conversations.find(buyerId)->insert(key("unread_message_count"), 0);
    }
    context.world.announce(key("conversations"));
    return replies::message(QStringLiteral("Semua pesan ditandai sudah dibaca"));
}

RouteReply changeConversationStatus(RouteContext context, const RouteRequest& request) {
    QJsonObject* row = conversationOf(context.world, request);
    if (!row)
        return notFound();
    // Checked before any write, and only a JSON boolean passes: a missing flag must not be read as
    // false and reopen the chat.
    if (!request.body.value(key("is_closed")).isBool())
        return replies::badRequest(QStringLiteral("is_closed wajib diisi"));
    const bool closed = request.body.value(key("is_closed")).toBool();
    row->insert(key("is_closed"), closed);
    // closed_by and closed_at go together: closing fills both, reopening sets both to null, so an
    // open conversation keeps no trace of its last closing.
    row->insert(key("closed_by"), closed
                                      ? QJsonValue(currentUser(context, request).value(key("name")))
                                      : QJsonValue());
    row->insert(key("closed_at"), closed ? QJsonValue(FakeWorld::now()) : QJsonValue());
    context.world.announce(key("conversations"));
    // The values are read back from the row, so closed_at in the reply is the stored time and not
    // a second call of now().
    return replies::data(QJsonObject{{key("buyer_id"), row->value(key("buyer_id"))},
                                     {key("buyer_name"), row->value(key("buyer_name"))},
                                     {key("is_closed"), closed},
                                     {key("closed_by"), row->value(key("closed_by"))},
                                     {key("closed_at"), row->value(key("closed_at"))}},
                         closed ? QStringLiteral("Percakapan ditutup")
                                : QStringLiteral("Percakapan dibuka kembali"));
}

// Suggestions for the buyer's latest question, by the words in it.
RouteReply aiAssist(RouteContext context, const RouteRequest& request) {
    const QJsonObject* row = conversationOf(context.world, request);
    if (!row)
        return notFound();
    // Lowercased because the words below are lowercase, so "READY" matches too.
    const QString question = row->value(key("last_message")).toString().toLower();
    QStringList answers;
    // Words are found inside longer ones, and the first branch wins: "stoknya sudah dikirim?"
    // contains both "stok" and "kirim" and gets the stock answers. Text with none of the words
    // gets the general ones.
    if (question.contains(QLatin1String("ready")) || question.contains(QLatin1String("stok")))
        answers = {QStringLiteral("Halo kak, stok masih tersedia ya. Silakan langsung checkout 😊"),
                   QStringLiteral("Ready kak, untuk varian yang kakak pilih stoknya aman.")};
    else if (question.contains(QLatin1String("kirim")) || question.contains(QLatin1String("resi")))
        answers = {
            QStringLiteral(
                "Pesanan kakak sudah kami kirim, nomor resi bisa dicek di detail pesanan ya."),
            QStringLiteral("Mohon ditunggu kak, paket sedang dalam perjalanan.")};
    else
        answers = {
            QStringLiteral("Terima kasih sudah menghubungi kami kak, ada yang bisa kami bantu?"),
            QStringLiteral("Baik kak, kami cek dulu ya. Mohon ditunggu sebentar.")};
    QJsonArray data;
    for (const QString& answer : answers)
        data.append(QJsonObject{{key("content"), answer}});
    return replies::data(data);
}

// True as soon as one assistant lists the store among its stores, whatever the buyer's own setting
// is.
bool storeHasAssistant(const FakeWorld& world, qint64 storeId) {
    for (const QJsonObject& assistant : world.assistants.rows()) {
        for (const QJsonValue& store : assistant.value(key("stores")).toArray()) {
            if (store.toObject().value(key("store_id")).toInteger() == storeId)
                return true;
        }
    }
    return false;
}

// Builds the reply for both reading and updating the setting, so the two cannot drift apart. A
// buyer without a details row counts as AI off, and the two nonactive fields are then left out
// because their values are undefined.
QJsonObject aiSettingOf(const FakeWorld& world, const QJsonObject& conversation) {
    const QJsonValue buyerId = conversation.value(key("buyer_id"));
    const QJsonObject* details = world.buyerDetails.find(buyerId);
    const QJsonObject row = details ? *details : QJsonObject();
    return {{key("is_ai_active"), row.value(key("is_ai_active")).toBool(false)},
            {key("template"),
             storeHasAssistant(world, conversation.value(key("store_id")).toInteger())},
            {key("nonactive_ai_at"), row.value(key("nonactive_ai_at"))},
            {key("nonactive_ai_by"), row.value(key("nonactive_ai_by"))}};
}

RouteReply aiSetting(RouteContext context, const RouteRequest& request) {
    const QJsonObject* row = conversationOf(context.world, request);
    if (!row)
        return notFound();
    return replies::data(aiSettingOf(context.world, *row));
}

RouteReply updateAiSetting(RouteContext context, const RouteRequest& request) {
    const QJsonObject* row = conversationOf(context.world, request);
    if (!row)
        return notFound();
    if (!request.body.value(key("active")).isBool())
        return replies::badRequest(QStringLiteral("active wajib diisi"));
    const bool active = request.body.value(key("active")).toBool();
    const QJsonValue buyerId = row->value(key("buyer_id"));
    // The first change for a buyer creates the details row with just its key; the lookup after it
    // then gives the stored row to edit in both cases. The conversation row stays usable because
    // the insert goes into another table.
    if (!context.world.buyerDetails.find(buyerId))
        context.world.buyerDetails.insert({{key("buyer_id"), buyerId}});
    QJsonObject* details = context.world.buyerDetails.find(buyerId);
    details->insert(key("is_ai_active"), active);
    // Records when the AI was switched off and by whom; switching it on clears both. Sending false
    // again replaces them with the new time and user.
    details->insert(key("nonactive_ai_at"), active ? QJsonValue() : QJsonValue(FakeWorld::now()));
    details->insert(key("nonactive_ai_by"),
                    active ? QJsonValue() : currentUser(context, request).value(key("name")));
    context.world.announce(key("conversations"));
    return replies::data(aiSettingOf(context.world, *row));
}

// The product or order the buyer asked about last, from the newest such message.
RouteReply pinned(RouteContext context, const RouteRequest& request) {
    const QJsonObject* row = conversationOf(context.world, request);
    if (!row)
        return notFound();
    const FakeWorld& world = context.world;
    const qint64 buyerId = row->value(key("buyer_id")).toInteger();
    QJsonValue product, order;
    // Starts below any real message id, so the first fitting message is taken.
    qint64 newest = -1;
    for (const QJsonObject& message : world.messages.rows()) {
        const qint64 id = message.value(key("message_id")).toInteger();
        // Compares ids, so the messages need not be stored in order. newest moves only on a
        // product or order message: with product message 5, order message 9 and plain text 12, the
        // order of message 9 is the result.
        if (message.value(key("buyer_id")).toInteger() != buyerId || id < newest)
            continue;
        const QJsonObject extra = message.value(key("extra_info")).toObject();
        // Going through QVariant accepts the type as a number or as text, so 3 and "3" are the
        // same.
        const int type = extra.value(key("attachment_type")).toVariant().toInt();
        if (type == 3) {
            const QJsonObject* found =
                world.products.find(extra.value(key("product_id")).toVariant().toLongLong());
            // A product missing from the table is shown with the details the message itself
            // carried. Setting one of the two values clears the other, so messages yield a product
            // or an order but not both.
            product = found ? QJsonValue(*found) : QJsonValue(extra);
            order = QJsonValue();
            newest = id;
        } else if (type == 4) {
            const QJsonObject* found = world.orders.find(extra.value(key("order_id")));
            order = found ? QJsonValue(served::orderSummary(*found)) : QJsonValue(extra);
            product = QJsonValue();
            newest = id;
        }
    }
    // A pin kept with the buyer's details ({"product_id", "order_id"}) replaces the one read
    // from the messages and can pin both at once; an id that is absent or unknown pins nothing.
    const QJsonObject* details = world.buyerDetails.find(buyerId);
    // The pin wins as a whole and is not merged with the messages: {"product_id": 12} leaves the
    // order null even if a message named one, and an empty object pins nothing at all.
    if (details && details->value(key("pinned")).isObject()) {
        const QJsonObject pin = details->value(key("pinned")).toObject();
        const QJsonObject* pinnedProduct = world.products.find(pin.value(key("product_id")));
        const QJsonObject* pinnedOrder = world.orders.find(pin.value(key("order_id")));
        product = pinnedProduct ? QJsonValue(*pinnedProduct) : QJsonValue();
        order = pinnedOrder ? QJsonValue(served::orderSummary(*pinnedOrder)) : QJsonValue();
    }
    return replies::data(QJsonObject{{key("product"), product}, {key("order"), order}});
}

} // namespace

// read_message and unread_message are GET routes that write, so fetching one of them changes the
// unread count. The ai-chat-setting path is registered twice and differs by method: GET reads it,
// PUT changes it.
void addConversationStateRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("chat/session/{buyerId}/read_message"), with(context, markRead));
    table.add("GET", key("chat/session/{buyerId}/unread_message"), with(context, markUnread));
    table.add("POST", key("chat/session/read_all"), with(context, readAll));
    table.add("POST", key("chat/session/{buyerId}/status"),
              with(context, changeConversationStatus));
    table.add("GET", key("chat/session/{buyerId}/ai-chat-assist"), with(context, aiAssist));
    table.add("GET", key("chat/session/{buyerId}/ai-chat-setting"), with(context, aiSetting));
    table.add("PUT", key("chat/session/{buyerId}/ai-chat-setting"), with(context, updateAiSetting));
    table.add("GET", key("chat/session/{buyerId}/metadata"), with(context, pinned));
}
