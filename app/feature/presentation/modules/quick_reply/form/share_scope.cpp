/*
 * Maps the stored text by exact, case-sensitive match; an absent value equals neither literal and
 * gives `all`.
 */
#include "form/share_scope.h"

ShareToGroupValueEnum shareScopeOf(const std::optional<QString>& shareTo) {
    if (shareTo == QLatin1String("me"))
        return ShareToGroupValueEnum::onlyMe;
    if (shareTo == QLatin1String("group"))
        return ShareToGroupValueEnum::group;
    return ShareToGroupValueEnum::all;
}
