import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The action pane of the marketplaces connected without a form: the question and Connect.
Item {
    id: content

    property string channelName: ""
    property bool loading: false
    signal connect()

    CustomText {
        objectName: "connectQuestion"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: footer.top
        anchors.margins: Scaled.w(16)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.weight: Font.DemiBold
        text: qsTrId("connect_question").arg(content.channelName)
    }
    ConnectFooter {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        loading: content.loading
        onTap: content.connect()
    }
}
