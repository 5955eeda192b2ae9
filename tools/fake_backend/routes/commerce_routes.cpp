/*
 * Serves the shop data shown next to a chat: a buyer's orders, and the products, vouchers and
 * stickers on offer. Handlers check that the store or channel exists, select its rows from
 * FakeWorld and shape copies for the reply, so nothing here changes the world. Both order handlers
 * draw on ordersOf, which limits them to one store and one buyer. Products and vouchers share the
 * slicing of PageRequest but tell the client about the next page differently: products by offset,
 * vouchers by an encoded token.
 */
#include "routes/route_helpers.h"
#include "world/served_rows.h"

#include <QDateTime>
#include <QJsonDocument>

using namespace helpers;

namespace {

bool sameStore(const QJsonObject& row, qint64 storeId) {
    return row.value(key("store_id")).toInteger() == storeId;
}

// Both ids must match, so an order is visible only under its own store and buyer. An id that
// cannot be read becomes -1.
QList<QJsonObject> ordersOf(const FakeWorld& world, const RouteRequest& request) {
    const qint64 storeId = request.idParam(key("storeId")).value_or(-1);
    const qint64 buyerId = request.idParam(key("buyerId")).value_or(-1);
    QList<QJsonObject> rows = world.orders.where([&](const QJsonObject& row) {
        return sameStore(row, storeId) && row.value(key("buyer_id")).toInteger() == buyerId;
    });
    // Newest first. The dates are compared as text, which gives time order only while
    // transaction_date keeps one sortable format in all rows. The order of rows with equal dates
    // is not defined, because std::sort is not stable.
    std::sort(rows.begin(), rows.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(key("transaction_date")).toString() >
               b.value(key("transaction_date")).toString();
    });
    return rows;
}

