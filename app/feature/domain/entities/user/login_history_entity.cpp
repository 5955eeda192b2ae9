/*
 * Converts the remembered e-mail to and from JSON, with one field table used for reading, writing
 * and fields().
 */
#include "feature/domain/entities/user/login_history_entity.h"

#include "core/abstract/record_form.h"

namespace {

// A stored record depends on this key: after a rename, e-mails saved under the old one would no
// longer be matched.
constexpr record_form::Description describedFields{
    RECORD_FIELD(LoginHistoryEntity, email, "email"),
};

} // namespace

std::span<const RecordField<LoginHistoryEntity>> LoginHistoryEntity::fields() {
    return describedFields.table;
}

LoginHistoryEntity LoginHistoryEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject LoginHistoryEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap LoginHistoryEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
