/*
 * Maps the middle level of the secret store's reply to and from JSON, using one field table for
 * both directions.
 */
#include "feature/domain/entities/vault/vault_response_data.h"

#include "core/abstract/record_form.h"

namespace {

// Both rows hold nested records with field tables of their own; a key inside the secret or its
// version information belongs there, not here.
constexpr record_form::Description describedFields{
    RECORD_FIELD(VaultResponseData, data, "data"),
    RECORD_FIELD(VaultResponseData, metadata, "metadata"),
};

} // namespace

std::span<const RecordField<VaultResponseData>> VaultResponseData::fields() {
    return describedFields.table;
}

VaultResponseData VaultResponseData::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject VaultResponseData::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap VaultResponseData::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
