import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The Tokopedia form: a Power Merchant shop by its name, its Shop ID and an integration type
// offered by the backend. Connect needs all three (the names as typed, spaces too). On a
// phone's sheet the fields stand one above the other and the sheet asks Yes.
Item {
    id: content

    property bool loading: false
    property bool narrow: false
    property bool typesLoading: false
    // {integrationId, integrationName} in the backend's order.
    property var types: []
    property string integrationId: ""
    signal connect(var form)

    // The holder checks that all three are there.
    function submit() {
        content.connect({ shopType: "power_merchant", shopName: name.text,
                          shopId: shopId.text, integrateType: content.integrationId })
    }

    implicitHeight: fields.height + 2 * fields.y

    Flickable {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: content.narrow ? parent.bottom : footer.top
        // The sheet scrolls the form itself.
        interactive: !content.narrow
        clip: true
        contentHeight: fields.height + Scaled.h(40)
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: fields
            x: content.narrow ? Scaled.w(16) : Scaled.w(20)
            y: content.narrow ? Scaled.h(16) : Scaled.h(20)
            width: parent.width - 2 * x
            spacing: content.narrow ? Scaled.h(20) : Scaled.h(16)

            ConnectFieldRow {
                label: qsTrId("reauthorize_store_type")
                stacked: content.narrow
                borderLabel: false
                // Only Power Merchant shops are connected by this form.
                AuthorizeRadio {
                    objectName: "tokopediaPowerMerchant"
                    y: content.narrow ? 0 : Scaled.h(10)
                    label: qsTrId("reauthorize_power_merchant")
                    checked: true
                }
            }
            ConnectFieldRow {
                label: qsTrId("channel_column_store")
                stacked: content.narrow
                CustomInputTextFieldWidget {
                    id: name
                    objectName: "tokopediaStoreName"
                    width: parent.width
                    hintText: qsTrId("channel_column_store")
                }
            }
            ConnectFieldRow {
                label: qsTrId("connect_shop_id")
                stacked: content.narrow
                CustomInputTextFieldWidget {
                    id: shopId
                    objectName: "tokopediaShopId"
                    width: parent.width
                    hintText: qsTrId("connect_shop_id")
                }
            }
            ConnectFieldRow {
                id: typeRow
                label: qsTrId("connect_integration_type")
                stacked: content.narrow
                // A phone's form waits for a type to offer; the wide one only for the answer.
                readonly property bool waiting: content.narrow ? content.types.length === 0
                                                               : content.typesLoading
                CustomShimmer {
                    objectName: "tokopediaTypesLoading"
                    visible: typeRow.waiting
                    width: parent.width
                    height: content.narrow ? Scaled.h(40) : Scaled.h(36)
                }
                CustomDropdownWidget {
                    objectName: "tokopediaIntegrationType"
                    visible: !typeRow.waiting
                    width: parent.width
                    fieldHeight: Scaled.h(40)
                    menuMaxHeight: content.narrow ? LayoutScale.windowHeight * 0.15
                                                  : LayoutScale.windowHeight / 5
                    hint: qsTrId("connect_integration_hint")
                    items: content.types.map(type => ({ key: String(type.integrationId),
                                                        label: type.integrationName }))
                    value: content.integrationId
                    onPicked: (key) => content.integrationId = key
                }
            }
        }
    }
    ConnectFooter {
        id: footer
        visible: !content.narrow
        loading: content.loading
        onTap: content.submit()
    }
}
