import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The foot of a connect pane, across its bottom: a line and, at the right, Connect, which
// spins while the request runs and cannot be pressed again meanwhile.
Item {
    id: footer

    property bool loading: false
    signal tap()

    anchors.bottom: parent.bottom
    width: parent.width
    implicitHeight: 1 + Scaled.h(17) + Scaled.h(36) + Scaled.h(10)

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: AppTheme.colors.primaryColorLight
    }
    CustomButton {
        objectName: "connectDialogConfirm"
        anchors.right: parent.right
        anchors.rightMargin: Scaled.w(10)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Scaled.h(10)
        // Wide enough for "Sambungkan" in the app's font.
        width: Scaled.w(120)
        height: Scaled.h(36)
        title: qsTrId("omnichannel_connect")
        isLoading: footer.loading
        isEnabled: !footer.loading
        onTap: footer.tap()
    }
}
