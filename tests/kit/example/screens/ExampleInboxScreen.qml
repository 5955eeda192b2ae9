import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.KitExample

// The worked example of a screen (docs/screens.md): the page owns its holder, lists the
// holder's rows, pages in more as the list nears its end, and shows the loading, empty and
// error states from the holder's state. Toast effects go to the toast layer.
Rectangle {
    id: page
    objectName: "exampleInboxScreen"
    color: AppTheme.colors.scaffoldBackgroundColor

    ExampleInboxCubit {
        id: inbox
        objectName: "exampleInboxHolder"
    }
    Component.onCompleted: inbox.load()

    EffectToasts { target: inbox }

    Text {
        id: title
        objectName: "exampleInboxTitle"
        anchors.left: parent.left
        anchors.leftMargin: Scaled.w(16)
        anchors.top: parent.top
        anchors.topMargin: Scaled.h(16)
        text: qsTrId("conversations")
        color: AppTheme.textTheme.titleLarge.color
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(20)
        font.weight: Font.DemiBold
    }

    TextField {
        id: searchField
        objectName: "exampleInboxSearch"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.margins: Scaled.w(16)
        anchors.topMargin: Scaled.h(12)
        height: Scaled.h(40)
        placeholderText: qsTrId("search_conversation")
        placeholderTextColor: AppTheme.colors.hintColor
        color: AppTheme.textTheme.bodyMedium.color
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(14)
        palette.base: AppTheme.colors.surface
        palette.mid: AppTheme.colors.outline
        palette.highlight: AppTheme.colors.primary
        onAccepted: inbox.search(text)
    }

    ListView {
        id: list
        objectName: "exampleInboxList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: searchField.bottom
        anchors.topMargin: Scaled.h(8)
        anchors.bottom: parent.bottom
        clip: true
        model: inbox.rows
        delegate: ExampleInboxRow {
            width: ListView.view.width
        }
        // The footer is a component of its own: it reaches the page's holder by its type.
        footer: Item {
            width: ListView.view.width
            height: ExampleInboxCubit.state.loadingMore || ExampleInboxCubit.state.failedMore || ExampleInboxCubit.state.complete
                    ? Scaled.h(56) : 0

            BusyIndicator {
                objectName: "exampleInboxLoadingMore"
                anchors.centerIn: parent
                height: Scaled.h(32)
                width: height
                running: ExampleInboxCubit.state.loadingMore
                visible: running
                palette.dark: AppTheme.colors.primary
            }
            Row {
                anchors.centerIn: parent
                spacing: Scaled.w(12)
                visible: ExampleInboxCubit.state.failedMore

                Text {
                    objectName: "exampleInboxErrorMore"
                    anchors.verticalCenter: parent.verticalCenter
                    text: ExampleInboxCubit.state.message
                    color: AppTheme.colors.error
                    font.family: AppTheme.fontFamily
                    font.pixelSize: Scaled.sp(13)
                }
                RetryButton {
                    objectName: "exampleInboxRetryMore"
                    onClicked: ExampleInboxCubit.retry()
                }
            }
            Text {
                objectName: "exampleInboxEnd"
                anchors.centerIn: parent
                visible: ExampleInboxCubit.state.complete
                text: qsTrId("conversation_list_end")
                color: AppTheme.textTheme.bodySmall.color
                font.family: AppTheme.fontFamily
                font.pixelSize: Scaled.sp(12)
            }
        }
    }

    BusyIndicator {
        objectName: "exampleInboxLoading"
        anchors.centerIn: list
        height: Scaled.h(48)
        width: height
        running: inbox.state.loading
        visible: running
        palette.dark: AppTheme.colors.primary
    }

    Text {
        objectName: "exampleInboxEmpty"
        anchors.centerIn: list
        visible: inbox.state.empty
        text: qsTrId("conversation_list_empty")
        color: AppTheme.textTheme.bodySmall.color
        font.family: AppTheme.fontFamily
        font.pixelSize: Scaled.sp(14)
    }

    Column {
        anchors.centerIn: list
        width: list.width - 2 * Scaled.w(32)
        spacing: Scaled.h(12)
        visible: inbox.state.failed

        Text {
            objectName: "exampleInboxError"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: inbox.state.message
            color: AppTheme.colors.error
            font.family: AppTheme.fontFamily
            font.pixelSize: Scaled.sp(14)
        }
        RetryButton {
            objectName: "exampleInboxRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: inbox.retry()
        }
    }
}
