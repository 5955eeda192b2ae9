pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.SubMenu

// The three theme choices (system, light, dark), the one in force marked.
Column {
    id: list

    Repeater {
        model: [qsTrId("setting_theme_system"), qsTrId("setting_theme_light"), qsTrId("setting_theme_dark")]
        SettingRadioRow {
            required property string modelData
            required property int index
            objectName: "themeItem" + index
            width: list.width
            text: modelData
            checked: SettingThemeCubit.state.selected === index
            onChosen: SettingThemeCubit.change(index)
        }
    }
}
