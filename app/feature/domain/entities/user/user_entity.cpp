#include "feature/domain/entities/user/user_entity.h"

#include "core/utils/json_reader.h"
#include "feature/domain/entities/record_json.h"
#include "l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

UserEntity UserEntity::fromJson(const QJsonObject& json) {
    UserEntity e;
    e.userId = json::requireInt(json, "user_id"_L1);
    e.email = json::requireString(json, "email"_L1);
    e.name = json::requireString(json, "name"_L1);
    e.roleId = json::requireInt(json, "role_id"_L1);
    e.roleName = json::optString(json, "role_name"_L1);
    e.usersGroups =
        json::optRecordList<GroupEntity>(json, "users_groups"_L1).value_or(QList<GroupEntity>());
    e.picture = json::optString(json, "picture"_L1);
    e.companyId = json::optInt(json, "company_id"_L1);
    e.isOwner = json::optBool(json, "is_owner"_L1);
    e.isActive = json::optBool(json, "is_active"_L1);
    e.isNewTenant = json::optBool(json, "is_new_tenant"_L1);
    e.tenantId = json::optString(json, "tenant_id"_L1);
    e.groups = json::optRecordList<GroupEntity>(json, "groups"_L1);
    e.isSelected = json::optBool(json, "isSelected"_L1).value_or(false);
    return e;
}

QList<UserEntity> UserEntity::toList(const QJsonValue& list) {
    return record_json::toList<UserEntity>(list, "data"_L1);
}

QJsonObject UserEntity::toJson() const {
    return {
        {"user_id"_L1, userId},
        {"email"_L1, email},
        {"name"_L1, name},
        {"role_id"_L1, roleId},
        {"role_name"_L1, json::value(roleName)},
        {"users_groups"_L1, json::recordArray(usersGroups)},
        {"picture"_L1, json::value(picture)},
        {"company_id"_L1, json::value(companyId)},
        {"is_owner"_L1, json::value(isOwner)},
        {"is_active"_L1, json::value(isActive)},
        {"is_new_tenant"_L1, json::value(isNewTenant)},
        {"tenant_id"_L1, json::value(tenantId)},
        {"groups"_L1, record_json::recordArray(groups)},
        {"isSelected"_L1, isSelected},
    };
}

UserEntity UserEntity::copyWith(const Changes& changes) const {
    UserEntity copy = *this;
    if (changes.name)
        copy.name = *changes.name;
    if (changes.isSelected)
        copy.isSelected = *changes.isSelected;
    if (changes.nullablePicture)
        copy.picture = std::nullopt;
    return copy;
}

QString UserEntity::getRoleName(const AppLocalizations& l10n) const {
    switch (roleId) {
    case 1:
        return l10n.text("role_super_admin");
    case 3:
        return l10n.text("role_admin");
    case 4:
        return l10n.text("role_agent");
    default:
        return {};
    }
}
