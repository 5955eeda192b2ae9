import QtQuick
import Pelnari.Core
import Pelnari.Home

// The module list of the feature page, by the flags: the failure with a reload, a skeleton
// while loading, one entry per allowed module (the chosen one marked, a tap chooses), or
// nothing before the first load.
Item {
    id: options
    objectName: "menuOptionFeatures"

    MenuFeatureFailedContent {
        anchors.fill: parent
        visible: FeaturesFlagCubit.state.failed
        message: FeaturesFlagCubit.state.message
        onReload: FeaturesFlagCubit.getFeaturesFlag()
    }
    MenuListFeatureLoading {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Scaled.r(12)
        visible: FeaturesFlagCubit.state.loading
    }
    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: Scaled.h(12)
        visible: FeaturesFlagCubit.state.hasData
        Repeater {
            model: FeaturesFlagCubit.state.tabletMenus
            MenuFeatureItem {
                required property int index
                required property int modelData
                objectName: "menuFeatureItem" + index
                width: parent ? parent.width : 0
                entry: modelData
                chosen: modelData === MenuFeatureCubit.state.entry
                onTapped: MenuFeatureCubit.selectMenu(modelData)
            }
        }
    }
}
