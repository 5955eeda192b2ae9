import QtQuick
import Pelnari.Chat

// The question before conversations are marked read: all of them when none is picked, else
// the picked ones. "Yes" shows its ring while the request runs.
ChatQuestionContent {
    property bool bulk: true

    namePrefix: "readChat"
    title: bulk ? qsTrId("inbox_read_all") : qsTrId("inbox_read_selected")
    question: bulk ? qsTrId("inbox_read_all_question") : qsTrId("inbox_read_selected_question")
}
