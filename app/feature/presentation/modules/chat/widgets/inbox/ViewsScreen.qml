pragma ComponentBehavior: Bound
import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Chat

// The saved views in the left column: the three fixed views with their counts, the user's
// own views (not for agents), Add New and Reset. Choosing a view, or Reset, reloads the list
// with only the view changed and returns to it; the close icon returns without a reload.
LeftPanelFrame {
    id: screen

    readonly property int mainKind: ViewsMainCubit.state.kind
    readonly property int userKind: ViewsUserCubit.state.kind
    readonly property var counters: ViewsMainCubit.state.counters
    // Whether the user has views of their own (not agents).
    readonly property bool canManage: panel.canManage

    title: qsTrId("views_title")
    closeName: "viewsClose"
    spacing: Scaled.h(8)
    interactive: panel.canManage
    onCloseClicked: panel.close()

    ViewsPanel { id: panel; objectName: "viewsPanel" }
    EffectToasts { target: panel }

    Column {
        objectName: "viewMainList"
        width: parent.width
        visible: screen.mainKind === 2

        Repeater {
            model: [
                { id: 0, title: qsTrId("views_all_chat"), key: "totalChat" },
                { id: -1, title: qsTrId("views_assigned_to_me"), key: "assignToMe" },
                { id: -2, title: qsTrId("views_unassigned"), key: "unassigned" }
            ]
            ViewMainItem {
                required property var modelData
                objectName: "viewMainItem" + modelData.id
                width: parent.width
                title: modelData.title
                count: String(screen.counters?.[modelData.key] ?? 0)
                selected: panel.selectedViewId === modelData.id
                onTapped: panel.choose(modelData.id)
            }
        }
        Item { width: 1; height: Scaled.h(8) }
    }
    CustomText {
        objectName: "viewMainError"
        width: parent.width
        visible: screen.mainKind === 3
        horizontalAlignment: Text.AlignHCenter
        text: ViewsMainCubit.state.message
        maxLines: 3
        wrapMode: Text.Wrap
    }
    Repeater {
        model: screen.mainKind === 2 || screen.mainKind === 3 ? 0 : 3
        CustomShimmer {
            width: screen.fieldWidth
            height: Scaled.h(36)
            radius: Scaled.r(8)
        }
    }

    Column {
        objectName: "viewUserList"
        width: parent.width
        visible: panel.canManage
        spacing: Scaled.h(4)

        CustomText {
            text: qsTrId("views_mine")
            font.weight: Font.DemiBold
        }
        CustomDivider { width: parent.width }
        Repeater {
            model: screen.userKind === 2 ? panel.views : []
            ViewItem {
                width: parent.width
                selected: panel.selectedViewId !== null
                          && panel.selectedViewId === (view.viewId ?? undefined)
                onTapped: panel.choose(view.viewId ?? null)
                onEditRequested: panel.edit(view.viewId ?? null)
                onDeleteRequested: Confirmation.showDelete(
                                       qsTrId("kit_delete") + " " + (view.viewName ?? ""),
                                       () => panel.remove(view.viewId ?? null))
            }
        }
        CustomText {
            objectName: "viewUserError"
            width: parent.width
            visible: screen.userKind === 3
            horizontalAlignment: Text.AlignHCenter
            text: ViewsUserCubit.state.message
            maxLines: 3
            wrapMode: Text.Wrap
        }
        CustomShimmer {
            width: parent.width
            height: Scaled.h(36)
            radius: Scaled.r(8)
            visible: screen.userKind !== 2 && screen.userKind !== 3
        }
    }

    buttons: [
        CustomButton {
            objectName: "viewsAddNew"
            width: parent.width
            height: Scaled.h(38)
            visible: panel.canManage
            title: qsTrId("views_add_new")
            prefixIcon: ImagesPath.url("assets/svg/add_attach_mobile.svg")
            onTap: panel.edit(null)
        },
        CustomButton {
            objectName: "viewsReset"
            width: parent.width
            height: Scaled.h(38)
            title: qsTrId("filter_reset")
            buttonType: CustomButton.Outline
            onTap: panel.choose(null)
        }
    ]
}
