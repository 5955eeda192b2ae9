import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Home

// The allowed modules in a column on the left (a fifth of the window) and the chosen module's
// page on the right. Every arrival of the flags chooses the first listed module.
Item {
    id: screen
    objectName: "menuFeatureScreen"

    // Followed through bindings: the page is made before it joins the frame that holds the
    // flags, so an attached signal handler would find no holder yet.
    readonly property featuresFlagState flags: FeaturesFlagCubit.state
    readonly property menuFeatureState choice: MenuFeatureCubit.state
    readonly property int chosen: choice.entry

    function chooseFirst() {
        if (screen.flags.hasData && screen.flags.tabletMenus.length > 0) MenuFeatureCubit.selectMenu(screen.flags.tabletMenus[0])
    }
    Component.onCompleted: chooseFirst()
    onFlagsChanged: chooseFirst()
    EffectToasts { target: MenuFeatureCubit }

    MenuOptionFeatures {
        id: options
        width: LayoutScale.windowWidth / 5
        height: parent.height
    }

    Rectangle {
        objectName: "menuFeaturePane"
        anchors.left: options.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Scaled.r(12)
        radius: Scaled.r(14)
        color: AppTheme.colors.cardColor

        MenuFeatureLoading {
            objectName: "menuFeatureLoading"
            anchors.fill: parent
            visible: !screen.flags.hasData
        }
        CustomText {
            objectName: "menuFeatureUnavailable"
            anchors.centerIn: parent
            visible: screen.flags.hasData && screen.flags.tabletMenus.length === 0
            text: qsTrId("home_feature_unavailable")
            fontSize: Scaled.sp(18)
        }
        ModulePage {
            objectName: "menuFeatureModule"
            anchors.fill: parent
            visible: screen.flags.hasData && screen.flags.tabletMenus.length > 0
            current: visible
            entry: screen.chosen
        }
    }
}
