import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// One toast box: the icon, a gap and the wrapping text, in the colours of its kind.
Rectangle {
    id: box

    required property int kind
    required property string message
    required property bool mobile

    readonly property color textColor: kind === CustomToast.Success ? AppTheme.palette.toastSuccessText
                                     : kind === CustomToast.Error ? AppTheme.palette.errorOnLight : AppTheme.palette.onFill
    readonly property real sidePadding: Scaled.w(mobile ? 16 : 24)
    readonly property real verticalPadding: Scaled.h(14)

    implicitHeight: Math.max(icon.height, label.implicitHeight) + 2 * verticalPadding
    radius: Scaled.r(8)
    color: kind === CustomToast.Success ? AppTheme.palette.toastSuccessFill
         : kind === CustomToast.Error ? AppTheme.palette.errorSoft : AppTheme.palette.toastInfoFill

    ToastIcon {
        id: icon
        objectName: "toastIcon"
        x: box.sidePadding
        anchors.verticalCenter: parent.verticalCenter
        check: box.kind === CustomToast.Success
        color: box.textColor
        size: box.kind === CustomToast.Error ? Scaled.r(23) : Scaled.w(18)
    }

    Text {
        id: label
        objectName: "toastText"
        textFormat: Text.PlainText
        anchors.left: icon.right
        anchors.leftMargin: Scaled.w(8)
        anchors.right: parent.right
        anchors.rightMargin: box.sidePadding
        anchors.verticalCenter: parent.verticalCenter
        text: box.message
        wrapMode: Text.Wrap
        color: box.textColor
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(14)
        font.weight: box.kind === CustomToast.Info ? Font.Normal : Font.Bold
    }
}
