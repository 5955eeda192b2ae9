/*
 * Writes the order list query as JSON and derives the query for another page. The buyer and store
 * ids appear only in the toJson() form.
 */
#include "feature/domain/entities/order/order_param.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject OrderParam::toGetListJson() const {
    return {
        {"q"_L1, json::value(q)},
        {"page"_L1, page},
        {"page_size"_L1, pageSize},
    };
}

QJsonObject OrderParam::toJson() const {
    return {
        {"buyer_id"_L1, buyerId}, {"store_id"_L1, storeId},   {"q"_L1, json::value(q)},
        {"page"_L1, page},        {"page_size"_L1, pageSize},
    };
}

// The values are matched to members by position, so their order must follow the declarations. The
// page size is set to kPageSize, 25.
OrderParam OrderParam::copyWith(qint64 newPage) const {
    return {buyerId, storeId, q, newPage, kPageSize};
}
