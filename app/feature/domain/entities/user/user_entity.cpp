/*
 * Maps a user account to and from JSON through one field table that pairs each member with its
 * key. Reading, writing and fields() all work from that table, while copyWith makes changed copies
 * and leaves the original as it is.
 */
#include "feature/domain/entities/user/user_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A new member of the struct needs a row here, or toJson and fromJson lose it in the round trip.
// The keys are also those of the cached text, so renaming one affects users cached earlier.
constexpr record_form::Description userEntityFields{
    RECORD_FIELD(UserEntity, userId, "user_id", Required),
    RECORD_FIELD(UserEntity, email, "email", Required),
    RECORD_FIELD(UserEntity, name, "name", Required),
    RECORD_FIELD(UserEntity, roleId, "role_id", Required),
    RECORD_FIELD(UserEntity, roleName, "role_name"),
    RECORD_FIELD(UserEntity, usersGroups, "users_groups"),
    RECORD_FIELD(UserEntity, picture, "picture"),
    RECORD_FIELD(UserEntity, companyId, "company_id"),
    RECORD_FIELD(UserEntity, isOwner, "is_owner"),
    RECORD_FIELD(UserEntity, isActive, "is_active"),
    RECORD_FIELD(UserEntity, isNewTenant, "is_new_tenant"),
    RECORD_FIELD(UserEntity, tenantId, "tenant_id"),
    RECORD_FIELD(UserEntity, groups, "groups"),
    RECORD_FIELD(UserEntity, isSelected, "isSelected"),
};

} // namespace

std::span<const RecordField<UserEntity>> UserEntity::fields() {
    return userEntityFields.table;
}

UserEntity UserEntity::fromJson(const QJsonObject& json) {
    return record_form::readJson(userEntityFields, json);
}

QList<UserEntity> UserEntity::toList(const QJsonValue& list) {
    return record_json::toList<UserEntity>(list, "data"_L1);
}

QJsonObject UserEntity::toJson() const {
    return record_form::writeJson(userEntityFields, *this);
}

QVariantMap UserEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

// Starts from a full copy, so members that Changes doesn't name carry over. With only isSelected
// set to true, the name and the picture stay as they were.
UserEntity UserEntity::copyWith(const Changes& changes) const {
    UserEntity copy = *this;
    if (changes.name)
        copy.name = *changes.name;
    if (changes.isSelected)
        copy.isSelected = *changes.isSelected;
    // Clearing needs a flag of its own: in Changes an empty optional already means "keep".
    if (changes.nullablePicture)
        copy.picture = std::nullopt;
    return copy;
}
