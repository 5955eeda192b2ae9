#pragma once

#include "core/constants/enums/enum_text.h"

enum class ShareToGroupValueEnum { onlyMe, all, group };

template <>
struct EnumNames<ShareToGroupValueEnum> {
    static constexpr std::string_view type = "ShareToGroupValueEnum";
    static constexpr std::array<std::string_view, 3> values{"onlyMe", "all", "group"};
};

enum class ValidPasswordEnum { none, failure, passed };

template <>
struct EnumNames<ValidPasswordEnum> {
    static constexpr std::string_view type = "ValidPasswordEnum";
    static constexpr std::array<std::string_view, 3> values{"none", "failure", "passed"};
};

enum class AssignChatEnum { me, group, agent };

template <>
struct EnumNames<AssignChatEnum> {
    static constexpr std::string_view type = "AssignChatEnum";
    static constexpr std::array<std::string_view, 3> values{"me", "group", "agent"};
};

enum class StatusChannel { all, normal, issue };

template <>
struct EnumNames<StatusChannel> {
    static constexpr std::string_view type = "StatusChannel";
    static constexpr std::array<std::string_view, 3> values{"all", "normal", "issue"};
};

enum class RoleUserEnum { superAdmin, accountAdmin, admin, agent };

template <>
struct EnumNames<RoleUserEnum> {
    static constexpr std::string_view type = "RoleUserEnum";
    static constexpr std::array<std::string_view, 4> values{"superAdmin", "accountAdmin", "admin",
                                                            "agent"};
};

#include <optional>

// Wire value "share_to" of quick replies and auto replies.
QString shareToValue(ShareToGroupValueEnum value);
// Status query of the store list; all is the empty text.
QString statusQuery(StatusChannel value);
// 1, 2 and 3 are the admin roles; any other id is an agent; no user has no role.
std::optional<RoleUserEnum> roleFromId(std::optional<qint64> roleId);
