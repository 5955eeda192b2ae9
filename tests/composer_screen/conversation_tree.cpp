/*
 * Builds a complete window from inline QML and hands it to the shared loader. The holders in it
 * have object names, and the tests look them up by those names to drive or read the state behind
 * the column. The screen inside the page carries the controller as a property, so controller()
 * goes through the item tree and works only on a tree that load() has filled.
 */
#include "conversation_tree.h"

#include "center_content/center_chat_controller.h"
#include "qml_plugin_imports.h"

#include <QQuickItem>

ConversationTree ConversationTree::load(int width, int height) {
    // Each objectName is a lookup key: renaming "buyersHolder" here makes a find for it in a test
    // come back without the cubit. The ids serve only this document, as targets of the
    // EffectToasts.
    const QByteArray qml = QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
import Pelnari.Chat
import Pelnari.Home
Window {
    id: window
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    ThemeCubit { objectName: "themeHolder" }
    BuyersCubit { objectName: "buyersHolder" }
    MessagesCubit { objectName: "messagesHolder" }
    MessageCubit { id: sender; objectName: "senderHolder" }
    EffectToasts { target: sender }
    MessageActivityCubit { objectName: "activityHolder" }
    MenuAttachmentCubit { objectName: "menuHolder" }
    BuyerProfileCubit { objectName: "profileHolder" }
    AIAssistCubit { objectName: "aiAssistHolder" }
    AISettingCubit { objectName: "aiSettingHolder" }
    MonitorSyncBuyerCubit { objectName: "monitorSyncBuyerHolder" }
    MessageRealtimeCubit { objectName: "realtimeHolder" }
    FeaturesFlagCubit { objectName: "featuresFlagHolder" }
    UnreadCountCubit { objectName: "unreadCountHolder" }
    StickersCubit { objectName: "stickersHolder" }
    CloseChatCubit { objectName: "closeChatHolder" }
    // What the header's conversation actions reach, as the chat page declares them.
    TagsCubit { objectName: "tagsHolder" }
    TagActionCubit { objectName: "tagActionHolder" }
    SetAssignCubit { objectName: "setAssignHolder" }
    SyncBuyerCubit { objectName: "syncBuyerHolder" }
    SyncGlobalCubit { objectName: "syncGlobalHolder" }
    MonitorSyncCubit { objectName: "monitorSyncHolder" }
    BuyerListDriver { id: listDriver; objectName: "buyerListDriver" }
    EffectToasts { target: listDriver }
    InboxListeners { id: listeners; objectName: "inboxListeners" }
    EffectToasts { target: listeners }
    CenterContentPage { anchors.fill: parent; anchors.margins: 8 }
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)");
    ConversationTree tree;
    // The tree is made first and passed in, so callers get a ConversationTree with its own helpers
    // and not just the base part.
    loadInto(tree, qml, QStringLiteral("qrc:/composer_test/Tree.qml"), width, height);
    return tree;
}

CenterChatController* ConversationTree::controller() const {
    // The found item is used at once, so the screen must exist. A property of another type would
    // convert to null.
    return find<QQuickItem>(QStringLiteral("centerChatScreen"))
        ->property("controller")
        .value<CenterChatController*>();
}
