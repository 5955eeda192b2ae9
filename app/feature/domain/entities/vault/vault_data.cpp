/*
 * Maps the secret to and from JSON through a field table that fields(), fromJson and toJson share.
 */
#include "feature/domain/entities/vault/vault_data.h"

#include "core/abstract/record_form.h"

namespace {

// JSON keys are case-sensitive, so the upper case matters. A new member needs a row here to be
// read and written.
constexpr record_form::Description describedFields{
    RECORD_FIELD(VaultData, apiUrlChat, "API_URL_CHAT"),
};

} // namespace

std::span<const RecordField<VaultData>> VaultData::fields() {
    return describedFields.table;
}

VaultData VaultData::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject VaultData::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap VaultData::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
