pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.AutoReply

// The quick-reply picker of the responder forms: the seller's quick replies, the first 50 of a
// category and a search text, both sent only on "Apply". A tapped row hands its text to the
// form and closes the picker. A dialog on wide windows, a bottom sheet on phones. Failed loads
// are the form's toasts: it owns the holder.
Popup {
    id: picker
    objectName: "shortcutAutoReplyDialog"

    property AddAutoReplyCubit writer: null
    property string categoryKey: ""
    readonly property bool mobile: LayoutScale.isMobile
    readonly property var holderState: writer ? writer.state : null

    signal selected(string content)

    // Starts afresh with both loads under way, then shows.
    function openFor(holder: AddAutoReplyCubit) {
        picker.writer = holder
        picker.categoryKey = ""
        search.text = ""
        holder.getCategoryData()
        holder.getShortcutData(-1, "")
        picker.open()
    }
    function apply() {
        picker.writer.getShortcutData(picker.categoryKey === "" ? -1 : Number(picker.categoryKey),
                                      search.text)
    }

    parent: T.Overlay.overlay
    modal: true
    T.Overlay.modal: ModalSurround { color: AppTheme.palette.scrim }
    dim: !mobile
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: mobile ? parent.width - 2 * Scaled.w(12) : parent.width / 2
    height: mobile ? parent.height * 0.6 : parent.height / 2
    x: (parent.width - width) / 2
    y: mobile ? parent.height - height - Scaled.h(12) : (parent.height - height) / 2
    padding: Scaled.r(16)
    background: Rectangle {
        radius: Scaled.r(16)
        color: AppTheme.components.dialogBackground
        border.width: picker.mobile ? 1 : 0
        border.color: AppTheme.colors.primaryColorLight
        // Presses inside the picker stop here, never reaching the form below.
        MouseArea { anchors.fill: parent }
    }

    Item {
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: picker.contentItem.forceActiveFocus() }

        Grid {
            id: controls
            width: parent.width
            columns: picker.mobile ? 1 : 4
            rowSpacing: Scaled.h(20)
            columnSpacing: Scaled.w(10)
            CustomDropdownWidget {
                id: category
                objectName: "shortcutCategory"
                width: picker.mobile ? controls.width : controls.width * 0.25
                fieldHeight: Scaled.h(picker.mobile ? 36 : 38)
                items: picker.holderState ? picker.holderState.categoryChoices : []
                value: picker.categoryKey
                hint: qsTrId("auto_reply_select_category")
                onPicked: key => picker.categoryKey = key
            }
            CustomInputTextFieldWidget {
                id: search
                objectName: "shortcutSearch"
                width: picker.mobile ? controls.width : controls.width * 0.45
                fieldHeight: Scaled.h(picker.mobile ? 36 : 38)
                hintText: qsTrId("auto_reply_search_shortcut")
                validate: false
            }
            CustomButton {
                objectName: "shortcutApply"
                width: picker.mobile ? controls.width : controls.width * 0.3 - Scaled.r(30) - 3 * controls.columnSpacing
                height: Scaled.h(picker.mobile ? 34 : 38)
                title: qsTrId("auto_reply_apply")
                onTap: {
                    picker.contentItem.forceActiveFocus()
                    picker.apply()
                }
            }
            SquareIconButton {
                objectName: "shortcutClose"
                visible: !picker.mobile
                width: Scaled.r(30)
                height: Scaled.r(38)
                color: "transparent"
                iconSize: Scaled.r(18)
                icon: ImagesPath.url("assets/svg/ic_close.svg")
                tint: AppTheme.colors.iconColor
                onTap: picker.close()
            }
        }
        Rectangle {
            id: divider
            anchors.top: controls.bottom
            anchors.topMargin: Scaled.h(10)
            width: parent.width
            height: 1
            color: AppTheme.colors.primaryColorLight
        }
        Item {
            anchors.top: divider.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            AppLoading {
                anchors.centerIn: parent
                visible: picker.holderState !== null && picker.holderState.kind === 4
                ringWidth: Scaled.r(32)
                ringHeight: Scaled.r(32)
            }
            CustomText {
                objectName: "shortcutNotFound"
                anchors.centerIn: parent
                visible: picker.holderState !== null && picker.holderState.kind !== 4 && picker.holderState.shortcutCount === 0
                text: qsTrId("auto_reply_not_found")
                color: ColorConstants.colorPrimaryGreyText
            }
            ListView {
                id: rows
                objectName: "shortcutRows"
                anchors.fill: parent
                visible: picker.holderState !== null && picker.holderState.kind !== 4 && picker.holderState.shortcutCount > 0
                clip: true
                model: picker.writer ? picker.writer.shortcuts : null
                ScrollBar.vertical: ScrollBar { policy: picker.mobile ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
                delegate: Item {
                    id: row
                    required property int index
                    required property string shortcutCode
                    required property string categoryName
                    required property string templateName
                    required property string content
                    objectName: "shortcutRow" + index
                    width: rows.width
                    height: Math.max(leftBlock.implicitHeight, rightBlock.implicitHeight) + Scaled.h(16)
                    TextPair {
                        id: leftBlock
                        y: Scaled.h(8)
                        width: LayoutScale.windowWidth * (picker.mobile ? 0.26 : 0.10)
                        wraps: !picker.mobile
                        upper: row.shortcutCode
                        lower: row.categoryName
                    }
                    TextPair {
                        id: rightBlock
                        y: Scaled.h(8)
                        anchors.left: leftBlock.right
                        anchors.leftMargin: Scaled.w(12)
                        anchors.right: parent.right
                        upper: row.templateName
                        lower: row.content
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        visible: !picker.mobile
                        color: AppTheme.colors.primaryColorLight
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            picker.selected(row.content)
                            picker.close()
                        }
                    }
                }
            }
        }
    }

    // Two lines of a row: the upper in the text colour, the lower lighter and grey; each on
    // one line unless `wraps`.
    component TextPair: Column {
        id: pair
        property string upper: ""
        property string lower: ""
        property bool wraps: false
        readonly property real fontSize: Scaled.sp(LayoutScale.isMobile ? 12 : 14)
        Repeater {
            model: [pair.upper, pair.lower]
            CustomText {
                required property string modelData
                required property int index
                width: pair.width
                maxLines: pair.wraps ? 0 : 1
                wrapMode: pair.wraps ? Text.Wrap : Text.NoWrap
                text: modelData
                fontSize: pair.fontSize
                font.weight: index === 0 ? Font.Normal : Font.Light
                color: index === 0 ? AppTheme.textTheme.bodyMedium.color : ColorConstants.colorPrimaryGreyText
            }
        }
    }
}
