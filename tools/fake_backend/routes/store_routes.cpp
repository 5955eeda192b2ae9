/*
 * Serves the seller's stores: lists, counts and the writes that switch, connect or bind them. Most
 * store lists go through servedStores, which filters stored rows and lets served::store build what
 * is sent; ttsStores sends the rows themselves. Connecting moves a row from omnichannelStores to
 * stores and keeps its former id as omni_store_id, by which later connect and bind requests find
 * it. The writes announce "stores" after the table has changed.
 */
#include "routes/route_helpers.h"
#include "world/served_rows.h"

#include <QDateTime>

using namespace helpers;

namespace {

// Stores are switched and connected by admins: agents are refused.
std::optional<RouteReply> storeWriteRefused(const RouteContext& context,
                                            const RouteRequest& request) {
    // Role 4 is refused. For other roles nothing is returned, which tells the calling handler to
    // go on.
    if (currentUser(context, request).value(key("role_id")).toInt() == 4)
        return replies::error(403, QStringLiteral("Hanya admin yang dapat mengatur toko"));
    return std::nullopt;
}

// An unknown channel gives an empty text, which equals no type asked for, so storeList drops such
// a store once a type filter is set.
QString channelTypeOf(const FakeWorld& world, qint64 channelId) {
    for (const QJsonValue& channel : world.channels) {
        if (channel.toObject().value(key("channel_id")).toInteger() == channelId)
            return channel.toObject().value(key("channel_type")).toString();
    }
    return {};
}

// The predicate sees the stored row, not the served one, so it can test only fields kept in the
// table.
QList<QJsonObject> servedStores(const FakeWorld& world, const JsonTable::Predicate& keep) {
    QList<QJsonObject> out;
    for (const QJsonObject& row : world.stores.rows()) {
        if (keep(row))
            out.append(served::store(world, row.value(key("store_id")).toInteger()));
    }
    return out;
}

RouteReply storeList(RouteContext context, const RouteRequest& request) {
    const FakeWorld& world = context.world;
    const QString type = request.queryText(key("channel_type")).value_or(QString());
    const qint64 channelId = request.queryInt(key("channel_id"), -1);
    const QString status = request.queryText(key("status")).value_or(QString());
    // The search runs on the rows as served, after the filters, so it reads the names and channel
    // user ids that the reply carries.
    const QList<QJsonObject> rows = searched(
        servedStores(world,
                     [&](const QJsonObject& row) {
                         const qint64 channel = row.value(key("channel_id")).toInteger();
                         const bool expired = row.value(key("is_expired")).toBool();
                         // A filter that was not given lets the row pass. With status "issue" a
                         // store that has not expired fails the last test; a status other than
                         // "normal" and "issue" filters nothing.
                         return (type.isEmpty() || channelTypeOf(world, channel) == type) &&
                                (channelId < 0 || channel == channelId) &&
                                (status != QLatin1String("normal") || !expired) &&
                                (status != QLatin1String("issue") || expired);
                     }),
        request.queryText(key("search")).value_or(QString()), {"store_name", "channel_user_id"});
    return PageRequest::from(request).reply(rows);
}

RouteReply channelsByGroup(RouteContext context, const RouteRequest& request) {
    const FakeWorld& world = context.world;
    // The default applies only when queryText yields no value; an empty type switches the filter
    // below off and lists channels of every type.
    const QString type =
        request.queryText(key("channel_type")).value_or(QStringLiteral("MARKETPLACE"));
    QJsonArray data;
    for (const QJsonValue& value : world.channels) {
        const QJsonObject channel = value.toObject();
        if (!type.isEmpty() && channel.value(key("channel_type")).toString() != type)
            continue;
        const qint64 channelId = channel.value(key("channel_id")).toInteger();
        const QList<QJsonObject> stores = servedStores(world, [&](const QJsonObject& row) {
            return row.value(key("channel_id")).toInteger() == channelId;
        });
        // A channel without stores is still listed, with a channel_count of 0 and an empty
        // tenant_channels.
        data.append(QJsonObject{{key("channel_name"), channel.value(key("channel_name"))},
                                {key("channel_id"), channelId},
                                {key("channel_count"), stores.size()},
                                {key("channel_thumb"), channel.value(key("channel_thumb"))},
                                {key("tenant_channels"), replies::array(stores)}});
    }
    return replies::data(data);
}

RouteReply changeStoreStatus(RouteContext context, const RouteRequest& request) {
    if (auto refused = storeWriteRefused(context, request))
        return *refused;
    QJsonObject* row = context.world.stores.find(request.idParam(key("storeId")).value_or(-1));
    if (!row)
        return replies::notFound(QStringLiteral("Toko tidak ditemukan"));
    // Only a JSON true or false is accepted. A 1 or "true" is refused, so is_active is always
    // written here as a boolean.
    if (!request.body.value(key("status")).isBool())
        return replies::badRequest(QStringLiteral("status wajib diisi"));
    row->insert(key("is_active"), request.body.value(key("status")));
    context.world.announce(key("stores"));
    return replies::message(QStringLiteral("Status toko berhasil diubah"));
}

// An unknown channel is no error here: no store matches and the count is 0.
RouteReply issueCount(RouteContext context, const RouteRequest& request) {
    const qint64 channelId = request.idParam(key("channelId")).value_or(-1);
    const auto rows = context.world.stores.where([&](const QJsonObject& row) {
        return row.value(key("channel_id")).toInteger() == channelId &&
               row.value(key("is_expired")).toBool();
    });
    return replies::data(QJsonObject{{key("total_channel"), rows.size()}});
}

RouteReply issueStores(RouteContext context, const RouteRequest&) {
    const QList<QJsonObject> rows = servedStores(context.world, [](const QJsonObject& row) {
        return row.value(key("is_expired")).toBool();
    });
    // The envelope is filled by hand because total has to stand beside data, not inside it.
    QJsonObject body = replies::envelope(200, QStringLiteral("Berhasil"));
    body.insert(key("data"), replies::array(rows));
    body.insert(key("total"), rows.size());
    return RouteReply::json(200, body);
}

RouteReply omnichannelStores(RouteContext context, const RouteRequest& request) {
    // Unlike in storeList, -1 does not mean every channel: it is compared like a real id, so
    // without the parameter only rows holding -1 would match.
    const qint64 channelId = request.queryInt(key("channel_id"), -1);
    return replies::data(
        replies::array(context.world.omnichannelStores.where([&](const QJsonObject& row) {
            return row.value(key("channel_id")).toInteger() == channelId;
        })));
}

// Connecting a back-office store makes it one of the seller's stores.
RouteReply connectOmnichannel(RouteContext context, const RouteRequest& request) {
    if (auto refused = storeWriteRefused(context, request))
        return *refused;
    FakeWorld& world = context.world;
    const QJsonValue storeId = request.body.value(key("store_id"));
    // A store connected before is connected again: its authorisation is renewed.
    for (const QJsonObject& row : world.stores.rows()) {
        // The two defaults differ on purpose of the comparison: a store without omni_store_id
        // reads as -1 and a body without store_id as -2, so two missing ids never count as a
        // match.
        if (row.value(key("omni_store_id")).toInteger(-1) != storeId.toInteger(-2))
            continue;
        QJsonObject* connected = world.stores.find(row.value(key("store_id")));
        // Only the expiry is renewed, to 90 days from now in UTC. is_active is left alone, so a
        // store that was switched off stays off.
        connected->insert(key("is_expired"), false);
        connected->insert(key("store_expired_at"),
                          QDateTime::currentDateTimeUtc().addDays(90).toString(Qt::ISODate));
        world.announce(key("stores"));
        return replies::message(QStringLiteral("Toko berhasil dihubungkan"));
    }
    const QJsonObject* offered = world.omnichannelStores.find(storeId);
    if (!offered)
        return replies::notFound(QStringLiteral("Toko tidak ditemukan"));
    // The offered row is copied, so its fields do not depend on the table it is later removed
    // from.
    const QJsonObject store = *offered;
    // The row keeps the back-office id in omni_store_id, and the picture is named after it: id 12
    // gives fakefiles:stores/omni-12.png.
    world.stores.insert({
        {key("channel_name"), store.value(key("channel_name"))},
        {key("channel_id"), store.value(key("channel_id"))},
        {key("channel_user_id"), store.value(key("channel_user_id"))},
        {key("store_name"), store.value(key("store_name"))},
        {key("is_active"), true},
        {key("created_at"), FakeWorld::now()},
        {key("img_thumb"), QStringLiteral("fakefiles:stores/omni-%1.png").arg(storeId.toInteger())},
        {key("is_expired"), false},
        {key("is_omnichannel"), true},
        {key("omni_store_id"), storeId},
    });
    // The store is no longer on offer from here on. Connecting it again is handled by the loop
    // above, through omni_store_id.
    world.omnichannelStores.remove(storeId);
    world.announce(key("stores"));
    return replies::message(QStringLiteral("Toko berhasil dihubungkan"));
}

RouteReply ttsStores(RouteContext context, const RouteRequest& request) {
    QList<QJsonObject> rows;
    // The loop takes each row by value, so the default filled in below reaches the reply but not
    // the table.
    for (QJsonObject row : context.world.stores.rows()) {
        // Listed until their binding has been synced into the chat.
        if (row.value(key("channel_id")).toInteger() != 131076 ||
            row.value(key("tts_binding_synced")).toBool(false))
            continue;
        row.insert(key("is_integrated_chat"), row.value(key("is_integrated_chat")).toBool(false));
        rows.append(row);
    }
    return PageRequest::from(request).reply(rows);
}

RouteReply bindTtsStores(RouteContext context, const RouteRequest& request) {
    const auto ids = bodyIds(request, "store_ids");
    // A missing list, one with an item that is not a number and an empty one get the same answer.
    if (!ids || ids->isEmpty())
        return replies::badRequest(QStringLiteral("Pilih minimal satu toko"));
    // The list names stores by their own or their back-office id; either is taken.
    QList<QJsonValue> bound;
    // First all ids are resolved, and only then is a store changed. With [5, 99] and no store 99,
    // the reply is 404 and store 5 stays unbound.
    for (const qint64 id : *ids) {
        const auto found = context.world.stores.where([&](const QJsonObject& row) {
            return row.value(key("channel_id")).toInteger() == 131076 &&
                   (row.value(key("store_id")).toInteger() == id ||
                    row.value(key("omni_store_id")).toInteger(-1) == id);
        });
        if (found.isEmpty())
            return replies::notFound(QStringLiteral("Toko tidak ditemukan"));
        // The store's own id is kept, whichever id was sent, since the second loop looks stores up
        // by it. If several rows match, the first one counts.
        bound.append(found.first().value(key("store_id")));
    }
    for (const QJsonValue& storeId : bound) {
        QJsonObject* store = context.world.stores.find(storeId);
        store->insert(key("is_integrated_chat"), true);
        // This flag takes the store off the list that ttsStores gives.
        store->insert(key("tts_binding_synced"), true);
    }
    context.world.announce(key("stores"));
    return replies::message(QStringLiteral("Toko TikTok Shop berhasil disinkronkan"));
}

} // namespace

void addStoreRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("channel/user/mp"), with(context, storeList));
    table.add("GET", key("channel/list/group"), with(context, channelsByGroup));
    table.add("PUT", key("channel/user/mp/{storeId}"), with(context, changeStoreStatus));
    table.add("GET", key("channel/status_count/{channelId}"), with(context, issueCount));
    table.add("GET", key("channel/list/store/issue"), with(context, issueStores));
    // The integrations are read from the world at each request and sent as they are; no request
    // field matters, so a small lambda takes the place of a handler.
    table.add("GET", key("channel/tokopedia_integrations"),
              [context](const RouteRequest&) { return replies::data(context.world.integrations); });
    table.add("GET", key("channel/pelnari"), with(context, omnichannelStores));
    table.add("POST", key("channel/pelnari/connect"), with(context, connectOmnichannel));
    table.add("GET", key("channel/tts/list"), with(context, ttsStores));
    table.add("POST", key("channel/pelnari/integration/tts"), with(context, bindTtsStores));
}
