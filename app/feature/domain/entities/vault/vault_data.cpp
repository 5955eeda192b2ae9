#include "feature/domain/entities/vault/vault_data.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

VaultData VaultData::fromJson(const QJsonObject& json) {
    return {json::optString(json, "API_URL_CHAT"_L1)};
}

QJsonObject VaultData::toJson() const {
    return {{"API_URL_CHAT"_L1, json::value(apiUrlChat)}};
}