// Matches on part of the order id or of any item name, ignoring case. An empty search would match
// each row that has an order id, so orderList skips the call in that case.
bool orderMatches(const QJsonObject& row, const QString& search) {
    if (row.value(key("order_id")).toString().contains(search, Qt::CaseInsensitive))
        return true;
    for (const QJsonValue& item : row.value(key("items")).toArray()) {
        if (item.toObject()
                .value(key("item_name"))
                .toString()
                .contains(search, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

RouteReply orderList(RouteContext context, const RouteRequest& request) {
    // An unknown store is a 404, but an unknown buyer of a known store just gets an empty list.
    if (!context.world.stores.find(request.idParam(key("storeId")).value_or(-1)))
        return replies::notFound(QStringLiteral("Toko tidak ditemukan"));
    const QString search = request.queryText(key("q")).value_or(QString()).trimmed();
    QList<QJsonObject> rows;
    // The search looks at the full row before it is reduced to a summary, so item names can be
    // found whatever the summary keeps.
    for (const QJsonObject& row : ordersOf(context.world, request)) {
        if (search.isEmpty() || orderMatches(row, search))
            rows.append(served::orderSummary(row));
    }
    return PageRequest::from(request, key("page_size")).reply(rows);
}

RouteReply orderDetail(RouteContext context, const RouteRequest& request) {
    const QString orderId = request.param(key("orderId"));
    // The search runs within ordersOf, so the id of another buyer's order answers 404 here.
    for (const QJsonObject& row : ordersOf(context.world, request)) {
        if (row.value(key("order_id")).toString() != orderId)
            continue;
        QJsonObject out;
        for (const char* name :
             {"order_id", "order_id_omni", "grand_total", "original_price_total", "total_qty",
              "note", "shipping_carrier_order", "payment_method", "wms_status",
              "market_place_status", "items", "transaction_date", "order_history",
              "is_original_tokopedia", "tracking_number", "tracking_info"})
            out.insert(key(name), row.value(key(name)));
        // The current step is the last entry of order_history, so that array has to stay in time
        // order. With an empty history both values are undefined and current_step becomes an empty
        // object.
        const QJsonArray history = row.value(key("order_history")).toArray();
        const QJsonObject last = history.isEmpty() ? QJsonObject() : history.last().toObject();
        out.insert(key("current_step"),
                   QJsonObject{{key("order_status"), last.value(key("status"))},
                               {key("created_date"), last.value(key("created_date"))}});
        return replies::data(out);
    }
    return replies::notFound(QStringLiteral("Pesanan tidak ditemukan"));
}

RouteReply productList(RouteContext context, const RouteRequest& request) {
    const qint64 storeId = request.idParam(key("storeId")).value_or(-1);
    const QJsonObject* store = context.world.stores.find(storeId);
    if (!store)
        return replies::notFound(QStringLiteral("Toko tidak ditemukan"));
    const QList<QJsonObject> rows =
        searched(context.world.products.where(
                     [&](const QJsonObject& row) { return sameStore(row, storeId); }),
                 request.queryText(key("q")).value_or(QString()), {"product_name", "product_sku"});
    const PageRequest page = PageRequest::from(request);
    QJsonArray data;
    // The loop variable is a copy on purpose: removing store_id from it does not change the stored
    // product.
    for (QJsonObject row : page.slice(rows)) {
        row.remove(key("store_id"));
        data.append(row);
    }
    const bool hasNext = page.hasNext(rows.size());
    QJsonObject body = replies::envelope(200, QStringLiteral("Berhasil"));
    body.insert(key("data"), data);
    // The offset is the number of rows up to the end of this page: page 2 with a page size of 10
    // gives 20. On the last page it is null.
    body.insert(key("next_offset"), hasNext ? QJsonValue(page.page * page.pageSize) : QJsonValue());
    body.insert(key("has_next_page"), hasNext);
    body.insert(key("is_connected_omnichannel"), store->value(key("is_omnichannel")).toBool());
    return RouteReply::json(200, body);
}

// Packs the page number as compact JSON in URL-safe base64 without padding: page 2 is {"page":2}
// and becomes eyJwYWdlIjoyfQ.
QString pageToken(qint64 page) {
    const QByteArray json =
        QJsonDocument(QJsonObject{{key("page"), page}}).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(
        json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Reverses pageToken. A token that does not decode to such an object gives 0, which voucherList
// raises to 1.
qint64 pageOfToken(const QString& token) {
    const QByteArray json = QByteArray::fromBase64(token.toLatin1(), QByteArray::Base64UrlEncoding);
    return QJsonDocument::fromJson(json).object().value(key("page")).toInteger(0);
}

bool voucherHasStatus(const QJsonObject& row, const QString& status) {
    const QJsonObject duration = row.value(key("redemption_duration")).toObject();
    const QDateTime start =
        QDateTime::fromString(duration.value(key("start_time")).toString(), Qt::ISODate);
    const QDateTime end =
        QDateTime::fromString(duration.value(key("end_time")).toString(), Qt::ISODate);
    const QDateTime now = QDateTime::currentDateTime();
    // Both ends are inclusive. A voucher that has ended is neither ongoing nor upcoming, so it is
    // listed only when no status is asked for; an unknown status lists nothing.
    if (status == QLatin1String("ongoing"))
        return start <= now && now <= end;
    if (status == QLatin1String("upcoming"))
        return now < start;
    return status.isEmpty();
}

// Vouchers page by token: a page after the first names the token the previous page gave.
RouteReply voucherList(RouteContext context, const RouteRequest& request) {
    const qint64 storeId = request.body.value(key("store_id")).toInteger(-1);
    const QJsonObject* store = context.world.stores.find(storeId);
    if (!store || store->value(key("channel_id")).toInteger() !=
                      request.body.value(key("channel_id")).toInteger(-1))
        return replies::notFound(QStringLiteral("Toko tidak ditemukan"));
    const QString status = bodyText(request, "status");
    const QList<QJsonObject> rows =
        searched(context.world.vouchers.where([&](const QJsonObject& row) {
            return sameStore(row, storeId) && voucherHasStatus(row, status);
        }),
                 bodyText(request, "q"), {"title", "voucher_code"});
    // The page is filled in by hand because this route takes its paging from the POST body. Zero
    // and negative values are raised to 1.
    PageRequest page;
    page.page = std::max<qint64>(1, request.body.value(key("page")).toInteger(1));
    page.pageSize = std::max<qint64>(1, request.body.value(key("pageSize")).toInteger(10));
    const QString token = bodyText(request, "next_page_token");
    // Beyond page 1 the token decides, not the number: page 3 sent with the token for page 2
    // serves page 2. Page 1 ignores the token, so a client can restart the list while still
    // holding one.
    if (page.page > 1 && !token.isEmpty())
        page.page = std::max<qint64>(1, pageOfToken(token));
    QJsonArray data;
    for (QJsonObject row : page.slice(rows)) {
        row.remove(key("store_id"));
        data.append(row);
    }
    QJsonObject body = replies::envelope(200, QStringLiteral("Berhasil"));
    body.insert(key("data"), data);
    // Uses page.page after the token has been applied, so the next token follows the page really
    // served.
    body.insert(key("next_page_token"),
                page.hasNext(rows.size()) ? QJsonValue(pageToken(page.page + 1)) : QJsonValue());
    return RouteReply::json(200, body);
}

RouteReply stickerList(RouteContext context, const RouteRequest& request) {
    const qint64 channelId = request.idParam(key("channelId")).value_or(-1);
    bool known = false;
    // The channels are a plain JSON array, so finding one takes a scan; |= keeps an earlier match
    // when later channels differ. It lets an unknown channel answer 404 while a known one without
    // stickers gets an empty list.
    for (const QJsonValue& channel : context.world.channels)
        known |= channel.toObject().value(key("channel_id")).toInteger() == channelId;
    if (!known)
        return replies::notFound(QStringLiteral("Channel tidak ditemukan"));
    QJsonArray data;
    for (QJsonObject row : context.world.stickers.rows()) {
        if (row.value(key("channel_id")).toInteger() != channelId)
            continue;
        row.remove(key("channel_id"));
        data.append(row);
    }
    return replies::data(data);
}

} // namespace

void addCommerceRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("order/{storeId}/{buyerId}/list"), with(context, orderList));
    table.add("GET", key("order/{storeId}/{buyerId}/{orderId}"), with(context, orderDetail));
    table.add("GET", key("product/{storeId}/list"), with(context, productList));
    table.add("POST", key("channel/list/voucher"), with(context, voucherList));
    table.add("GET", key("sticker/{channelId}"), with(context, stickerList));
}
