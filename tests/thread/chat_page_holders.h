#pragma once

#include <QByteArray>

// What the conversation's controller, header actions and AI controls reach, as the chat and home
// pages declare them: one block of QML that every thread tree places above its pages.
inline QByteArray chatPageHolders() {
    return R"(
        MessageRealtimeCubit { objectName: "realtimeHolder" }
        SyncBuyerCubit { objectName: "syncBuyerHolder" }
        MonitorSyncCubit { objectName: "monitorSyncHolder" }
        BuyerProfileCubit { objectName: "profileHolder" }
        AIAssistCubit { objectName: "aiAssistHolder" }
        AISettingCubit { objectName: "aiSettingHolder" }
        SetAssignCubit { objectName: "setAssignHolder" }
        CloseChatCubit { objectName: "closeChatHolder" }
        TagsCubit { objectName: "tagsHolder" }
        TagActionCubit { objectName: "tagActionHolder" }
        BuyerListDriver { id: listDriver; objectName: "buyerListDriver" }
        EffectToasts { target: listDriver }
)";
}
