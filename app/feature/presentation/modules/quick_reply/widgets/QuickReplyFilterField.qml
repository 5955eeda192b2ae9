import QtQuick
import Pelnari.Core
import Pelnari.Widgets

// The wide filter bar: a search text and a category that take effect only through Apply;
// Reset clears both and the applied filter. The pending search follows the field.
Row {
    id: bar
    objectName: "quickReplyFilter"

    property var listState
    readonly property string appliedCategory: bar.listState.categoryKey
    // The bar's own choice; follows the applied category whenever that changes.
    property string pendingCategory: ""
    onAppliedCategoryChanged: pendingCategory = appliedCategory

    signal applied(string search, int categoryId)
    signal resetRequested()

    spacing: Scaled.w(12)
    height: Scaled.h(64)

    CustomText {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("quick_reply_filter")
        font.weight: Font.Bold
    }
    CustomInputTextFieldWidget {
        id: search
        objectName: "quickReplyFilterSearch"
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(260)
        hintText: qsTrId("quick_reply_search")
        validate: false
    }
    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(220)
        height: Scaled.h(40)
        CustomShimmer {
            objectName: "quickReplyFilterCategoryLoading"
            anchors.fill: parent
            visible: bar.listState.categoriesLoading
        }
        CustomDropdownWidget {
            objectName: "quickReplyFilterCategory"
            anchors.fill: parent
            visible: !bar.listState.categoriesLoading
            fieldHeight: Scaled.h(40)
            items: bar.listState.categoryChoices
            value: bar.pendingCategory
            hint: qsTrId("quick_reply_select_item")
            onPicked: key => bar.pendingCategory = key
        }
    }
    CustomButton {
        objectName: "quickReplyFilterApply"
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(120)
        height: Scaled.h(40)
        title: qsTrId("quick_reply_apply")
        suffixIcon: bar.listState.isFiltered ? ImagesPath.url("assets/svg/ic_check_chats.svg") : ""
        onTap: {
            bar.applied(search.text, bar.pendingCategory === "" ? -1 : Number(bar.pendingCategory))
            bar.forceActiveFocus()
        }
    }
    CustomButton {
        objectName: "quickReplyFilterReset"
        anchors.verticalCenter: parent.verticalCenter
        width: Scaled.w(100)
        height: Scaled.h(40)
        buttonType: CustomButton.Outline
        title: qsTrId("quick_reply_reset")
        onTap: {
            search.text = ""
            bar.pendingCategory = ""
            bar.resetRequested()
            bar.forceActiveFocus()
        }
    }
}
