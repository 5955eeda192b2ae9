import QtQuick
import Pelnari.Core

// The phone add and edit page over the assistant list, with its way back.
Rectangle {
    id: page
    objectName: "chatAssistantFormPage"

    signal back()

    color: AppTheme.colors.scaffoldBackgroundColor

    ChatAssistantMobileBar { onBack: page.back() }
}
