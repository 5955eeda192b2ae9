import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The buttons under a row of the instruction and chart lists: Delete on every row but the
// first, the add button on the last row only.
Row {
    id: buttons

    property int index: 0
    property bool isLast: false
    property string addTitle: ""
    signal deleteRequested()
    signal addRequested()

    spacing: Scaled.w(8)
    layoutDirection: Qt.RightToLeft

    CustomButton {
        objectName: "rowAdd"
        visible: buttons.isLast
        height: Scaled.h(36)
        title: buttons.addTitle
        prefixIcon: ImagesPath.url("assets/svg/add_attach_mobile.svg")
        onTap: buttons.addRequested()
    }
    CustomButton {
        objectName: "rowDelete"
        visible: buttons.index > 0
        height: Scaled.h(36)
        buttonType: CustomButton.Outline
        borderColor: AppTheme.colors.error
        textColor: AppTheme.colors.error
        title: qsTrId("kit_delete")
        onTap: buttons.deleteRequested()
    }
}
