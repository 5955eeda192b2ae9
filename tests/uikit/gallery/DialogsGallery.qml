import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.KitGallery

// Dialogs: the header, the delete sheet panel, and the open question of Confirmation on top
// (the test asks it).
GalleryPage {
    id: page
    property int submits: 0
    property bool showingAtSubmit: true

    // A caller as screens are: asks, and counts what its callback saw.
    function askSave(): bool {
        return Confirmation.show(qsTrId("conversation_list_end"), function() {
            page.showingAtSubmit = Confirmation.showing
            page.submits++
        })
    }
    function askDelete(): bool {
        return Confirmation.showDelete(qsTrId("message_failed_unknown"), function() { page.submits++ })
    }

    Flow {
        width: parent.width
        spacing: Scaled.w(24)
        Rectangle {
            width: Math.min(Scaled.w(360), page.width - Scaled.w(48)); height: header.height + Scaled.h(120)
            color: AppTheme.components.dialogBackground
            radius: Scaled.r(8)
            DialogHeader { id: header; objectName: "dialogHeader"; width: parent.width
                           title: qsTrId("menu_setting_theme") }
        }
        Rectangle {
            width: Math.min(Scaled.w(360), page.width - Scaled.w(48)); height: sheet.implicitHeight
            color: "#4D000000"
            DeleteBottomSheet { id: sheet; objectName: "deleteSheet"; anchors.fill: parent
                                message: qsTrId("message_failed_unknown") }
        }
    }
}
