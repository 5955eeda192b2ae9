#pragma once

#include "cubits/message/message_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "feature/data/local/hive_service.h"
#include "support/app_locator_fixture.h"
#include "support/manual_clock.h"

#include <QJsonDocument>
#include <QTest>
#include <memory>

// The app's locator over the fake backend, signed in, with a thread and a sender wired as the
// conversation screens wire them.
struct ThreadFixture {
    static constexpr qint64 buyer = 90002;
    static constexpr qint64 otherBuyer = 90003;
    static constexpr qint64 store = 502;

    AppLocatorFixture app;
    ManualClock clock;
    std::unique_ptr<MessagesCubit> thread;
    std::unique_ptr<MessageCubit> sender;
    // A failed reply reaches the thread as the desktop conversation controller passes it on
    // (markSendingFailed) instead of as the bare conversation column does.
    bool failuresMarked = false;

    // `installation`: the folder of the stores, when another run left them there.
    explicit ThreadFixture(const QString& installation = {})
        : app(installation) {
        app.signIn();
        openHolders();
    }

    // New holders over the same box file, as after a restart of the screens.
    void openHolders() {
        thread = std::make_unique<MessagesCubit>(app.locator, clock);
        sender = std::make_unique<MessageCubit>(app.locator);
        QObject::connect(sender.get(), &CubitBase::stateChanged, thread.get(), [this] {
            const MessageState& step = sender->state();
            if (step.kind == MessageState::initialReply)
                thread->addMessage(step.message, step.replaced);
            else if (step.kind == MessageState::updateReply && !step.success && failuresMarked)
                thread->markSendingFailed(step.message, step.replaced);
            else if (step.kind == MessageState::updateReply)
                thread->updateSendingMessage(step.message, step.replaced);
        });
    }

    bool load(qint64 buyerId, bool refresh = true) {
        thread->getMessages(buyerId, refresh);
        return QTest::qWaitFor(
            [&] { return thread->state().fetchStatus != DataStatusEnum::loading; }, 30000);
    }

    // The server's clock, this many seconds from this computer's, through its control route.
    bool setServerClock(qint64 seconds) {
        const Outcome outcome = run(app.http.client->post(
            "fake/clock", QJsonDocument(QJsonObject{{QStringLiteral("offset_seconds"), seconds}})));
        return outcome.reply && app.http.backend.world().clockOffset() == seconds;
    }

    QList<MessageEntity> box() { return awaitTask(app.get<HiveService>().getFailedMessages()); }
    void keep(const MessageEntity& message) {
        awaitTask(app.get<HiveService>().saveFailedMessage(message));
    }

    static MessageEntity failedReply(qint64 buyerId, const QString& content,
                                     const QString& createdAt) {
        MessageCubit::Reply reply;
        reply.content = content;
        MessageEntity message = MessageCubit::optimisticMessage(buyerId, store, reply, {});
        message.createdAt = createdAt;
        message.isSendMessage = MessageEntity::failed;
        message.logMessage = QStringLiteral("unknown");
        return message;
    }

    void sendText(const QString& content) {
        MessageCubit::Reply reply;
        reply.content = content;
        awaitTask(sender->replyMessageToMarketPlace(buyer, store, reply));
    }
};
