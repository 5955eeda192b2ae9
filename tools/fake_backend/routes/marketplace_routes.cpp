/*
 * Plays the marketplaces' side of connecting a shop and of renewing its access. Lazada, Shopee and
 * TikTok only get a consent link, built by authLink, and no store is created here; Tokopedia
 * checks the typed credentials and inserts the store row at once. Renewal works on existing rows
 * in context.world.stores and finds them by store id and channel id together. Changes to a store
 * are announced as "stores".
 */
#include "routes/route_helpers.h"

#include <QDateTime>
#include <QUrlQuery>

using namespace helpers;

namespace {

// The marketplace's consent page the seller opens in the browser.
RouteReply authLink(const QString& marketplace, const QUrlQuery& query) {
    QUrl url(QStringLiteral("https://seller.%1.example/oauth/authorize").arg(marketplace));
    // The caller's items come first, then the two fixed ones. The marketplace name becomes part of
    // the host, so it must be a plain word such as "shopee".
    QUrlQuery full = query;
    full.addQueryItem(QStringLiteral("client_id"), QStringLiteral("pelnari-chat"));
    full.addQueryItem(QStringLiteral("redirect_uri"), QStringLiteral("pnchat://store-authorized"));
    url.setQuery(full);
    // Fully encoded, so the link holds no raw spaces: a shop called "Toko A" appears as Toko%20A.
    return replies::data(QJsonObject{{key("url"), url.toString(QUrl::FullyEncoded)}});
}

RouteReply lazadaAuth(RouteContext, const RouteRequest& request) {
    if (bodyText(request, "email").isEmpty() || bodyText(request, "platform").isEmpty())
        return replies::badRequest(QStringLiteral("Email dan platform wajib diisi"));
    QUrlQuery query;
    // Only the email and platform are required; an empty shop_name is passed on as it is.
    query.addQueryItem(key("shop"), bodyText(request, "shop_name"));
    query.addQueryItem(key("email"), bodyText(request, "email"));
    return authLink(key("lazada"), query);
}

// Shared by Shopee and TikTok, whose routes differ only in the marketplace name they pass. It
// needs no context because it reads and changes nothing in the world.
RouteReply platformAuth(const RouteRequest& request, const QString& marketplace) {
    const QString platform = request.queryText(key("platform")).value_or(QString());
    if (platform.isEmpty())
        return replies::badRequest(QStringLiteral("platform wajib diisi"));
    QUrlQuery query;
    query.addQueryItem(key("platform"), platform);
    return authLink(marketplace, query);
}

// A Tokopedia shop is connected at once with the credentials the seller typed.
RouteReply tokopediaAuth(RouteContext context, const RouteRequest& request) {
    const QString type = bodyText(request, "shop_type");
    const bool official = type == QLatin1String("official_store");
    if (!official && type != QLatin1String("power_merchant"))
        return replies::badRequest(QStringLiteral("Tipe toko tidak valid"));
    if (bodyText(request, "shop_name").isEmpty() || bodyText(request, "shop_id").isEmpty())
        return replies::badRequest(QStringLiteral("Nama dan ID toko wajib diisi"));
    // The two shop types need different fields: an official_store its three app credentials, a
    // power_merchant a numeric integrate_type, for which the text "1" is refused. These fields are
    // only checked and do not go into the store row.
    if (official &&
        (bodyText(request, "app_id").isEmpty() || bodyText(request, "client_id").isEmpty() ||
         bodyText(request, "client_secret").isEmpty()))
        return replies::badRequest(
            QStringLiteral("App ID, Client ID dan Client Secret wajib diisi"));
    if (!official && !request.body.value(key("integrate_type")).isDouble())
        return replies::badRequest(QStringLiteral("Tipe integrasi wajib dipilih"));
    // Channel id 128 must equal the one given to the Tokopedia renewal route below, or a store
    // connected here could not be renewed.
    const QJsonObject store = context.world.stores.insert({
        {key("channel_name"), QStringLiteral("Tokopedia")},
        {key("channel_id"), 128},
        {key("channel_user_id"), bodyText(request, "shop_id")},
        {key("store_name"), bodyText(request, "shop_name")},
        {key("is_active"), true},
        {key("created_at"), FakeWorld::now()},
        {key("tokopedia_shop_type"), type},
        {key("is_expired"), false},
        {key("is_omnichannel"), false},
        {key("store_expired_at"),
         QDateTime::currentDateTimeUtc().addDays(365).toString(Qt::ISODate)},
    });
    // The picture name contains the store id, which is known only once insert has returned the
    // row, so it is added in a second step. Store 7 gets "fakefiles:stores/7.png".
    context.world.stores.find(store.value(key("store_id")))
        ->insert(key("img_thumb"), QStringLiteral("fakefiles:stores/%1.png")
                                       .arg(store.value(key("store_id")).toInteger()));
    context.world.announce(key("stores"));
    return replies::message(QStringLiteral("Toko Tokopedia berhasil dihubungkan"));
}

// Makes the renewal handler for one channel. The handler keeps its own copies of the context and
// the channel id, as it runs long after this function has returned.
RouteHandler renewal(RouteContext context, qint64 channelId) {
    return [context, channelId](const RouteRequest& request) {
        QJsonObject* row = context.world.stores.find(request.idParam(key("storeId")).value_or(-1));
        // A store of another channel is treated as unknown: one with channel 4 is renewed under
        // the lazada path and gets 404 under the shopee path, which expects 64.
        if (!row || row->value(key("channel_id")).toInteger() != channelId)
            return replies::notFound(QStringLiteral("Toko tidak ditemukan"));
        row->insert(key("is_expired"), false);
        // The 90 days count from now and are not added to the time the store had left.
        row->insert(key("store_expired_at"),
                    QDateTime::currentDateTimeUtc().addDays(90).toString(Qt::ISODate));
        context.world.announce(key("stores"));
        // A renewal answers this very text; the app counts no other as renewed.
        return replies::message(QStringLiteral("success"));
    };
}

} // namespace

// The numbers passed to renewal are the channel_id values of the store rows, so they must change
// together with the seeded stores.
void addMarketplaceRoutes(RouteTable& table, RouteContext context) {
    table.add("POST", key("marketplace/private/lazada/auth"), with(context, lazadaAuth));
    table.add("GET", key("marketplace/private/shopee/auth"),
              [](const RouteRequest& request) { return platformAuth(request, key("shopee")); });
    table.add("GET", key("marketplace/private/tiktok/auth"),
              [](const RouteRequest& request) { return platformAuth(request, key("tiktok")); });
    table.add("POST", key("marketplace/private/tokopedia/auth"), with(context, tokopediaAuth));
    table.add("GET", key("marketplace/private/lazada/refresh_token/{storeId}"),
              renewal(context, 4));
    table.add("GET", key("marketplace/private/shopee/refresh_token/{storeId}"),
              renewal(context, 64));
    table.add("GET", key("marketplace/private/tokopedia/refresh_token/{storeId}"),
              renewal(context, 128));
    table.add("GET", key("marketplace/private/tiktok/refresh_token/{storeId}"),
              renewal(context, 131076));
}
