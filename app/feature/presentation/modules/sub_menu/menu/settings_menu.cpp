/*
 * Builds the settings menu from the positions of MenuSettingEnum, without the environment entry
 * unless developer is set, and translates the label of each position.
 */
#include "menu/settings_menu.h"

#include "core/constants/enums/menu_setting_enum.h"

QList<int> SettingsMenu::entries(bool developer) {
    QList<int> out;
    for (int entry = 0; entry < int(enumCount<MenuSettingEnum>()); ++entry)
        out.append(entry);
    if (!developer)
        out.removeAll(int(MenuSettingEnum::environment));
    return out;
}

QString SettingsMenu::label(int entry) {
    // Indexed by entry, so the order must follow MenuSettingEnum; a position beyond the table gets
    // an empty label.
    static constexpr const char* ids[] = {"menu_setting_message", "menu_setting_ringtone",
                                          "menu_setting_theme", "menu_setting_environment"};
    if (entry < 0 || entry >= int(std::size(ids)))
        return {};
    return qtTrId(ids[entry]);
}

QVariantList SettingsMenu::shownEntries() {
    QVariantList shown;
    for (const int entry : entries())
        shown.append(entry);
    return shown;
}
