#include "feature/domain/entities/attachment/attachment_pinned_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

AttachmentPinnedEntity AttachmentPinnedEntity::fromJson(const QJsonObject& json) {
    return {json::optRecord<ProductEntity>(json, "product"_L1),
            json::optRecord<OrderEntity>(json, "order"_L1)};
}

QJsonObject AttachmentPinnedEntity::toJson() const {
    return {{"product"_L1, json::value(product)}, {"order"_L1, json::value(order)}};
}
