import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The guide pane of the connect dialogs: what Connect does, the security notes for the
// marketplace named `channelName` and, at the foot, the link to its integration guide (left
// out while no page is configured).
Item {
    id: pane
    objectName: "leftConnect"

    property string channelName: ""
    property string guideLabel: ""
    property string guideUrl: ""
    readonly property var notes: [qsTrId("omnichannel_note_password").arg(pane.channelName),
                                  qsTrId("omnichannel_note_standard").arg(pane.channelName)]

    implicitHeight: content.y + content.height + Scaled.h(16) + guide.height + Scaled.h(20)

    Column {
        id: content
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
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
    // At the foot of the pane, below the notes however long they run.
    GuideLink {
        id: guide
        objectName: "connectGuideLink"
        width: parent.width - Scaled.w(18)
        y: Math.max(content.y + content.height + Scaled.h(16),
                    parent.height - height - Scaled.h(20))
        text: pane.guideLabel
        url: pane.guideUrl
    }
}
