#include "feature/domain/entities/vault/vault_meta_data.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

VaultMetaData VaultMetaData::fromJson(const QJsonObject& json) {
    VaultMetaData e;
    e.createdTime = json::optString(json, "created_time"_L1);
    e.customMetadata = record_json::carried(json, "custom_metadata"_L1);
    e.deletionTime = json::optString(json, "deletion_time"_L1);
    e.destroyed = json::optBool(json, "destroyed"_L1);
    e.version = json::optInt(json, "version"_L1);
    return e;
}

QJsonObject VaultMetaData::toJson() const {
    return {
        {"created_time"_L1, json::value(createdTime)},
        {"custom_metadata"_L1, customMetadata},
        {"deletion_time"_L1, json::value(deletionTime)},
        {"destroyed"_L1, json::value(destroyed)},
        {"version"_L1, json::value(version)},
    };
}
