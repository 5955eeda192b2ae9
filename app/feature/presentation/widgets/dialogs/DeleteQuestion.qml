import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The delete question: a bottom panel in the phone layout ("Delete"), a card otherwise
// ("Yes", under a divider). Cancel and delete are reported, the owner closes.
Rectangle {
    id: question

    property string message: ""
    property bool mobile: LayoutScale.isMobile
    property bool sheet: false

    signal deleteConfirmed()
    signal cancel()

    radius: Scaled.r(16)
    color: mobile ? (sheet ? AppTheme.components.bottomSheetBackground
                           : AppTheme.colors.scaffoldBackgroundColor)
                  : AppTheme.components.dialogBackground
    implicitWidth: mobile ? Scaled.w(360) : Scaled.w(384)
    implicitHeight: column.implicitHeight + Scaled.h(24) + (mobile ? Scaled.h(12) : Scaled.h(24))

    Column {
        id: column
        y: Scaled.h(24)
        width: parent.width

        DeleteMarkQuestion {
            width: parent.width
            message: question.message
            messageName: "deleteMessage"
            markSize: question.sheet ? Scaled.r(30) : Scaled.r(50)
            gap: question.sheet ? Scaled.h(20) : Scaled.h(24)
            fontSize: question.sheet ? Scaled.sp(14) : Scaled.sp(16)
            fontWeight: Font.Bold
        }
        Item { width: 1; height: question.sheet ? Scaled.h(30) : Scaled.h(20) }
        CustomDivider {
            width: parent.width
            visible: !question.mobile
        }
        Item { width: 1; height: Scaled.h(16); visible: !question.mobile }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Scaled.w(12)

            CustomButton {
                objectName: "deleteCancel"
                width: Scaled.w(123)
                height: Scaled.h(36)
                title: qsTrId("kit_cancel")
                buttonType: question.mobile && !question.sheet ? CustomButton.Basic
                                                               : CustomButton.Outline
                enabledColor: AppTheme.colors.scaffoldBackgroundColor
                borderColor: question.mobile && !question.sheet ? AppTheme.palette.cancelBorder : AppTheme.colors.primary
                textColor: question.mobile && !question.sheet ? AppTheme.textTheme.bodyMedium.color
                                                              : AppTheme.colors.primary
                onTap: question.cancel()
            }
            CustomButton {
                objectName: "deleteConfirm"
                width: Scaled.w(103)
                height: Scaled.h(36)
                title: question.mobile ? qsTrId("kit_delete") : qsTrId("kit_yes")
                onTap: question.deleteConfirmed()
            }
        }
    }
}
