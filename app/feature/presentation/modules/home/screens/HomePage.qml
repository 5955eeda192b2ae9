import QtQuick
import Pelnari.Core
import Pelnari.Chat
import Pelnari.Home

// The frame a signed-in user works in. It owns the holders that the inbox and the frame
// share for as long as the user stays signed in, and shows the phone frame below 600 logical
// pixels, the desktop frame otherwise; both run their start-up against these same holders.
Item {
    id: page
    objectName: "homePage"

    MessageCubit { objectName: "messageHolder" }
    LogoutCubit { objectName: "logoutHolder" }
    NotificationCubit { objectName: "notificationHolder" }
    MenuUserCubit { objectName: "menuUserHolder" }
    BuyersCubit { objectName: "buyersHolder" }
    FcmCubit { objectName: "fcmHolder" }
    UnreadCountCubit { objectName: "unreadCountHolder" }
    FeaturesFlagCubit { objectName: "featuresFlagHolder" }
    MessageRealtimeCubit { objectName: "messageRealtimeHolder" }

    Responsive {
        anchors.fill: parent
        mobile: Component { HomeMobileScreen {} }
        tablet: Component { HomeScreen {} }
    }
}
