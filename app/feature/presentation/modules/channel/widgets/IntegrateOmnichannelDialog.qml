import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// Asks whether to connect a back-office store to the chat and connects it on the screen's
// holder: the marketplace's logo, what the connection does and promises on the left, the
// question and Connect on the right; on a phone a sheet with the question, the guide link and
// Cancel beside Yes. Declared once by its list and opened for a row with `openFor`; each
// opening hears only its own request. It closes itself once the connection is made; a tap
// beside it and Escape do not close it, its cross (and the sheet's Cancel) does.
Popup {
    id: dialog
    objectName: "integrateOmnichannelDialog"

    // storeId, storeName, channelId, channelName, logo.
    property var store: ({})
    property bool requested: false
    readonly property string channelName: store.channelName ?? ""
    // The layout at opening chooses the sheet and the guide page.
    property bool narrow: LayoutScale.isMobile
    readonly property string guideUrl: ConnectGuide.getAppGuideUrl(dialog.store.channelId ?? -1,
                                                                    dialog.narrow)
    readonly property string question: qsTrId("omnichannel_question").arg(dialog.store.storeName ?? "")
                                       + "\n" + qsTrId("omnichannel_question_with")

    function openFor(row) {
        dialog.store = row
        dialog.open()
    }

    onAboutToShow: {
        dialog.requested = false
        dialog.narrow = LayoutScale.isMobile
    }

    function connect() {
        dialog.requested = true
        ChannelCubit.onConnectOmnichannelStore(dialog.store.storeId ?? -1)
    }

    parent: T.Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: narrow ? LayoutScale.windowWidth : LayoutScale.windowWidth * 0.7
    height: narrow ? Math.min(Scaled.h(271), LayoutScale.windowHeight) : LayoutScale.windowHeight * 0.7
    x: (LayoutScale.windowWidth - width) / 2
    y: narrow ? LayoutScale.windowHeight - height : (LayoutScale.windowHeight - height) / 2
    T.Overlay.modal: ModalSurround {}

    Connections {
        target: ChannelCubit
        enabled: dialog.visible && dialog.requested
        function onStateChanged() {
            if (ChannelCubit.state.omnichannelConnected)
                dialog.close()
            else if (!ChannelCubit.state.connectingOmnichannel)
                dialog.requested = false
        }
    }

    background: Item {}

    ConnectSheet {
        // The lower corners fall below the window.
        width: parent.width
        height: parent.height + radius
        visible: dialog.narrow
        popup: dialog
        guideLabel: qsTrId("connect_guide").arg(dialog.channelName)
        guideUrl: dialog.guideUrl
        loading: ChannelCubit.state.connectingOmnichannel
        onConfirmed: dialog.connect()

        CustomText {
            objectName: "connectSheetQuestion"
            anchors.fill: parent
            anchors.leftMargin: Scaled.w(16)
            anchors.rightMargin: Scaled.w(16)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            fontSize: Scaled.sp(16)
            font.weight: Font.DemiBold
            text: dialog.question
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: !dialog.narrow
        radius: Scaled.r(16)
        color: AppTheme.components.bottomSheetBackground
        DialogHeader {
            id: header
            anchors.top: parent.top
            width: parent.width
            dialog: dialog
        }
        ChannelLogo {
            objectName: "integrateOmnichannelLogo"
            anchors.left: parent.left
            anchors.leftMargin: Scaled.w(20)
            anchors.verticalCenter: header.verticalCenter
            width: Scaled.w(180)
            height: Scaled.h(30)
            source: ImagesPath.url(dialog.store.logo ?? "assets/images/icon_pelnari_bow.png")
        }

        Rectangle {
            id: left
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.margins: Scaled.r(20)
            width: parent.width * 0.4
            radius: Scaled.r(12)
            color: AppTheme.colors.cardColor
            border.width: 1
            border.color: AppTheme.colors.dividerColor

            Column {
                id: notes
                anchors.fill: parent
                anchors.margins: Scaled.r(20)
                spacing: Scaled.h(16)
                CustomText {
                    objectName: "integrateOmnichannelIntro"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTrId("omnichannel_intro").arg(dialog.channelName)
                }
                Repeater {
                    model: [qsTrId("omnichannel_note_password").arg(dialog.channelName),
                            qsTrId("omnichannel_note_standard").arg(dialog.channelName)]
                    CustomText {
                        required property string modelData
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: "• " + modelData
                        color: ColorConstants.colorPrimaryGreyText
                    }
                }
                GuideLink {
                    objectName: "integrateOmnichannelGuideLink"
                    width: parent.width
                    text: qsTrId("connect_guide").arg(dialog.channelName)
                    url: dialog.guideUrl
                }
            }
        }

        Item {
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.left: left.right
            anchors.right: parent.right
            anchors.margins: Scaled.r(20)

            CustomText {
                objectName: "integrateOmnichannelQuestion"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: line.top
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                fontSize: Scaled.sp(18)
                font.weight: Font.Bold
                text: dialog.question
            }
            CustomDivider {
                id: line
                anchors.bottom: connect.top
                anchors.bottomMargin: Scaled.h(12)
                width: parent.width
            }
            CustomButton {
                id: connect
                objectName: "integrateOmnichannelConnect"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: Scaled.w(120)
                height: Scaled.h(36)
                title: qsTrId("omnichannel_connect")
                isLoading: ChannelCubit.state.connectingOmnichannel
                isEnabled: !ChannelCubit.state.connectingOmnichannel
                onTap: dialog.connect()
            }
        }
    }
}
