// Orders, products, vouchers and stickers; stores, channels and marketplace authorisation.
#include "endpoint_case.h"
#include "feature/data/remote/api_service.h"
#include "feature/domain/entities/order/order_detail_entity.h"
#include "feature/domain/entities/order/order_detail_param.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/order/order_param.h"
#include "feature/domain/entities/product/product_data.h"
#include "feature/domain/entities/product/product_param.h"
#include "feature/domain/entities/sticker/sticker_entity.h"
#include "feature/domain/entities/store/change_status_param.h"
#include "feature/domain/entities/store/channel_entity.h"
#include "feature/domain/entities/store/channel_group_param.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/entities/store/connect_lazada_param.h"
#include "feature/domain/entities/store/connect_omnichannel_stores_param.h"
#include "feature/domain/entities/store/integrate_channel_entity.h"
#include "feature/domain/entities/store/omnichannel_entity.h"
#include "feature/domain/entities/store/store_tts_issue_entity.h"
#include "feature/domain/entities/store/tokopedia_param.h"
#include "feature/domain/entities/store/tts_store_param.h"
#include "feature/domain/entities/voucher/voucher_param.h"
#include "feature/domain/entities/voucher/voucher_response_entity.h"

using namespace Qt::Literals::StringLiterals;
using Effect = EndpointCase::Effect;
using W = EndpointWorld;

namespace {

// Takes both ids from the world, which is why the getVouchers case needs a store and a channel.
// The search text and paging are not set here; the body expects them as "q":null, "page":1 and
// "pageSize":25.
VoucherParam vouchers(const W& w) {
    VoucherParam param;
    param.channelId = w.channelId;
    param.storeId = w.storeId;
    param.status = u"ongoing"_s;
    return param;
}

// The stores with an issue and their count beside "data".
ReplyReader storesIssue() {
    // The parsed values are discarded and the lambda returns nothing, so a bad reply can show up
    // only through the parsing calls themselves. The count is read with the string parser, not as
    // an integer.
    return [](const QJsonObject& body) {
        (void)ChannelStoreEntity::toList(body.value("data"_L1));
        (void)CustomValidate::parseStringFromJson(body.value("total"_L1));
    };
}

// Sets the four fields that are specific to the shop. The expected body has a fifth key,
// "platform":"windows", which is not set here.
TokopediaParam powerMerchant() {
    TokopediaParam param;
    param.shopType = u"power_merchant"_s;
    param.shopName = u"Toko Kain Solo"_s;
    param.shopId = u"toko_kain_solo"_s;
    param.integrateType = 1;
    return param;
}

} // namespace

