/*
 * Maps the outermost record of the secret store's reply to and from JSON through one shared field
 * table. The reply is nested: the data here is a VaultResponseData, whose own data is the
 * VaultData.
 */
#include "feature/domain/entities/vault/vault_response.h"

#include "core/abstract/record_form.h"

namespace {

// With the rows of the nested records, the base URL lies at data, then data again, then
// API_URL_CHAT.
constexpr record_form::Description describedFields{
    RECORD_FIELD(VaultResponse, requestId, "request_id"),
    RECORD_FIELD(VaultResponse, leaseId, "lease_id"),
    RECORD_FIELD(VaultResponse, renewable, "renewable"),
    RECORD_FIELD(VaultResponse, leaseDuration, "lease_duration"),
    RECORD_FIELD(VaultResponse, data, "data"),
    RECORD_FIELD(VaultResponse, wrapInfo, "wrap_info"),
    RECORD_FIELD(VaultResponse, warnings, "warnings"),
    RECORD_FIELD(VaultResponse, auth, "auth"),
};

} // namespace

std::span<const RecordField<VaultResponse>> VaultResponse::fields() {
    return describedFields.table;
}

VaultResponse VaultResponse::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject VaultResponse::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap VaultResponse::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
