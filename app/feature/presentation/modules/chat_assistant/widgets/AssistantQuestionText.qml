import QtQuick
import Pelnari.Core

// A required question: a red "* " before the question, up to five lines.
Text {
    property string question: ""
    property string note: ""
    textFormat: Text.StyledText
    text: "<font color=\"" + AppTheme.palette.questionMark + "\">* </font>" + escaped(question)
          + (note !== "" ? "<br><font color=\"" + AppTheme.colors.hintColor + "\">"
                           + (LayoutScale.isMobile ? "" : "&nbsp;&nbsp;&nbsp;") + escaped(note)
                           + "</font>" : "")
    wrapMode: Text.Wrap
    maximumLineCount: 5
    elide: Text.ElideRight
    color: AppTheme.textTheme.bodyMedium.color
    font.family: AppTheme.fontFamily
    font.pixelSize: LayoutScale.isMobile ? Scaled.sp(12) : Scaled.sp(14)

    function escaped(plain: string): string {
        return plain.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
