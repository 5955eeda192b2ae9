pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Chat

// The conversation page of the phone layout, pushed on the page stack by the inbox. The inbox
// holders it reads are the inbox page's; closing it leaves no conversation active. When its
// window grows to 600 logical pixels or more it shows the desktop column instead, and returns
// to the phone layout when the window narrows again.
Item {
    id: page
    objectName: "chatDetailPage"

    required property int buyerId
    property int storeId: -1
    property string buyerName: ""

    function close() {
        BuyersCubit.clearSelection()
        if (page.StackView.view)
            page.StackView.view.pop()
    }

    Responsive {
        anchors.fill: parent
        mobile: Component {
            ConversationMobileColumn {
                buyerId: page.buyerId
                storeId: page.storeId
                buyerName: page.buyerName
                onCloseRequested: page.close()
            }
        }
        tablet: Component { ConversationColumn {} }
    }
}
