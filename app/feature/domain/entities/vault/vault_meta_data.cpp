/*
 * Maps the secret's version information to and from JSON. A single field table drives fields(),
 * fromJson and toJson, so the keys read and the keys written can't drift apart.
 */
#include "feature/domain/entities/vault/vault_meta_data.h"

#include "core/abstract/record_form.h"

namespace {

// A new member of the struct needs a row here as well, or it is left out of both directions.
constexpr record_form::Description describedFields{
    RECORD_FIELD(VaultMetaData, createdTime, "created_time"),
    RECORD_FIELD(VaultMetaData, customMetadata, "custom_metadata"),
    RECORD_FIELD(VaultMetaData, deletionTime, "deletion_time"),
    RECORD_FIELD(VaultMetaData, destroyed, "destroyed"),
    RECORD_FIELD(VaultMetaData, version, "version"),
};

} // namespace

std::span<const RecordField<VaultMetaData>> VaultMetaData::fields() {
    return describedFields.table;
}

VaultMetaData VaultMetaData::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject VaultMetaData::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap VaultMetaData::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
