// Orders, products, vouchers and stickers; stores, channels and marketplace authorisation.
#include "feature/data/remote/api_service.h"

#include "feature/data/remote/endpoint_call.h"
#include "feature/domain/entities/order/order_detail_param.h"
#include "feature/domain/entities/order/order_param.h"
#include "feature/domain/entities/product/product_param.h"
#include "feature/domain/entities/record_json.h"
#include "feature/domain/entities/store/change_status_param.h"
#include "feature/domain/entities/store/channel_group_param.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/entities/store/connect_lazada_param.h"
#include "feature/domain/entities/store/connect_omnichannel_stores_param.h"
#include "feature/domain/entities/store/tokopedia_param.h"
#include "feature/domain/entities/store/tts_store_param.h"
#include "feature/domain/entities/voucher/voucher_param.h"

using namespace Qt::Literals::StringLiterals;

// Store and buyer are path segments, as in order/3/42/list, so the query holds just the search
// text and paging.
QCoro::Task<QJsonObject> ApiService::getOrders(const OrderParam& param) {
    // The one list query that spells its page size "page_size".
    return send(EndpointCall::get(
        ApiUrl::urlOrders(param.storeId, param.buyerId),
        queryInOrder(param.toGetListJson(), {u"q"_s, u"page"_s, u"page_size"_s})));
}

// An order id is text and can be empty, unlike the numeric store and buyer ids. The check runs
// before the path is built, because an empty id would leave its last segment with nothing in it.
QCoro::Task<QJsonObject> ApiService::getDetailOrder(const OrderDetailParam& param) {
    if (param.orderId.isEmpty())
        return send(EndpointCall::refused(u"getDetailOrder: the order id is empty"_s));
    // For store 3, buyer 42 and order A1 the path is order/3/42/A1.
    return send(
        EndpointCall::get(ApiUrl::urlOrderDetail(param.storeId, param.buyerId, param.orderId)));
}

// The store is in the path, so each call lists the products of one store.
QCoro::Task<QJsonObject> ApiService::getProducts(const ProductParam& param) {
    return send(
        EndpointCall::get(ApiUrl::urlProducts(param.storeId),
                          queryInOrder(param.toGetListJson(), {u"q"_s, u"page"_s, u"pageSize"_s})));
}

// A list read through POST: filters and paging go in the body instead of the query. It carries the
// keepingNoUserWork mark, as the AI preview calls do.
QCoro::Task<QJsonObject> ApiService::getVouchers(const VoucherParam& param) {
    return send(EndpointCall::post(ApiUrl::urlVouchers, param.toGetListJson()).keepingNoUserWork());
}

QCoro::Task<QJsonObject> ApiService::getStickers(qint64 channelId) {
    return send(EndpointCall::get(ApiUrl::urlStickers(channelId)));
}

// Here the paging pair stands in the middle, before channel_id and status, so a new key should be
// placed with care for the order.
QCoro::Task<QJsonObject> ApiService::getChannelStores(const ChannelStoreParam& param) {
    return send(EndpointCall::get(
        ApiUrl::urlChannelStores,
        queryInOrder(param.toJson(), {u"search"_s, u"channel_type"_s, u"page"_s, u"pageSize"_s,
                                      u"channel_id"_s, u"status"_s})));
}

QCoro::Task<QJsonObject> ApiService::getChannelsByGroup(const ChannelGroupParam& param) {
    return send(EndpointCall::get(ApiUrl::urlChannelsByGroup,
                                  queryInOrder(param.toJson(), {u"channel_type"_s})));
}

// Extends the path of getChannelStores with the store id, as in channel/user/mp/3. An absent
// storeId becomes 0, and the request is still sent.
QCoro::Task<QJsonObject> ApiService::changeStatusStore(const ChangeStatusParam& param) {
    return send(
        EndpointCall::put(ApiUrl::urlChangeStatusStore(param.storeId.value_or(0)), param.toJson()));
}

