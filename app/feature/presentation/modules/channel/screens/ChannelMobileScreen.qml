import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The phone channel page on the page's ChannelCubit: the channels of one type in two tabs, a
// card each that opens its stores or adds one. During onboarding its bar steps back and, once
// the first channels have come or something failed, forward.
Item {
    id: screen
    objectName: "channelMobileScreen"

    property bool onboarding: false
    // Holds the wizard's next step until the first channels are in.
    property bool waiting: true

    signal onboardingBack()
    signal onboardingNext()

    readonly property channelState channels: ChannelCubit.state

    Connections {
        target: ChannelCubit
        function onStateChanged() {
            const now = ChannelCubit.state
            if (now.storesLoading)
                screen.waiting = true
            else if (now.groupsLoaded || now.connectSucceeded || now.failed)
                screen.waiting = false
        }
    }

    ChannelMobileAppBar {
        id: bar
        width: parent.width
        title: qsTrId("menu_channel")
        leading: screen.onboarding ? 1 : 0
        onBack: screen.onboardingBack()
        trailing: KitGlyph {
            objectName: "channelOnboardingNext"
            anchors.verticalCenter: parent.verticalCenter
            visible: screen.onboarding
            kind: KitGlyph.ChevronRight
            size: Scaled.r(24)
            color: AppTheme.colors.iconColor
            MouseArea {
                anchors.fill: parent
                anchors.margins: -Scaled.r(10)
                onClicked: if (!screen.waiting) screen.onboardingNext()
            }
        }
    }

    Row {
        id: tabs
        anchors.top: bar.bottom
        width: parent.width
        height: Scaled.h(48)
        // The holder's tab index is the type's place here.
        Repeater {
            model: ["Marketplace", "Social Commerce"]
            ChannelMobileTab {
                required property int index
                required property string modelData
                objectName: "channelMobileTab" + modelData.replace(" ", "")
                width: parent.width / 2
                height: parent.height
                label: modelData
                selected: ChannelCubit.state.tabIndex === index
                onChosen: ChannelCubit.selectTab(index)
            }
        }
    }

    ChannelCardList {
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        gap: Scaled.h(16)
        loading: screen.channels.groupsLoading
        count: screen.channels.channelCount
        placeholder: MarketplaceMobileLoading {}
        view.objectName: "channelMobileList"
        view.model: ChannelCubit.channels
        view.delegate: ChannelMobileItem {
            width: ListView.view.width
            onOpenStores: (channelId, channelName) => Pages.openOwned(screen, storePage, {
                channelId: channelId, channelName: channelName,
                channelType: screen.channels.channelType, onboarding: screen.onboarding
            })
            onOpenBackOffice: (channelId, channelName) => Pages.openOwned(screen, backOffice, {
                channelId: channelId, channelName: channelName
            })
        }
    }

    // Over the page while a connection is asked for.
    MouseArea {
        objectName: "channelMobileConnecting"
        anchors.fill: parent
        visible: screen.channels.connecting
        AppLoading { anchors.centerIn: parent; width: Scaled.r(50); height: width }
    }

    OpenedAuthorisation { anchors.fill: parent }

    Component {
        id: storePage
        StorePage {}
    }
    Component {
        id: backOffice
        OmnichannelMobilePage {}
    }
}
