/*
 * Converts the sign-in reply to and from JSON through one field table shared by reading, writing
 * and fields().
 */
#include "feature/domain/entities/user/login_entity.h"

#include "core/abstract/record_form.h"

namespace {

// Only message is marked Required. The user and both tokens are optional, so a reply carrying just
// a message can be represented.
constexpr record_form::Description describedFields{
    RECORD_FIELD(LoginEntity, data, "data"),
    RECORD_FIELD(LoginEntity, message, "message", Required),
    RECORD_FIELD(LoginEntity, token, "token"),
    RECORD_FIELD(LoginEntity, refreshToken, "refresh_token"),
};

} // namespace

std::span<const RecordField<LoginEntity>> LoginEntity::fields() {
    return describedFields.table;
}

LoginEntity LoginEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(describedFields, json);
}

QJsonObject LoginEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap LoginEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