QCoro::Task<QJsonObject> ApiService::getTotalChannelIssue(qint64 channelId) {
    return send(EndpointCall::get(ApiUrl::urlGetTotalChannelIssue(channelId)));
}

QCoro::Task<QJsonObject> ApiService::getStoresIssue() {
    return send(EndpointCall::get(ApiUrl::urlStoresIssue));
}

QCoro::Task<QJsonObject> ApiService::getIntegrateChannel() {
    return send(EndpointCall::get(ApiUrl::urlIntegrateChannel));
}

// With a single id and no param object, the query is built by hand instead of through
// queryInOrder.
QCoro::Task<QJsonObject> ApiService::getOmnichannelStores(qint64 channelId) {
    ApiQuery query;
    query.add(u"channel_id"_s, channelId);
    // The query is moved because it is not used again; do not read it after this line.
    return send(EndpointCall::get(ApiUrl::urlOmnichannelStores, std::move(query)));
}

QCoro::Task<QJsonObject>
ApiService::connectOmnichannelStore(const ConnectOmnichannelStoresParam& param) {
    // Everything about the store to connect is in the body, since the path is fixed.
    return send(EndpointCall::post(ApiUrl::urlConnectOmnichannelStore, param.toJson()));
}

// Only the paging pair is named, so this list takes no search text or filter.
QCoro::Task<QJsonObject> ApiService::getTtsStoresIssue(const TtsStoreParam& param) {
    return send(EndpointCall::get(ApiUrl::urlTtsStoresIssue,
                                  queryInOrder(param.toJson(), {u"page"_s, u"pageSize"_s})));
}

// The key is store_ids, not the ids used by the bulk deletes: stores 3 and 8 give
// {"store_ids":[3,8]}.
QCoro::Task<QJsonObject> ApiService::syncTtsStoresIssue(const QList<qint64>& storeIds) {
    return send(EndpointCall::post(ApiUrl::urlSyncTtsStoresIssue,
                                   QJsonObject{{"store_ids"_L1, record_json::intArray(storeIds)}}));
}

// A POST in spite of the get in the name. Lazada and Tokopedia need input from the caller and send
// it as a body; Shopee and TikTok take none and use GET.
QCoro::Task<QJsonObject> ApiService::getConnectLazada(const ConnectLazadaParam& param) {
    return send(EndpointCall::post(ApiUrl::urlConnectLazada, param.toJson()));
}

// No arguments are needed because the route already carries platform=windows; getConnectTikTok
// works the same way.
QCoro::Task<QJsonObject> ApiService::getConnectShopee() {
    return send(EndpointCall::get(ApiUrl::urlGetConnectShopee()));
}

QCoro::Task<QJsonObject> ApiService::getConnectTikTok() {
    return send(EndpointCall::get(ApiUrl::urlConnectTikTok()));
}

// The body comes from requestBody(), not from toJson() as for Lazada.
QCoro::Task<QJsonObject> ApiService::getConnectTokopedia(const TokopediaParam& param) {
    return send(EndpointCall::post(ApiUrl::urlConnectTokopedia, param.requestBody()));
}

// The four refresh calls differ only in the marketplace segment of the path and each take one
// store id. Each is a GET without a query, so the store to refresh is told by the last path
// segment.
QCoro::Task<QJsonObject> ApiService::refreshTokenLazada(qint64 storeId) {
    return send(EndpointCall::get(ApiUrl::urlRefreshTokenLazada(storeId)));
}

QCoro::Task<QJsonObject> ApiService::refreshTokenShopee(qint64 storeId) {
    return send(EndpointCall::get(ApiUrl::urlRefreshTokenShopee(storeId)));
}

QCoro::Task<QJsonObject> ApiService::refreshTokenTokopedia(qint64 storeId) {
    return send(EndpointCall::get(ApiUrl::urlRefreshTokenTokopedia(storeId)));
}

QCoro::Task<QJsonObject> ApiService::refreshTokenTikTok(qint64 storeId) {
    return send(EndpointCall::get(ApiUrl::urlRefreshTokenTikTok(storeId)));
}