// Needs are combined with | and has() asks for all of them: getDetailOrder runs only where buyer,
// store and order are known. Method and effect are independent here too. getVouchers and
// getConnectLazada are POST requests that count as reads, while the four token refreshes are GET
// requests that count as writes. None of the marketplace authorisation calls passes a platform,
// yet each of the four expects "windows" in its query or body.
QList<EndpointCase> commerceCases() {
    return {
        // The one list query whose page size is "page_size".
        {"getOrders",
         [](ApiService& api, const W& w) {
             // The parameter takes the buyer before the store, but the path has the store first:
             // 90001 and 501 give order/501/90001/list. Swapping the arguments would still
             // compile, as both are qint64. The empty search text is expected as a bare "q".
             return api.getOrders(OrderParam{w.buyerId, w.storeId, std::nullopt, 1, 25});
         },
         "GET", u"order/501/90001/list"_s, "q&page=1&page_size=25", std::nullopt, Effect::read,
         reply::dataList<OrderEntity>(), W::buyer | W::store},
        {"getDetailOrder",
         [](ApiService& api, const W& w) {
             // The order id holds three slashes, each expected as %2F, so the path has four
             // segments: order, 501, 90001 and the id. Left unencoded, the id would split into
             // four and make seven. The arguments run order, store, buyer, unlike OrderParam,
             // which starts with the buyer.
             return api.getDetailOrder(OrderDetailParam{w.orderId, w.storeId, w.buyerId});
         },
         "GET", u"order/501/90001/INV%2F20240601%2FMPL%2F3651470001"_s, "", std::nullopt,
         Effect::read, reply::dataObject<OrderDetailEntity>(), W::buyer | W::store | W::order},
        {"getProducts",
         [](ApiService& api, const W& w) {
             // Only the store is in the path; page 1 and size 25 go into the query beside a bare
             // "q". The page size key is pageSize here, unlike the order list above.
             return api.getProducts(ProductParam{w.storeId, std::nullopt, 1, 25});
         },
         "GET", u"product/501/list"_s, "q&page=1&pageSize=25", std::nullopt, Effect::read,
         reply::whole<ProductData>(), W::store},
        {"getVouchers", [](ApiService& api, const W& w) { return api.getVouchers(vouchers(w)); },
         "POST", u"channel/list/voucher"_s, "",
         jsonObject(
             R"({"channel_id":128,"store_id":501,"status":"ongoing","q":null,"page":1,"pageSize":25})"),
         Effect::read, reply::whole<VoucherResponseEntity>(), W::store | W::channel},
        {"getStickers", [](ApiService& api, const W& w) { return api.getStickers(w.channelId); },
         "GET", u"sticker/128"_s, "", std::nullopt, Effect::read, reply::dataList<StickerEntity>(),
         W::channel},
        {"getChannelStores",
         [](ApiService& api, const W&) { return api.getChannelStores(ChannelStoreParam()); }, "GET",
         u"channel/user/mp"_s, "search&channel_type&page=1&pageSize=10&channel_id&status",
         std::nullopt, Effect::read, reply::dataList<ChannelStoreEntity>()},
        {"getChannelsByGroup",
         [](ApiService& api, const W&) { return api.getChannelsByGroup(ChannelGroupParam()); },
         "GET", u"channel/list/group"_s, "channel_type=MARKETPLACE", std::nullopt, Effect::read,
         reply::dataList<ChannelEntity>()},
        {"changeStatusStore",
         [](ApiService& api, const W& w) {
             // The store id goes into the path and the flag into the body as "status". The reply
             // is read with the lenient reader, while connecting a store uses messageOrEmpty.
             return api.changeStatusStore(ChangeStatusParam{w.storeId, false});
         },
         "PUT", u"channel/user/mp/501"_s, "", jsonObject(R"({"status":false})"), Effect::write,
         reply::lenientMessage()},
        {"getTotalChannelIssue",
         [](ApiService& api, const W& w) { return api.getTotalChannelIssue(w.channelId); }, "GET",
         u"channel/status_count/128"_s, "", std::nullopt, Effect::read,
         reply::intInData("total_channel"_L1), W::channel},
        {"getStoresIssue", [](ApiService& api, const W&) { return api.getStoresIssue(); }, "GET",
         u"channel/list/store/issue"_s, "", std::nullopt, Effect::read, storesIssue()},
        {"getIntegrateChannel", [](ApiService& api, const W&) { return api.getIntegrateChannel(); },
         "GET", u"channel/tokopedia_integrations"_s, "", std::nullopt, Effect::read,
         reply::dataList<IntegrateChannelEntity>()},
        {"getOmnichannelStores",
         [](ApiService& api, const W& w) { return api.getOmnichannelStores(w.channelId); }, "GET",
         u"channel/pelnari"_s, "channel_id=128", std::nullopt, Effect::read,
         reply::dataList<OmnichannelEntity>(), W::channel},
        {"connectOmnichannelStore",
         [](ApiService& api, const W&) {
             // A literal store id, not the world's storeId, and the body repeats it as a single
             // number under store_id.
             return api.connectOmnichannelStore(ConnectOmnichannelStoresParam{9101});
         },
         "POST", u"channel/pelnari/connect"_s, "", jsonObject(R"({"store_id":9101})"),
         Effect::write, reply::messageOrEmpty()},
        {"getTtsStoresIssue",
         [](ApiService& api, const W&) { return api.getTtsStoresIssue(TtsStoreParam()); }, "GET",
         u"channel/tts/list"_s, "page=1&pageSize=25", std::nullopt, Effect::read,
         reply::dataList<StoreTtsIssueEntity>()},
        {"syncTtsStoresIssue",
         [](ApiService& api, const W&) {
             // Several stores go out in one request as an array under store_ids, in the order
             // given here. The path lies under channel/pelnari, although the matching list is read
             // from channel/tts/list.
             return api.syncTtsStoresIssue({801, 802});
         },
         "POST", u"channel/pelnari/integration/tts"_s, "", jsonObject(R"({"store_ids":[801,802]})"),
         Effect::write, reply::lenientMessage()},
        {"getConnectLazada",
         [](ApiService& api, const W&) {
             // Lazada is the one read among the authorisation calls that sends a body: shop name
             // and email come from here and "platform" is added to them. Shopee and TikTok take no
             // arguments and send the platform in the query. All three return the address to open
             // as "url" inside "data", whereas the Tokopedia call is a write that answers with a
             // message.
             return api.getConnectLazada(
                 ConnectLazadaParam{u"Elektronik Hemat"_s, u"hemat@toko-contoh.test"_s});
         },
         "POST", u"marketplace/private/lazada/auth"_s, "",
         jsonObject(
             R"({"shop_name":"Elektronik Hemat","email":"hemat@toko-contoh.test","platform":"windows"})"),
         Effect::read, reply::textInData("url"_L1)},
        {"getConnectShopee", [](ApiService& api, const W&) { return api.getConnectShopee(); },
         "GET", u"marketplace/private/shopee/auth"_s, "platform=windows", std::nullopt,
         Effect::read, reply::textInData("url"_L1)},
        {"getConnectTikTok", [](ApiService& api, const W&) { return api.getConnectTikTok(); },
         "GET", u"marketplace/private/tiktok/auth"_s, "platform=windows", std::nullopt,
         Effect::read, reply::textInData("url"_L1)},
        {"getConnectTokopedia",
         [](ApiService& api, const W&) { return api.getConnectTokopedia(powerMerchant()); }, "POST",
         u"marketplace/private/tokopedia/auth"_s, "",
         jsonObject(
             R"({"shop_name":"Toko Kain Solo","shop_id":"toko_kain_solo","integrate_type":1,"shop_type":"power_merchant","platform":"windows"})"),
         Effect::write, reply::requiredMessage()},
        {"refreshTokenLazada",
         [](ApiService& api, const W&) { return api.refreshTokenLazada(701); }, "GET",
         u"marketplace/private/lazada/refresh_token/701"_s, "", std::nullopt, Effect::write,
         reply::messageOrEmpty()},
        {"refreshTokenShopee",
         [](ApiService& api, const W&) { return api.refreshTokenShopee(603); }, "GET",
         u"marketplace/private/shopee/refresh_token/603"_s, "", std::nullopt, Effect::write,
         reply::messageOrEmpty()},
        {"refreshTokenTokopedia",
         [](ApiService& api, const W&) { return api.refreshTokenTokopedia(503); }, "GET",
         u"marketplace/private/tokopedia/refresh_token/503"_s, "", std::nullopt, Effect::write,
         reply::messageOrEmpty()},
        {"refreshTokenTikTok",
         [](ApiService& api, const W&) { return api.refreshTokenTikTok(802); }, "GET",
         u"marketplace/private/tiktok/refresh_token/802"_s, "", std::nullopt, Effect::write,
         reply::messageOrEmpty()},
    };
}
