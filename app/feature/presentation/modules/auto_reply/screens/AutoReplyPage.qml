import QtQuick
import Pelnari.Widgets
import Pelnari.AutoReply

// The auto-reply module: the holders of the list, of the filter's store picker and of
// deletions, which the screens below reach through their attached forms, and the phone or
// the wide screen. Crossing the width threshold starts the other screen afresh.
Item {
    id: page
    objectName: "autoReplyPage"

    property bool isOnboarding: false

    AutoReplyCubit { id: templates; objectName: "autoReplyHolder" }
    StoreAutoReplyCubit { id: stores; objectName: "storeAutoReplyHolder" }
    DeleteAutoReplyCubit { id: deletions; objectName: "deleteAutoReplyHolder" }
    EffectToasts { target: deletions }
    EffectToasts { target: templates }
    // A deletion that went through takes its rows out of the list on either screen.
    Connections {
        target: deletions
        function onStateChanged() {
            if (deletions.state.succeeded)
                templates.removeDeleted(deletions.state.ids)
        }
    }

    OnboardingLayouts {
        anchors.fill: parent
        isOnboarding: page.isOnboarding
        mobile: Component { AutoReplyMobileScreen {} }
        tablet: Component { AutoReplyScreen {} }
    }
}
