#include "cubits/messages/failed_message_merge.h"
#include "feature/domain/replies/reply_ledger.h"
#include "support/posted_events.h"
#include "support/received_replies.h"
#include "support/test_registry.h"
#include "thread_fixture.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

// The thread's pages, the box merged into page 1 and the realtime batch, against the fake
// backend.
class MessagesThreadTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ThreadFixture> m_fx;

    static MessageEntity echo(std::optional<qint64> id, const QString& content, bool resend) {
        MessageEntity message;
        message.messageId = id;
        message.content = content;
        message.isDelivered = true;
        message.isResend = resend;
        message.buyerId = ThreadFixture::buyer;
        return message;
    }

private slots:
    void init() { m_fx = std::make_unique<ThreadFixture>(); }
    void cleanup() { m_fx.reset(); }

    // A refresh for another buyer while a page loads: the earlier buyer's page never lands.
    void switchOfBuyerMidLoadKeepsOnlyTheNewBuyer() {
        const ReceivedReplies replies;
        m_fx->thread->getMessages(ThreadFixture::buyer, true);
        QVERIFY(m_fx->load(ThreadFixture::otherBuyer));
        // A dropped reply leaves no trace in the thread: its arrival is awaited.
        QTRY_VERIFY(
            replies.to(QStringLiteral("chat/session/%1/message/list").arg(ThreadFixture::buyer)) >
            0);
        QVERIFY(postedEventsDelivered());
        const MessagesState state = m_fx->thread->state();
        QCOMPARE(state.buyerId, ThreadFixture::otherBuyer);
        QVERIFY(!state.messages.isEmpty());
        for (const MessageEntity& message : state.messages)
            QCOMPARE(message.buyerId, ThreadFixture::otherBuyer);
        // An outcome of the earlier buyer's reply does not enter this thread either.
        MessageEntity late = ThreadFixture::failedReply(ThreadFixture::buyer, "late", "x");
        m_fx->thread->addMessage(late);
        QCOMPARE(m_fx->thread->state().messages, state.messages);
    }

    // A failed history load keeps the server's text, or the general text otherwise.
    void failedLoadShowsTheServerText() {
        m_fx->app.http.backend.injectFault(
            "GET", "chat/session/{buyerId}/message/list",
            FakeFault::withStatus(400, R"({"status":400,"message":"riwayat rusak"})"));
        QVERIFY(m_fx->load(ThreadFixture::buyer));
        QCOMPARE(m_fx->thread->state().fetchStatus, DataStatusEnum::failed);
        QCOMPARE(m_fx->thread->state().messageError, QStringLiteral("riwayat rusak"));
        QVERIFY(m_fx->thread->state().messages.isEmpty());
    }

    // The echo finds an optimistic row by content while its id is 0 (the server holds it: it
    // is sent), a confirmed one by id; a content match never reaches a confirmed row; an
    // unmatched resend echo is ignored.
    void realtimeEchoMatching() {
        MessageCubit::Reply reply;
        reply.content = QStringLiteral("halo");
        const MessageEntity optimistic =
            MessageCubit::optimisticMessage(ThreadFixture::buyer, ThreadFixture::store, reply, {});
        m_fx->thread->addMessage(optimistic);
        m_fx->thread->updateMessageFromRealtime(echo(777, "halo", false));
        MessageEntity row = m_fx->thread->state().messages.at(0);
        QCOMPARE(row.messageId, 777);
        QCOMPARE(row.isNeedUpdate, false);
        QCOMPARE(row.createdAt, optimistic.createdAt);
        QCOMPARE(row.isSendMessage, MessageEntity::sent);

        const qsizetype size = m_fx->thread->state().messages.size();
        MessageEntity failedEcho = echo(777, "changed", false);
        failedEcho.isDelivered = false;
        failedEcho.logMessage = QStringLiteral("server_error");
        m_fx->thread->updateMessageFromRealtime(failedEcho);
        row = m_fx->thread->state().messages.at(0);
        QCOMPARE(row.content, QStringLiteral("halo"));
        QCOMPARE(row.logMessage, QStringLiteral("server_error"));
        QCOMPARE(m_fx->thread->state().messages.size(), size);

        m_fx->thread->updateMessageFromRealtime(echo(778, "halo", false));
        QCOMPARE(m_fx->thread->state().messages.size(), size + 1);

        QSignalSpy changes(m_fx->thread.get(), &CubitBase::stateChanged);
        m_fx->thread->updateMessageFromRealtime(echo(9999, "halo lagi", true));
        QCOMPARE(changes.size(), 0);
    }

    // An outcome finds its row by content and created-at: of two equal texts only its own
    // turns, and an outcome whose content the backend changed finds none.
    void outcomeConfirmsByContentAndCreatedAt() {
        const MessageEntity older = ThreadFixture::failedReply(ThreadFixture::buyer, "sama", "t1");
        const MessageEntity newer = ThreadFixture::failedReply(ThreadFixture::buyer, "sama", "t2");
        MessageEntity::Changes sending;
        sending.isSendMessage = MessageEntity::sending;
        sending.messageId = 0;
        m_fx->thread->addMessage(older.copyWith(sending));
        m_fx->thread->addMessage(newer.copyWith(sending));
        MessageEntity::Changes confirmed;
        confirmed.isSendMessage = MessageEntity::sent;
        confirmed.messageId = 900;
        m_fx->thread->updateSendingMessage(older.copyWith(confirmed));
        const QList<MessageEntity> rows = m_fx->thread->state().messages;
        QCOMPARE(rows.at(0).isSendMessage, MessageEntity::sending);
        QCOMPARE(rows.at(1).isSendMessage, MessageEntity::sent);
        QCOMPARE(rows.at(1).messageId, 900);

        QSignalSpy changes(m_fx->thread.get(), &CubitBase::stateChanged);
        MessageEntity rewritten = newer.copyWith(confirmed);
        rewritten.content = QStringLiteral("diubah server");
        m_fx->thread->updateSendingMessage(rewritten);
        QCOMPARE(changes.size(), 0);
    }

    // One timer and one new thread per burst; an update queued while a batch is applied
    // survives into the next.
    void realtimeBatchKeepsLateArrivals() {
        m_fx->thread->queueRealtimeUpdate(echo(501, "satu", false));
        m_fx->thread->queueRealtimeUpdate(echo(502, "dua", false));
        QCOMPARE(m_fx->clock.pendingDelays().size(), size_t(1));
        bool queuedDuringApply = false;
        int emitted = 0;
        QObject::connect(m_fx->thread.get(), &CubitBase::stateChanged, m_fx->thread.get(), [&] {
            ++emitted;
            if (queuedDuringApply)
                return;
            queuedDuringApply = true;
            m_fx->thread->queueRealtimeUpdate(echo(503, "tiga", false));
        });
        m_fx->clock.advance(1s);
        QList<qint64> ids;
        for (const MessageEntity& message : m_fx->thread->state().messages)
            ids.append(message.messageId.value_or(0));
        QCOMPARE(ids, (QList<qint64>{502, 501}));
        QCOMPARE(emitted, 1);
        QCOMPARE(m_fx->clock.pendingDelays().size(), size_t(1));
        m_fx->clock.advance(1s);
        QCOMPARE(m_fx->thread->state().messages.at(0).messageId, 503);
    }

    void closeDropsTheQueuedBatch() {
        m_fx->thread->queueRealtimeUpdate(echo(601, "x", false));
        m_fx->thread->close();
        m_fx->clock.advance(2s);
        QVERIFY(m_fx->thread->state().messages.isEmpty());
    }

    // A write-ahead copy cut off by a crash shows as failed with its outcome unknown (the server
    // may yet store it), unless page 1 holds a message of ours with its content sent within the
    // send window.
    void writeAheadCopyAgainstThePage_data() {
        QTest::addColumn<int>("offsetSeconds");
        QTest::addColumn<bool>("shown");
        QTest::newRow("delivered moments later") << 5 << false;
        QTest::newRow("same text long after") << 3600 << true;
    }
    void writeAheadCopyAgainstThePage() {
        QFETCH(int, offsetSeconds);
        QFETCH(bool, shown);
        const QDateTime start = QDateTime::currentDateTime();
        MessageEntity copy = ThreadFixture::failedReply(ThreadFixture::buyer, "kirim",
                                                        start.toString("yyyy-MM-ddTHH:mm:ss.zzz"));
        copy.isSendMessage = MessageEntity::sending;
        copy.logMessage.reset();
        MessageEntity served;
        served.messageId = 42;
        served.content = QStringLiteral("kirim");
        served.isOpposite = false;
        served.createdAt =
            start.addSecs(offsetSeconds).toOffsetFromUtc(7 * 3600).toString(Qt::ISODate);
        const ReplyLedger ledger;
        const FailedMessageMerge merge =
            FailedMessageMerge::of(ledger, ThreadFixture::buyer, {copy}, {served});
        QCOMPARE(merge.shown.size(), shown ? 1 : 0);
        QCOMPARE(merge.stale.size(), shown ? 0 : 1);
        if (shown) {
            QCOMPARE(merge.shown.at(0).isSendMessage, MessageEntity::failed);
            QCOMPARE(merge.shown.at(0).logMessage, QStringLiteral("outcome_unknown"));
        }
    }
};

PELNARI_TEST(MessagesThreadTest)
#include "test_messages_thread.moc"
