#pragma once

#include "core/constants/enum_constans.h"

#include <QString>
#include <optional>

// The sharing scope of a stored template: "me", "all" or "group"; anything else, or none,
// reads as all groups.
ShareToGroupValueEnum shareScopeOf(const std::optional<QString>& shareTo);
