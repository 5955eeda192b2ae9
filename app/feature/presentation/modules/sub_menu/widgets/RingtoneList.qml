pragma ComponentBehavior: Bound

import QtQuick
import Pelnari.SubMenu

// The eight ringtones, the chosen one marked; a tap previews and chooses.
ListView {
    id: list

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: UpdateSettingsCubit.ringtones()
    delegate: SettingRadioRow {
        required property var modelData
        required property int index
        objectName: "ringtoneItem" + index
        width: ListView.view.width
        text: modelData.name
        checked: UpdateSettingsCubit.state.ringtone === modelData.id
        onChosen: UpdateSettingsCubit.tapRingtone(modelData.id)
    }
}
