/*
 * Moves products between JSON and ProductEntity, with two ways to write one. toJson() goes through
 * the same table as fromJson(), so both use the same keys. toExtraInfoJson() is written by hand
 * for a product message, so a field added to the table does not reach it by itself.
 */
#include "feature/domain/entities/product/product_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A new member needs an entry here for fromJson() and toJson() to handle it. price has one,
// although toExtraInfoJson() leaves it out.
constexpr record_form::Description describedFields{
    RECORD_FIELD(ProductEntity, productId, "product_id"),
    RECORD_FIELD(ProductEntity, productName, "product_name"),
    RECORD_FIELD(ProductEntity, productImgUrl, "product_img_url"),
    RECORD_FIELD(ProductEntity, currentPrice, "current_price"),
    RECORD_FIELD(ProductEntity, originalPrice, "original_price"),
    RECORD_FIELD(ProductEntity, specialPrice, "special_price"),
    RECORD_FIELD(ProductEntity, price, "price"),
    RECORD_FIELD(ProductEntity, productUrl, "product_url"),
    RECORD_FIELD(ProductEntity, productSku, "product_sku"),
    RECORD_FIELD(ProductEntity, totalAvailableStock, "total_available_stock"),
    RECORD_FIELD(ProductEntity, attachmentType, "attachment_type"),
    RECORD_FIELD(ProductEntity, minPrice, "min_price"),
    RECORD_FIELD(ProductEntity, maxPrice, "max_price"),
};

} // namespace

// Returns a view of the static table, not a copy, so callers may keep it.
std::span<const RecordField<ProductEntity>> ProductEntity::fields() {
    return describedFields.table;
}

ProductEntity ProductEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QList<ProductEntity> ProductEntity::toList(const QJsonValue& list) {
    return record_json::toList<ProductEntity>(list, "data"_L1);
}

QJsonObject ProductEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap ProductEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

QJsonObject ProductEntity::toExtraInfoJson() const {
    // A product without an id is sent with null ids, never with the text "null".
    const QJsonValue idText =
        productId ? QJsonValue(QString::number(*productId)) : QJsonValue(QJsonValue::Null);
    // For product id 42, product_id and item_id both hold the text "42". The other absent values
    // become null and keep their keys, except attachment_type, which falls back to
    // kAttachmentType, 3.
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
