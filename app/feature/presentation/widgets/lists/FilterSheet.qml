import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets

// The phone filter of a list: a bottom sheet with a title and a close cross, the search text,
// the list's own fields (its children), then Apply and Reset, each of which closes it first.
Popup {
    id: sheet

    property alias title: header.title
    property alias headerName: header.objectName
    property alias searchName: search.objectName
    property alias searchHint: search.hintText
    property alias searchText: search.text
    property alias applyName: apply.objectName
    property alias applyTitle: apply.title
    property alias resetName: reset.objectName
    property alias resetTitle: reset.title
    default property alias fields: fields.data

    signal applyTapped()
    signal resetTapped()

    parent: T.Overlay.overlay
    modal: true
    padding: 0
    width: LayoutScale.windowWidth
    height: Math.min(column.implicitHeight, LayoutScale.windowHeight - Scaled.h(40))
    y: LayoutScale.windowHeight - height
    background: Rectangle {
        radius: Scaled.r(16)
        color: AppTheme.components.bottomSheetBackground
    }
    T.Overlay.modal: ModalSurround {}

    Column {
        id: column
        width: parent.width
        padding: Scaled.w(16)
        spacing: Scaled.h(14)

        DialogHeader {
            id: header
            width: parent.width - 2 * Scaled.w(16)
            onCloseClicked: sheet.close()
        }
        CustomInputTextFieldWidget {
            id: search
            width: parent.width - 2 * Scaled.w(16)
            validate: false
        }
        Column {
            id: fields
            width: parent.width - 2 * Scaled.w(16)
            spacing: column.spacing
        }
        CustomButton {
            id: apply
            width: parent.width - 2 * Scaled.w(16)
            onTap: { sheet.close(); sheet.applyTapped() }
        }
        CustomButton {
            id: reset
            width: parent.width - 2 * Scaled.w(16)
            buttonType: CustomButton.Outline
            onTap: { sheet.close(); sheet.resetTapped() }
        }
    }
}
