import QtQuick
import Pelnari.Core

// A required question: a red "* " before the question, up to five lines.
AssistantText {
    property string question: ""
    property string note: ""
    textFormat: Text.StyledText
    text: "<font color=\"" + AppTheme.palette.questionMark + "\">* </font>" + escaped(question)
          + (note !== "" ? "<br><font color=\"" + AppTheme.colors.hintColor + "\">"
                           + (LayoutScale.isMobile ? "" : "&nbsp;&nbsp;&nbsp;") + escaped(note)
                           + "</font>" : "")

    function escaped(plain: string): string {
        return plain.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
