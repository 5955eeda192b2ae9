/*
 * Gives the address of the settings page and looks up the SettingsCubit provided to an object,
 * with null for a null object.
 */
#include "menu/settings_navigation.h"

#include "core/configs/qml/holder_scope.h"
#include "cubits/settings/settings_cubit.h"

QString SettingsNavigation::settingsRoute() {
    return QStringLiteral("qrc:/qt/qml/Pelnari/SubMenu/screens/SettingsPage.qml");
}

SettingsCubit* SettingsNavigation::settingsFor(QObject* from) {
    return from ? providedHolder<SettingsCubit>(from) : nullptr;
}
