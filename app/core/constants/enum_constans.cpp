/*
 * Turns enumeration values into request texts and a numeric role id into a role.
 */
#include "core/constants/enum_constans.h"

QString shareToValue(ShareToGroupValueEnum value) {
    switch (value) {
    case ShareToGroupValueEnum::onlyMe:
        return QStringLiteral("me");
    case ShareToGroupValueEnum::all:
        return QStringLiteral("all");
    case ShareToGroupValueEnum::group:
        return QStringLiteral("group");
    }
    // Reached only by a number cast into the enumeration; a declared value returns above.
    return {};
}

QString statusQuery(StatusChannel value) {
    switch (value) {
    case StatusChannel::all:
        return {};
    case StatusChannel::normal:
        return QStringLiteral("normal");
    case StatusChannel::issue:
        return QStringLiteral("issue");
    }
    return {};
}

std::optional<RoleUserEnum> roleFromId(std::optional<qint64> roleId) {
    if (!roleId)
        return std::nullopt;
    switch (*roleId) {
    case 1:
        return RoleUserEnum::superAdmin;
    case 2:
        return RoleUserEnum::accountAdmin;
    case 3:
        return RoleUserEnum::admin;
    default:
        // Ids such as 0 or 7 also land here, so an unknown id never yields an admin role.
        return RoleUserEnum::agent;
    }
}
