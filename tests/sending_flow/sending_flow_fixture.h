/*
 * Drives the send path of the chat page in tests: sign in, fetch the list, open a conversation,
 * press a key. The constructor only wires the parts; a test calls loadList and then open, because
 * open looks the buyer up in the list already fetched. Results are read from the cubits' states or
 * from the requests the fake backend recorded. The waits here run on real time and do not advance
 * the manual clock.
 */
#pragma once

#include "center_content/center_chat_controller.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "cubits/shortcuts/shortcuts_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
#include "feature/domain/usecases/chat/unread_message_use_case.h"
#include "feature/domain/usecases/quick_reply/get_shortcut_list_use_case.h"
#include "support/app_locator_fixture.h"
#include "support/manual_clock.h"

#include <QTest>
#include <memory>

// The conversation column as the chat page wires it: the inbox list, the thread and the
// sender over the app's locator and the fake backend, with one seeded conversation open.
struct SendingFlowFixture {
    // loadList succeeds only if the fetched list has a row for this buyer, so the id must match
    // the backend's seeded data.
    static constexpr qint64 buyer = 90002;
    static constexpr qint64 store = 502;

    // Members are destroyed in reverse order: the column goes before the cubits it points to, and
    // those go before the clock and the app.
    AppLocatorFixture app;
    ManualClock clock;
    std::unique_ptr<BuyersCubit> buyers;
    std::unique_ptr<MessagesCubit> thread;
    std::unique_ptr<MessageCubit> sender;
    std::unique_ptr<MessageActivityCubit> activity;
    std::unique_ptr<MenuAttachmentCubit> menu;
    std::unique_ptr<ShortcutsCubit> shortcuts;
    std::unique_ptr<CenterChatController> column;

    explicit SendingFlowFixture(bool enterToSend = true) {
        app.signIn();
        SettingsEntity settings;
        settings.enterToSendMessage = enterToSend;
        app.get<AccountHelper>().setSettings(settings);
        // The list, the thread and the column share one clock, so a single advance reaches all
        // three.
        buyers = std::make_unique<BuyersCubit>(app.get<GetConversationListUseCase>(),
                                               app.get<UnreadMessageUseCase>(), clock);
        thread = std::make_unique<MessagesCubit>(app.locator, clock);
        sender = std::make_unique<MessageCubit>(app.locator);
        activity = std::make_unique<MessageActivityCubit>();
        menu = std::make_unique<MenuAttachmentCubit>();
        shortcuts = std::make_unique<ShortcutsCubit>(app.get<GetShortcutListUseCase>());
        column = std::make_unique<CenterChatController>(app.locator, clock);
        CenterChatController::Holders holders;
        holders.buyers = buyers.get();
        holders.messages = thread.get();
        holders.sender = sender.get();
        holders.activity = activity.get();
        holders.menu = menu.get();
        holders.shortcuts = shortcuts.get();
        // The column gets raw pointers; ownership stays here. A derived fixture may set holders
        // again, but must take its own objects out before destroying them.
        column->setHolders(holders);
    }

    // A send still under way uses the locator's services: it ends before they do.
    ~SendingFlowFixture() {
        // Faults are cleared first, so a queued reply that starts after the release is not held in
        // its turn.
        app.http.backend.clearFaults();
        app.http.backend.releaseHeldRequests();
        // A timeout only warns; the members are destroyed all the same.
        if (!QTest::qWaitFor([this] { return !sendUnderWay(); }, 30000))
            qWarning("a send was still under way when the fixture ended");
    }

    bool sendUnderWay() const {
        for (const MessageEntity& message : thread->state().messages)
            if (message.isSendMessage == MessageEntity::sending)
                return true;
        return false;
    }

    // Null when the buyer has no row. The pointer leads into the current list, so look it up again
    // after a state change.
    const ConversationEntity* row(qint64 buyerId) const {
        for (const ConversationEntity& conversation : buyers->state().buyers)
            if (conversation.buyerId == buyerId)
                return &conversation;
        return nullptr;
    }

    bool loadList() {
        awaitTask(buyers->getConversationList(std::nullopt, true));
        return row(buyer) != nullptr;
    }

    // Clicks the conversation: chosen at once, selected (and loaded) after the pause.
    bool open(qint64 buyerId = buyer) {
        const ConversationEntity* conversation = row(buyerId);
        if (!conversation)
            return false;
        // Copied because selecting may replace the list that the pointer leads into.
        const ConversationEntity chosen = *conversation;
        buyers->selectBuyer(chosen, BuyerOngoingEnum::selecting);
        buyers->selectBuyer(chosen, BuyerOngoingEnum::selected);
        return waitThread();
    }

    bool waitThread() {
        // Returns at once if the status is already loaded, so on its own it does not prove a new
        // load.
        return QTest::qWaitFor(
            [&] { return thread->state().fetchStatus == DataStatusEnum::loaded; }, 30000);
    }

    int requests(const QByteArray& method, const QString& pathEnd) const {
        int count = 0;
        for (const RecordedRequest& request : app.http.backend.requests())
            if (request.method == method && request.path.endsWith(pathEnd))
                ++count;
        return count;
    }

    QList<QByteArray> shortcutSearches() const {
        QList<QByteArray> out;
        for (const RecordedRequest& request :
             app.http.backend.requestsTo(QStringLiteral("quick-reply/shortcut-code")))
            out.append(request.query);
        return out;
    }

    // True means the column took the key, not that a message went out: a held Enter and blank text
    // give true as well.
    bool enter(Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
        return column->composerKey(Qt::Key_Return, int(modifiers), autoRepeat);
    }
};
