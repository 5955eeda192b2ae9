import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One masked password input with its required label: beside it on wide layouts (the label
// a third of the width), above it on phones. Whatever `below` holds follows the input.
Item {
    id: row

    property string label: ""
    property string hintText: ""
    property bool wide: true
    property bool currentPassword: false
    property alias below: extra.data
    readonly property alias input: field

    signal edited(string text)
    signal validityChanged(bool valid)

    implicitHeight: wide ? Math.max(title.height, column.implicitHeight)
                         : title.height + Scaled.h(6) + column.implicitHeight

    KitFieldLabel {
        id: title
        y: row.wide ? Scaled.h(10) : 0
        width: row.wide ? row.width / 3 : row.width
        text: row.label
        isRequired: true
        fontSize: Scaled.sp(row.wide ? 14 : 12)
    }
    Column {
        id: column
        x: row.wide ? row.width / 3 : 0
        y: row.wide ? 0 : title.height + Scaled.h(6)
        width: row.wide ? row.width * 2 / 3 : row.width
        spacing: Scaled.h(10)

        CustomInputTextFieldWidget {
            id: field
            objectName: row.objectName + "Input"
            width: parent.width
            hintText: row.hintText
            inputType: InputValidation.Password
            currentPassword: row.currentPassword
            onEdited: (text) => row.edited(text)
            onValidityChanged: (valid) => row.validityChanged(valid)
        }
        Column {
            id: extra
            width: parent.width
        }
    }
}
