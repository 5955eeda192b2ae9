import QtQuick

// Whether the AI may recommend products.
YesNoQuestion {
    question: qsTrId("assistant_question_product")
    note: qsTrId("assistant_product_note")
    yesText: qsTrId("assistant_answer_product")
    answerKey: "product_recommendation"
}
