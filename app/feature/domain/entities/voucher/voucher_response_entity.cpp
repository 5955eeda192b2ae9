#include "feature/domain/entities/voucher/voucher_response_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

VoucherResponseEntity VoucherResponseEntity::fromJson(const QJsonObject& json) {
    VoucherResponseEntity page;
    page.nextPageToken = json::optString(json, "next_page_token"_L1);
    page.data = json::optRecordList<VoucherEntity>(json, "data"_L1);
    return page;
}

QJsonObject VoucherResponseEntity::toJson() const {
    return {
        {"next_page_token"_L1, json::value(nextPageToken)},
        {"data"_L1, record_json::recordArray(data)},
    };
}
