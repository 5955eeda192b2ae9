#include "feature/domain/entities/vault/vault_response_data.h"

#include "core/abstract/record_form.h"

namespace {

constexpr record_form::Description vaultResponseDataFields{
    RECORD_FIELD(VaultResponseData, data, "data"),
    RECORD_FIELD(VaultResponseData, metadata, "metadata"),
};

} // namespace

std::span<const RecordField<VaultResponseData>> VaultResponseData::fields() {
    return vaultResponseDataFields.table;
}

VaultResponseData VaultResponseData::fromJson(const QJsonObject& json) {
    return record_form::readJson(vaultResponseDataFields, json);
}

QJsonObject VaultResponseData::toJson() const {
    return record_form::writeJson(vaultResponseDataFields, *this);
}

QVariantMap VaultResponseData::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
