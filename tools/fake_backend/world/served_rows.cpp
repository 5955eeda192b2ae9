/*
 * Builds the JSON objects that go out from the stored rows, looking up related rows in the world's
 * tables at the time of the call. The functions work on copies and take the world as const, so
 * serving a row leaves the tables unchanged. They build on each other: a user carries its groups,
 * a group its stores, and a conversation its tag and the names of its agent and group.
 */
#include "world/served_rows.h"

#include "world/fake_world.h"

#include <QJsonArray>

namespace served {

namespace {

QString text(const char* value) {
    return QString::fromLatin1(value);
}

bool listHolds(const QJsonValue& list, qint64 id) {
    const QJsonArray items = list.toArray();
    return std::any_of(items.begin(), items.end(),
                       [&](const QJsonValue& item) { return item.toInteger() == id; });
}

// An empty name, which is also what the lookups below return for an unknown id, goes out as null
// and not as "".
QJsonValue nameOr(const QString& name) {
    return name.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(name);
}

} // namespace

QJsonObject user(const FakeWorld& world, const QJsonObject& row) {
    QJsonObject out = row;
    const qint64 userId = row.value(text("user_id")).toInteger();
    QJsonArray groups;
    // Membership is stored on the group, in "agent_ids", so a user's groups are found by scanning
    // all groups. The qualified call below is needed because the loop variable hides the function
    // of the same name.
    for (const QJsonObject& group : world.groups.rows()) {
        if (listHolds(group.value(text("agent_ids")), userId))
            groups.append(served::group(world, group, false));
    }
    // The same list goes out under both keys, replacing whatever the row held there.
    out.insert(text("users_groups"), groups);
    out.insert(text("groups"), groups);
    // The stored row holds the password in the same object, so it has to be taken out of the copy
    // before it is sent.
    out.remove(text("password"));
    return out;
}

QJsonObject group(const FakeWorld& world, const QJsonObject& row, bool withStores) {
    QJsonObject out{
        {text("user_id"), row.value(text("user_id"))},
        {text("group_id"), row.value(text("group_id"))},
        {text("group_name"), row.value(text("group_name"))},
        {text("description"), row.value(text("description"))},
        {text("total_agent"), row.value(text("agent_ids")).toArray().size()},
    };
    if (withStores) {
        QJsonArray stores;
        // An id in "store_ids" without a row in the stores table is skipped: ids 1, 2 and 9 with
        // no store 9 give two entries.
        for (const QJsonValue& storeId : row.value(text("store_ids")).toArray()) {
            const QJsonObject store = served::store(world, storeId.toInteger());
            if (!store.isEmpty())
                stores.append(store);
        }
        out.insert(text("group_stores"), stores);
    }
    return out;
}

QJsonObject store(const FakeWorld& world, qint64 storeId) {
    const QJsonObject* row = world.stores.find(storeId);
    // The empty object stands for "no such store"; group() tests for it.
    if (!row)
        return {};
    QJsonObject out = *row;
    out.remove(text("is_integrated_chat"));
    return out;
}

QJsonObject orderSummary(const QJsonObject& row) {
    static const char* const keys[] = {"order_id",
                                       "order_id_omni",
                                       "order_img_url",
                                       "original_price_total",
                                       "grand_total",
                                       "attachment_type",
                                       "order_status",
                                       "shipping_carrier_order",
                                       "payment_method",
                                       "wms_status",
                                       "market_place_status",
                                       "transaction_date",
                                       "is_original_tokopedia",
                                       "tracking_number",
                                       "channel_id"};
    QJsonObject out;
    // A key the row lacks yields an undefined value, which insert leaves out, so the result has
    // fewer keys then.
    for (const char* name : keys)
        out.insert(text(name), row.value(text(name)));
    // This replaces the value copied by the loop, so the summary carries 4 whatever the row says.
    out.insert(text("attachment_type"), 4);
    return out;
}

QJsonValue tag(const FakeWorld& world, const QJsonValue& tagId) {
    // Only a numeric id is looked up; null, a missing value or a text gives null without a scan.
    const QJsonObject* row = tagId.isDouble() ? world.tags.find(tagId) : nullptr;
    return row ? QJsonValue(*row) : QJsonValue(QJsonValue::Null);
}

QString userName(const FakeWorld& world, const QJsonValue& userId) {
    const QJsonObject* row = userId.isDouble() ? world.users.find(userId) : nullptr;
    return row ? row->value(text("name")).toString() : QString();
}

QString groupName(const FakeWorld& world, const QJsonValue& groupId) {
    const QJsonObject* row = groupId.isDouble() ? world.groups.find(groupId) : nullptr;
    return row ? row->value(text("group_name")).toString() : QString();
}

QJsonObject conversation(const FakeWorld& world, const QJsonObject& row) {
    QJsonObject out = row;
    const QJsonValue tagBuyer = tag(world, row.value(text("tag")));
    out.insert(text("tag_buyer"), tagBuyer);
    // The id is cleared together with the tag it names, so a conversation whose tag was deleted
    // shows neither. The stored row keeps the old id.
    if (tagBuyer.isNull())
        out.insert(text("tag"), QJsonValue::Null);
    out.insert(text("agent_name"), nameOr(userName(world, row.value(text("agent_id")))));
    out.insert(text("group_name"), nameOr(groupName(world, row.value(text("group_id")))));
    return out;
}

QJsonObject message(const FakeWorld& world, const QJsonObject& row) {
    const qint64 buyerId = row.value(text("buyer_id")).toInteger();
    const QJsonObject* conversation = world.conversations.find(buyerId);
    // A message whose buyer has no conversation is still served: the lookups run on an empty
    // object, and the seller becomes "s-0".
    const QJsonObject chat = conversation ? *conversation : QJsonObject();
    const bool fromBuyer = row.value(text("is_opposite")).toBool();
    // Sender and receiver swap with the direction. For buyer 5 and store 3, a message from the
    // buyer goes from "b-5" to "s-3", and a reply from "s-3" to "b-5". A row without "is_opposite"
    // counts as a reply.
    const QString buyer = QStringLiteral("b-%1").arg(buyerId);
    const QString seller = QStringLiteral("s-%1").arg(chat.value(text("store_id")).toInteger());
    const QJsonValue sendDate = row.value(text("send_date"));

    QJsonObject out{
        {text("session_id"), QStringLiteral("sess-%1").arg(buyerId)},
        {text("sender_id"), fromBuyer ? buyer : seller},
        {text("sender_name"),
         fromBuyer ? chat.value(text("buyer_name")) : row.value(text("sender_name"))},
        {text("receiver_id"), fromBuyer ? seller : buyer},
        {text("agent_id"), row.value(text("agent_id"))},
        {text("is_read"), row.value(text("is_read")).toBool(true)},
        {text("received_date"), sendDate},
        {text("viewed_at"), QJsonValue::Null},
        {text("created_at"), sendDate},
        {text("is_auto_reply"), row.value(text("is_auto_reply")).toBool(false)},
        {text("store_id"), chat.value(text("store_id"))},
        {text("company_id"), 7},
        {text("is_delivered"), true},
        {text("internal_msg_id"), row.value(text("message_id")).toInteger() + 500000},
        {text("buyer_name"), chat.value(text("buyer_name"))},
        {text("log_message"), QJsonValue::Null},
        {text("thumbnail"), fromBuyer ? chat.value(text("thumbnail")) : QJsonValue::Null},
        {text("store_name"), chat.value(text("store_name"))},
        {text("channel_thumb"), chat.value(text("channel_thumb"))},
        {text("is_seller_center"), row.value(text("is_seller_center")).toBool(false)},
        {text("is_resend"), row.value(text("is_resend")).toBool(false)},
        {text("sentiment"), fromBuyer ? chat.value(text("sentiment")) : QJsonValue::Null},
        {text("sentiment_description"), QJsonValue::Null},
        {text("need_human_intervention"), false},
        {text("human_intervention_reason"), QJsonValue::Null},
        {text("is_ai_reply"), row.value(text("is_ai_reply")).toBool(false)},
    };
    // The row is laid over the defaults last, so any key it stores wins, even when its value is
    // null. Done earlier, the defaults would overwrite what the row says, for instance its own
    // "sender_name".
    for (auto it = row.begin(); it != row.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

} // namespace served
