import QtQuick
import Pelnari.Core
import Pelnari.Widgets
import Pelnari.Channel

// The Tokopedia form: a Power Merchant shop by its name, its Shop ID and an integration type
// offered by the backend. Connect needs all three (the names as typed, spaces too).
Item {
    id: content

    property bool loading: false
    property bool typesLoading: false
    // {integrationId, integrationName} in the backend's order.
    property var types: []
    property string integrationId: ""
    signal connect(var form)

    function submit() {
        if (name.text.length > 0 && shopId.text.length > 0 && content.integrationId !== "")
            content.connect({ shopType: "power_merchant", shopName: name.text,
                              shopId: shopId.text, integrateType: Number(content.integrationId) })
        else
            CustomToast.showError(qsTrId("account_invalid_data"))
    }

    Flickable {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: footer.top
        clip: true
        contentHeight: fields.height + Scaled.h(40)
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: fields
            x: Scaled.w(20)
            y: Scaled.h(20)
            width: parent.width - Scaled.w(40)
            spacing: Scaled.h(16)

            ConnectFieldRow {
                label: qsTrId("reauthorize_store_type")
                // Only Power Merchant shops are connected by this form.
                AuthorizeRadio {
                    objectName: "tokopediaPowerMerchant"
                    y: Scaled.h(10)
                    label: qsTrId("reauthorize_power_merchant")
                    checked: true
                }
            }
            ConnectFieldRow {
                label: qsTrId("channel_column_store")
                CustomInputTextFieldWidget {
                    id: name
                    objectName: "tokopediaStoreName"
                    width: parent.width
                    hintText: qsTrId("channel_column_store")
                }
            }
            ConnectFieldRow {
                label: qsTrId("connect_shop_id")
                CustomInputTextFieldWidget {
                    id: shopId
                    objectName: "tokopediaShopId"
                    width: parent.width
                    hintText: qsTrId("connect_shop_id")
                }
            }
            ConnectFieldRow {
                label: qsTrId("connect_integration_type")
                CustomShimmer {
                    objectName: "tokopediaTypesLoading"
                    visible: content.typesLoading
                    width: parent.width
                    height: Scaled.h(36)
                }
                CustomDropdownWidget {
                    objectName: "tokopediaIntegrationType"
                    visible: !content.typesLoading
                    width: parent.width
                    fieldHeight: Scaled.h(40)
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
        anchors.bottom: parent.bottom
        width: parent.width
        loading: content.loading
        onTap: content.submit()
    }
}
