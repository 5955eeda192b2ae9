import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The red mark beside an own message that did not arrive. On desktop it opens the menu of
// Resend, Edit (when the message may be edited) and Delete; on phones it is the mark alone.
Item {
    id: actions
    objectName: "messageActionsButton"

    property bool canEdit: true

    signal resendRequested()
    signal editRequested()
    signal removeRequested()

    readonly property var entries: canEdit
        ? [qsTrId("thread_resend"), qsTrId("thread_edit"), qsTrId("thread_delete")]
        : [qsTrId("thread_resend"), qsTrId("thread_delete")]

    implicitWidth: Scaled.r(22)
    implicitHeight: Scaled.r(22)

    AssetIcon {
        anchors.centerIn: parent
        size: Scaled.r(18)
        asset: "assets/svg/fe_warning.svg"
        tint: AppTheme.colors.error
    }
    CustomMenu {
        objectName: "messageActionsMenu"
        anchors.fill: parent
        enabled: !LayoutScale.isMobile
        items: actions.entries
        onChosen: (index) => {
            if (index === 0)
                actions.resendRequested()
            else if (index === 1 && actions.canEdit)
                actions.editRequested()
            else
                actions.removeRequested()
        }
    }
}
