pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.QuickReply

// Who a template is shared with: only me, all groups or one group, and the group choice
// with its message while one group is the scope. Read-only templates ignore taps.
Column {
    id: sharing
    objectName: "quickReplySharing"

    property int scope: 1
    property var groups: []
    property string groupKey: ""
    property string groupError: ""
    property bool editable: true

    signal scopePicked(int scope)
    signal groupPicked(string key)

    spacing: Scaled.h(8)

    Flow {
        width: parent.width
        spacing: Scaled.w(16)
        Repeater {
            model: [qsTrId("quick_reply_only_me"), qsTrId("quick_reply_all_groups"),
                    qsTrId("quick_reply_specific_groups")]
            RadioButton {
                required property string modelData
                required property int index
                objectName: "quickReplyScope" + index
                text: modelData
                checked: sharing.scope === index
                enabled: sharing.editable
                palette.windowText: AppTheme.textTheme.bodyMedium.color
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(13)
                onClicked: sharing.scopePicked(index)
            }
        }
    }
    CustomDropdownWidget {
        objectName: "quickReplyGroup"
        visible: sharing.scope === 2
        width: parent.width
        fieldHeight: Scaled.h(40)
        label: qsTrId("quick_reply_group")
        isRequired: true
        hint: qsTrId("quick_reply_select_group")
        items: sharing.groups
        value: sharing.groupKey
        readOnly: !sharing.editable
        onPicked: key => sharing.groupPicked(key)
    }
    FieldError {
        objectName: "quickReplyGroupError"
        // As high as its text: the form's Save stays where it was.
        height: visible ? implicitHeight : 0
        text: sharing.scope === 2 ? sharing.groupError : ""
        fontSize: Scaled.sp(11)
    }
}
