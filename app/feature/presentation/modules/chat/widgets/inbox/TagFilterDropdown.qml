pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The tag field of the filter panel: every tag of the account, the given ids chosen. A
// placeholder while the tags load; a failure says so and offers to load again.
Item {
    id: field

    property var selectedTagIds: []
    signal tagsChosen(var tagIds)

    readonly property tagsBuyerState tags: TagsBuyerCubit.state

    implicitHeight: tags.hasData ? picker.implicitHeight
                                 : tags.failed ? failure.implicitHeight : Scaled.h(40)

    Component.onCompleted: TagsBuyerCubit.load(field.selectedTagIds)

    CustomShimmer {
        objectName: "tagFilterLoading"
        width: parent.width
        height: Scaled.h(40)
        visible: !field.tags.hasData && !field.tags.failed
    }

    Row {
        id: failure
        objectName: "tagFilterFailed"
        visible: field.tags.failed
        spacing: Scaled.w(8)
        CustomText {
            anchors.verticalCenter: parent.verticalCenter
            width: field.width - reload.width - parent.spacing
            text: field.tags.message !== "" ? field.tags.message : qsTrId("filter_tags_failed")
            color: AppTheme.colors.hintColor
            fontSize: Scaled.sp(12)
            wrapMode: Text.Wrap
        }
        ReloadTextButton {
            id: reload
            objectName: "tagFilterReload"
            anchors.verticalCenter: parent.verticalCenter
            onReload: TagsBuyerCubit.load(field.selectedTagIds)
        }
    }

    // Made with the list, so that it starts from the chosen tags the load marked.
    Repeater {
        id: picker
        readonly property real implicitHeight: count > 0 ? itemAt(0).implicitHeight : 0
        model: field.tags.hasData ? 1 : 0
        delegate: CustomMultipleDropdown {
            objectName: "tagFilterDropdown"
            width: field.width
            label: qsTrId("filter_tag_label")
            hint: qsTrId("filter_tag_hint")
            items: field.tags.options
            selectedItems: field.tags.chosen
            onSelectionEdited: (entries) => field.tagsChosen(entries.map(entry => String(entry.value)))
        }
    }
}
