import QtQuick
import Pelnari.Widgets
import Pelnari.QuickReply

// The quick-reply module: its four holders, which the screens, the form and the category
// dialogs below reach through their attached forms, and the phone or the wide screen, both
// given the onboarding flag.
Item {
    id: page
    objectName: "quickReplyPage"

    property bool isOnboarding: false

    QuickReplyCubit { id: templateHolder; objectName: "quickReplyHolder" }
    CategoryQuickReplyCubit { id: categoryHolder; objectName: "categoryQuickReplyHolder" }
    UpdateQuickReplyCubit { id: templateWriteHolder; objectName: "updateQuickReplyHolder" }
    UpdateCategoryCubit { id: categoryWriteHolder; objectName: "updateCategoryHolder" }

    OnboardingLayouts {
        anchors.fill: parent
        isOnboarding: page.isOnboarding
        mobile: Component { QuickReplyMobileScreen {} }
        tablet: Component { QuickReplyScreen {} }
    }
}
