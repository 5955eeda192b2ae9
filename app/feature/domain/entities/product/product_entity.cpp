#include "feature/domain/entities/product/product_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

ProductEntity ProductEntity::fromJson(const QJsonObject& json) {
    ProductEntity e;
    e.productId = json::optInt(json, "product_id"_L1);
    e.productName = json::optString(json, "product_name"_L1);
    e.productImgUrl = json::optString(json, "product_img_url"_L1);
    e.currentPrice = json::optInt(json, "current_price"_L1);
    e.originalPrice = json::optInt(json, "original_price"_L1);
    e.specialPrice = json::optInt(json, "special_price"_L1);
    e.price = json::optInt(json, "price"_L1);
    e.productUrl = json::optString(json, "product_url"_L1);
    e.productSku = json::optString(json, "product_sku"_L1);
    e.totalAvailableStock = json::optInt(json, "total_available_stock"_L1);
    e.attachmentType = json::optInt(json, "attachment_type"_L1);
    e.minPrice = json::optString(json, "min_price"_L1);
    e.maxPrice = json::optString(json, "max_price"_L1);
    return e;
}

QList<ProductEntity> ProductEntity::toList(const QJsonValue& list) {
    return record_json::toList<ProductEntity>(list, "data"_L1);
}

QJsonObject ProductEntity::toJson() const {
    return {
        {"product_id"_L1, json::value(productId)},
        {"product_name"_L1, json::value(productName)},
        {"product_img_url"_L1, json::value(productImgUrl)},
        {"current_price"_L1, json::value(currentPrice)},
        {"original_price"_L1, json::value(originalPrice)},
        {"special_price"_L1, json::value(specialPrice)},
        {"price"_L1, json::value(price)},
        {"product_url"_L1, json::value(productUrl)},
        {"product_sku"_L1, json::value(productSku)},
        {"total_available_stock"_L1, json::value(totalAvailableStock)},
        {"attachment_type"_L1, json::value(attachmentType)},
        {"min_price"_L1, json::value(minPrice)},
        {"max_price"_L1, json::value(maxPrice)},
    };
}

QJsonObject ProductEntity::toExtraInfoJson() const {
    // A product without an id is sent with null ids, never with the text "null".
    const QJsonValue idText =
        productId ? QJsonValue(QString::number(*productId)) : QJsonValue(QJsonValue::Null);
    return {
        {"product_id"_L1, idText},
        {"item_id"_L1, idText},
        {"product_name"_L1, json::value(productName)},
        {"product_img_url"_L1, json::value(productImgUrl)},
        {"current_price"_L1, json::value(currentPrice)},
        {"original_price"_L1, json::value(originalPrice)},
        {"special_price"_L1, json::value(specialPrice)},
        {"product_url"_L1, json::value(productUrl)},
        {"product_sku"_L1, json::value(productSku)},
        {"total_available_stock"_L1, json::value(totalAvailableStock)},
        {"attachment_type"_L1, attachmentType.value_or(kAttachmentType)},
        {"min_price"_L1, json::value(minPrice)},
        {"max_price"_L1, json::value(maxPrice)},
    };
}
