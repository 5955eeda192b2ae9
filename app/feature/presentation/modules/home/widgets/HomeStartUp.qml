import QtQuick
import Pelnari.Core
import Pelnari.Chat
import Pelnari.Home
import Pelnari.SubMenu

// The signed-in work both frames start, in this order: the push-token hook, the feature
// flags, the user's chat settings (the phone frame takes them from the backend), the realtime
// stream and its periodic check. Starting again (the other frame after a
// resize) opens no second stream and no second check. After the first frame a new tenant is
// greeted.
Item {
    id: startUp

    signal greet()

    ShownUser { id: user }
    Timer {
        id: afterFirstFrame
        interval: 0
        onTriggered: if (user.newTenant) startUp.greet()
    }

    function start() {
        FcmCubit.validateFcmToken()
        FeaturesFlagCubit.getFeaturesFlag()
        SettingsCubit.getSettings(LayoutScale.isMobile)
        MessageRealtimeCubit.connect()
        MessageRealtimeCubit.periodicCheckConnection()
        afterFirstFrame.start()
    }
}
