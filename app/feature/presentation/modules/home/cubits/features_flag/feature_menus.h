#pragma once

#include "core/constants/enums/menu_main_enum.h"

#include <QList>
#include <QStringList>
#include <optional>

// The module entries a user is offered, from the tenant's feature keys in the backend's
// order. Roles 1 to 3 get every module; any other role (an agent), and no known user, get
// quick replies only. "agent" and "group" share one desktop entry but are two phone entries.
struct FeatureMenus {
    QList<MenuMobileEnum> mobile;
    QList<MenuTabletEnum> tablet;

    static FeatureMenus fromKeys(const QStringList& keys, std::optional<qint64> roleId);
    static bool fullAccess(std::optional<qint64> roleId);

    bool operator==(const FeatureMenus&) const = default;
};
