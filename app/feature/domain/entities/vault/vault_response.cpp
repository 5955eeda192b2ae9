#include "feature/domain/entities/vault/vault_response.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

VaultResponse VaultResponse::fromJson(const QJsonObject& json) {
    VaultResponse e;
    e.requestId = json::optString(json, "request_id"_L1);
    e.leaseId = json::optString(json, "lease_id"_L1);
    e.renewable = json::optBool(json, "renewable"_L1);
    e.leaseDuration = json::optInt(json, "lease_duration"_L1);
    e.data = json::optRecord<VaultResponseData>(json, "data"_L1);
    e.wrapInfo = record_json::carried(json, "wrap_info"_L1);
    e.warnings = record_json::carried(json, "warnings"_L1);
    e.auth = record_json::carried(json, "auth"_L1);
    return e;
}

QJsonObject VaultResponse::toJson() const {
    return {
        {"request_id"_L1, json::value(requestId)},
        {"lease_id"_L1, json::value(leaseId)},
        {"renewable"_L1, json::value(renewable)},
        {"lease_duration"_L1, json::value(leaseDuration)},
        {"data"_L1, json::value(data)},
        {"wrap_info"_L1, wrapInfo},
        {"warnings"_L1, warnings},
        {"auth"_L1, auth},
    };
}
