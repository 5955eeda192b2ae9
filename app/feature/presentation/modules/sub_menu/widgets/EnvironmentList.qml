pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.SubMenu

// The four environments; with Custom chosen its row shows the address field.
Column {
    id: list

    // The address as typed.
    property string url: ""

    Repeater {
        model: ["Local", "Staging", "Production", "Custom"]
        SettingRadioRow {
            id: row
            required property string modelData
            required property int index
            objectName: "environmentItem" + index
            width: list.width
            text: modelData
            checked: SettingEnvironmentCubit.state.selected === index
            onChosen: SettingEnvironmentCubit.select(index)

            Column {
                visible: row.index === 3 && row.checked
                spacing: Scaled.h(4)
                CustomTextField {
                    objectName: row.index === 3 ? "environmentUrl" : ""
                    width: Scaled.w(300)
                    hintText: "Custom URL"
                    text: list.url
                    onEdited: (text) => list.url = text
                }
                CustomText {
                    text: qsTrId("setting_environment_example")
                    fontSize: Scaled.sp(12)
                    color: AppTheme.colors.hintColor
                }
            }
        }
    }
}
