#include "feature/domain/entities/vault/vault_response_data.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

VaultResponseData VaultResponseData::fromJson(const QJsonObject& json) {
    return {json::optRecord<VaultData>(json, "data"_L1),
            json::optRecord<VaultMetaData>(json, "metadata"_L1)};
}

QJsonObject VaultResponseData::toJson() const {
    return {{"data"_L1, json::value(data)}, {"metadata"_L1, json::value(metadata)}};
}
