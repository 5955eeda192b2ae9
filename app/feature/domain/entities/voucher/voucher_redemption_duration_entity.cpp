#include "feature/domain/entities/voucher/voucher_redemption_duration_entity.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

VoucherRedemptionDurationEntity VoucherRedemptionDurationEntity::fromJson(const QJsonObject& json) {
    return {json::requireString(json, "start_time"_L1), json::requireString(json, "end_time"_L1)};
}

QJsonObject VoucherRedemptionDurationEntity::toJson() const {
    return {
        {"end_time"_L1, endTime},
        {"start_time"_L1, startTime},
    };
}
