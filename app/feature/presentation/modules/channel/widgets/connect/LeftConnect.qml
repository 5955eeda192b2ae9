import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The guide pane of the connect dialogs: what Connect does, and the security notes for the
// marketplace named `channelName`.
Item {
    id: pane
    objectName: "leftConnect"

    property string channelName: ""
    readonly property var notes: [qsTrId("omnichannel_note_password").arg(pane.channelName),
                                  qsTrId("omnichannel_note_standard").arg(pane.channelName)]

    implicitHeight: guide.implicitHeight + Scaled.h(25)

    Column {
        id: guide
        anchors.fill: parent
        anchors.topMargin: Scaled.h(25)
        anchors.rightMargin: Scaled.w(18)
        spacing: 0

        CustomText {
            objectName: "leftConnectHeading"
            width: parent.width
            fontSize: Scaled.sp(20)
            font.weight: Font.DemiBold
            text: qsTrId("connect_store_heading")
        }
        Item { width: 1; height: Scaled.h(16) }
        CustomText {
            objectName: "leftConnectDescription"
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTrId("omnichannel_intro").arg(pane.channelName)
        }
        Item { width: 1; height: Scaled.h(22) }
        CustomText {
            width: parent.width
            font.weight: Font.DemiBold
            text: qsTrId("connect_security_note")
        }
        Item { width: 1; height: Scaled.h(6) }
        Repeater {
            model: pane.notes
            Row {
                id: note
                required property string modelData
                required property int index
                objectName: "leftConnectNote" + index
                width: parent.width
                CustomText { width: parent.width * 0.04; text: "•" }
                CustomText {
                    objectName: "leftConnectNoteText"
                    width: parent.width * 0.96
                    wrapMode: Text.WordWrap
                    text: note.modelData
                }
            }
        }
    }
}
