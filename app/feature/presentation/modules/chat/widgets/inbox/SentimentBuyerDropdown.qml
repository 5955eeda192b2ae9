import QtQuick
import Pelnari.Widgets

// The sentiment field of the filter panel: all, positive or negative. `selected` is null
// while none is chosen.
CustomDropdownWidget {
    id: field

    property var selected: null
    signal sentimentChosen(string sentiment)

    // Keys carry a prefix: the empty value "all" must differ from nothing chosen.
    label: qsTrId("sentiment")
    hint: qsTrId("filter_sentiment_hint")
    items: [
        { key: "s:", label: qsTrId("quick_filter_all") },
        { key: "s:positive", label: qsTrId("inbox_sentiment_positive") },
        { key: "s:negative", label: qsTrId("negative") }
    ]
    value: selected === null || selected === undefined ? "" : "s:" + selected
    onPicked: (key) => field.sentimentChosen(key.substring(2))
}
