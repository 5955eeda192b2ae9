/*
 * Writes the product list query as JSON, without the store id for the list request and with it in
 * toJson().
 */
#include "feature/domain/entities/product/product_param.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

// The key is "pageSize" here, while the order list query uses "page_size".
QJsonObject ProductParam::toGetListJson() const {
    return {
        {"q"_L1, json::value(q)},
        {"page"_L1, page},
        {"pageSize"_L1, pageSize},
    };
}

QJsonObject ProductParam::toJson() const {
    return {
        {"store_id"_L1, storeId},
        {"q"_L1, json::value(q)},
        {"page"_L1, page},
        {"pageSize"_L1, pageSize},
    };
}

// The values follow the member order of the struct; the page size is set to kPageSize, 25.
ProductParam ProductParam::copyWith(qint64 newPage) const {
    return {storeId, q, newPage, kPageSize};
}
