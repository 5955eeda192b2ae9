import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Chat

// The search box of the conversation list: the typed text becomes the inbox query's search
// 500 ms after the last keystroke.
TextField {
    id: field

    implicitHeight: Scaled.h(36)
    leftPadding: Scaled.w(34)
    verticalAlignment: TextInput.AlignVCenter
    placeholderText: qsTrId("inbox_search")
    placeholderTextColor: AppTheme.colors.hintColor
    color: AppTheme.textTheme.bodyMedium.color
    font.family: AppTheme.fontFamily
    font.pixelSize: Scaled.sp(13)
    background: Rectangle {
        radius: Scaled.r(8)
        color: AppTheme.components.inputFill
        border.width: field.activeFocus ? 1 : (AppTheme.dark ? 0.3 : 1)
        border.color: field.activeFocus ? AppTheme.colors.primary
                                        : (AppTheme.components.inputBorder.a > 0
                                           ? AppTheme.components.inputBorder : AppTheme.palette.plainGrey)
    }
    onTextEdited: search.onSearch(text)

    BuyerSearch { id: search; objectName: "buyerSearch" }

    InboxGlyph {
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(10)
        anchors.verticalCenter: parent.verticalCenter
        kind: InboxGlyph.Search
        size: Scaled.r(16)
        color: AppTheme.colors.hintColor
    }
}
