import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.KitGallery

// Buttons: both looks, disabled, loading, icons, a long title, the loading stand-in and the
// small buttons.
GalleryPage {
    id: page
    property int taps: 0
    property bool filterSelected: true
    readonly property real wide: Scaled.w(180)

    Column {
        spacing: Scaled.h(16)
        width: parent.width

        Flow {
            width: parent.width
            spacing: Scaled.w(16)
            CustomButton { objectName: "buttonBasic"; width: page.wide; title: qsTrId("kit_save")
                           onTap: page.taps++ }
            CustomButton { objectName: "buttonOutline"; width: page.wide; title: qsTrId("kit_cancel")
                           buttonType: CustomButton.Outline }
            CustomButton { objectName: "buttonDisabled"; width: page.wide; title: qsTrId("kit_save")
                           isEnabled: false; onTap: page.taps++ }
            CustomButton { objectName: "buttonLoading"; width: page.wide; title: qsTrId("kit_save")
                           isLoading: true; onTap: page.taps++ }
            CustomButton { width: page.wide; height: Scaled.h(36); title: qsTrId("kit_save")
                           buttonType: CustomButton.Outline; isLoading: true }
        }
        Flow {
            width: parent.width
            spacing: Scaled.w(16)
            CustomButton { width: page.wide; title: qsTrId("add")
                           prefixIcon: ImagesPath.url("assets/svg/ic_camera.svg") }
            CustomButton { width: page.wide; title: qsTrId("menu_channel")
                           buttonType: CustomButton.Outline
                           suffixIcon: ImagesPath.url("assets/svg/ic_sync.svg") }
            CustomButton { objectName: "buttonLong"; width: Scaled.w(120)
                           title: qsTrId("message_failed_server_error") }
            CustomButton { width: Scaled.h(40); icon: ImagesPath.url("assets/svg/ic_copy.svg") }
            CustomLoadingButton { width: page.wide; height: Scaled.h(40) }
        }
        Flow {
            width: parent.width
            spacing: Scaled.w(16)
            DeleteButton { objectName: "deleteButton"; onTap: page.taps++ }
            EditButton { objectName: "editButton" }
            RefreshIconButton { objectName: "refreshButton" }
            ReloadTextButton { objectName: "reloadButton" }
            QuickFilterButton { objectName: "quickFilterSelected"; label: qsTrId("quick_filter_all")
                                isSelected: page.filterSelected
                                onTap: page.filterSelected = !page.filterSelected }
            QuickFilterButton { label: qsTrId("quick_filter_unread") }
            QuickFilterButton { label: qsTrId("quick_filter_unreply") }
        }
    }
}
