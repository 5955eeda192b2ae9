#include "feature/domain/entities/product/product_data.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

ProductData ProductData::fromJson(const QJsonObject& json) {
    ProductData page;
    page.data = ProductEntity::toList(json.value("data"_L1));
    page.nextOffset = json::optInt(json, "next_offset"_L1, json::NumberRule::IntegersOnly);
    page.hasNextPage = json::optBool(json, "has_next_page"_L1);
    page.isConnectedOmnichannel = json::optBool(json, "is_connected_omnichannel"_L1);
    return page;
}
