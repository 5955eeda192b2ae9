import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// A form's error line: what the form as a whole cannot do, in the error colour; no room at all
// while there is nothing to say.
CustomText {
    objectName: "formError"
    visible: text !== ""
    height: visible ? implicitHeight : 0
    wrapMode: Text.Wrap
    fontSize: Scaled.sp(12)
    color: AppTheme.colors.error
}
