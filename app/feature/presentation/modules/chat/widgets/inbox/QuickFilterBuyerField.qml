pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The quick filters above the conversation list, one chip per filter in a row that scrolls
// sideways. The negative-sentiment chip carries the count, asked for when the row is made
// and every minute while it is shown.
ListView {
    id: field

    readonly property var labels: [
        qsTrId("quick_filter_all"),
        qsTrId("negative") + " " + qsTrId("sentiment"),
        qsTrId("quick_filter_unread"),
        qsTrId("quick_filter_unreply"),
        qsTrId("quick_filter_need_admin")
    ]
    readonly property int negativeCount: {
        const count = SentimentCountCubit.state.count
        return count === undefined || count === null ? 0 : count
    }

    implicitHeight: Scaled.h(28)
    orientation: ListView.Horizontal
    spacing: Scaled.w(4)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: labels.length

    Component.onCompleted: SentimentCountCubit.startWatching()
    Component.onDestruction: SentimentCountCubit.stopWatching()

    QuickFilters { id: filters; objectName: "quickFilters" }

    delegate: QuickFilterButton {
        required property int index
        objectName: "quickFilter" + index
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        label: index === 1 ? field.labels[index] + filters.countSuffix(field.negativeCount)
                           : field.labels[index]
        icon: index === 1 ? ImagesPath.url("assets/svg/ic_sentiment_negative.svg") : ""
        isSelected: (filters.activeChips & (1 << index)) !== 0
        onTap: filters.onFilter(index)
    }
}
