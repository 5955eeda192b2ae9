import QtQuick
import Pelnari.Chat

// The AI suggestions between a conversation's thread and its composer, wired to the composer's
// controller: it keeps whether the panel is open and sends or edits a chosen suggestion.
// Without a controller the panel stays minimised.
AIAssistContent {
    id: panel

    required property CenterChatController controller

    open: panel.controller ? panel.controller.aiOpen : false
    onSelectRequested: (text) => { if (panel.controller) panel.controller.onSelectAIAssist(text) }
    onEditRequested: (text) => { if (panel.controller) panel.controller.onEditAIAssist(text) }
    onMinimised: if (panel.controller) panel.controller.aiOpen = false
}
