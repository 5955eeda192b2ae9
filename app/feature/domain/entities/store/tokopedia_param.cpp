/*
 * Builds one of two Tokopedia connection bodies from the same param, chosen by shop type.
 */
#include "feature/domain/entities/store/tokopedia_param.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject TokopediaParam::toOfficeStoreJSON() const {
    return {
        {"shop_name"_L1, shopName},
        {"shop_id"_L1, shopId},
        {"app_id"_L1, appId},
        {"client_id"_L1, clientId},
        {"client_secret"_L1, clientSecret},
        {"shop_type"_L1, shopType},
        {"platform"_L1, u"windows"_s},
    };
}

QJsonObject TokopediaParam::toPowerMerchantJSON() const {
    // The app keys are left out here. integrateType goes through json::value because QJsonValue
    // cannot be made from an optional directly.
    return {
        {"shop_name"_L1, shopName},
        {"shop_id"_L1, shopId},
        {"integrate_type"_L1, json::value(integrateType)},
        {"shop_type"_L1, shopType},
        {"platform"_L1, u"windows"_s},
    };
}

QJsonObject TokopediaParam::requestBody() const {
    // The match is exact and case-sensitive, so an empty type or "Official_Store" gets the
    // power-merchant body.
    return shopType == "official_store"_L1 ? toOfficeStoreJSON() : toPowerMerchantJSON();
}
