import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.KitGallery

// Small components: switches, menu, tooltip, dividers, card, badge, text, blur, scrollbar.
GalleryPage {
    id: page
    property bool toggleValue: true
    property var requests: []
    property int chosenIndex: -1
    property int cancels: 0

    Column {
        spacing: Scaled.h(16)
        width: parent.width

        Flow {
            width: parent.width
            spacing: Scaled.w(24)
            ToggleButton { objectName: "toggleButton"; value: true
                           onChanged: (value) => page.requests = page.requests.concat([value]) }
            ToggleButton { value: false }
            CustomToggle { objectName: "customToggle"; width: 40; height: 20
                           value: page.toggleValue
                           onChanged: (value) => page.requests = page.requests.concat([value]) }
            CustomToggle { objectName: "customToggleAbsent"; width: 40; height: 20 }
            BetaTag {}
            CustomMenu {
                objectName: "customMenu"
                items: [qsTrId("kit_save"), qsTrId("kit_delete")]
                onChosen: (index) => page.chosenIndex = index
                onCanceled: page.cancels++
                CustomText { text: qsTrId("menu_setting_theme"); color: AppTheme.colors.primaryColor }
            }
            CustomToolTip {
                objectName: "customToolTip"
                items: [{ "image": ImagesPath.url("assets/svg/ic_label.svg"), "text": qsTrId("menu_channel") },
                        { "text": qsTrId("menu_quick_reply") }]
                CustomText { text: qsTrId("menu_auto_reply") }
            }
            CustomToolTip {
                objectName: "customToolTipLong"
                items: [{ "text": qsTrId("day_monday") },
                        { "text": qsTrId("day_tuesday") },
                        { "text": qsTrId("day_wednesday") },
                        { "text": qsTrId("day_thursday") },
                        { "text": qsTrId("day_friday") },
                        { "text": qsTrId("day_saturday") },
                        { "text": qsTrId("day_sunday") },
                        { "text": qsTrId("every_day") }]
                CustomText { text: qsTrId("every_day") }
            }
        }

        Column {
            width: Scaled.w(400)
            Item { width: 1; height: Scaled.h(12) }
            CustomDivider { width: parent.width }
            Item { width: 1; height: Scaled.h(12) }
            CustomDivider { width: parent.width; kind: CustomDivider.Soft }
            Item { width: 1; height: Scaled.h(12) }
            CustomDivider { width: parent.width; kind: CustomDivider.Thick }
        }

        Flow {
            width: parent.width
            spacing: Scaled.w(32)
            CardBackground {
                width: Scaled.w(240); height: Scaled.h(100)
                CustomText { x: Scaled.w(16); y: Scaled.h(16); width: parent.width - 2 * x
                             text: qsTrId("message_failed_no_internet") }
            }
            BlurFilter {
                objectName: "blurFilter"
                width: Scaled.r(100); height: Scaled.r(100)
                isBlur: true
                CustomImage { width: Scaled.r(100); height: Scaled.r(100)
                              source: "assets/svg/img_channel.svg" }
            }
            CustomImage { width: Scaled.r(100); height: Scaled.r(100)
                          source: "assets/svg/img_channel.svg" }
            ListView {
                width: Scaled.w(200); height: Scaled.h(100)
                clip: true
                model: 20
                ScrollBar.vertical: CustomScrollbar { policy: ScrollBar.AlwaysOn }
                delegate: CustomText { required property int index; text: qsTrId("conversations") + " " + index }
            }
        }
    }
}
