import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The action pane of the marketplaces connected without a form: the question and Connect;
// on a phone's sheet the question alone, the sheet asking Yes.
Item {
    id: content

    property string channelName: ""
    property bool loading: false
    property bool narrow: false
    signal connect()

    CustomText {
        objectName: "connectQuestion"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: content.narrow ? parent.bottom : footer.top
        anchors.margins: Scaled.w(16)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.weight: Font.DemiBold
        text: qsTrId("connect_question").arg(content.channelName)
    }
    ConnectFooter {
        id: footer
        visible: !content.narrow
        loading: content.loading
        onTap: content.connect()
    }
}
