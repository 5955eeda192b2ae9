#include "feature/domain/entities/message/message_list_response.h"
#include "feature/domain/entities/message/messages_param.h"
#include "feature/domain/usecases/chat/get_history_conversation_use_case.h"
#include "reply_items.h"
#include "streamed_thread_fixture.h"
#include "support/test_registry.h"
#include "thread/thread_rules.h"

#include <QScopeGuard>

using namespace reply_items;

namespace {

// The server ids of the thread's rows, newest first.
QList<qint64> serverIdsOf(const QList<MessageEntity>& rows) {
    QList<qint64> ids;
    for (const MessageEntity& row : rows)
        if (row.messageId.value_or(0) > 0)
            ids.append(*row.messageId);
    return ids;
}

// The ids of the thread's first page as the server orders it: what opening the thread shows.
QList<qint64> firstPageIds(ThreadFixture& fx) {
    const MessageListResponse page = awaitTask(fx.app.get<GetHistoryConversationUseCase>().invoke(
        MessagesParam{ThreadFixture::buyer, 0, MessagesCubit::pageSize}));
    return serverIdsOf(page.data.value_or(QList<MessageEntity>()));
}

// The thread's server ids as far as the first page reaches.
QList<qint64> shownIds(ThreadFixture& fx, qsizetype count) {
    return serverIdsOf(fx.thread->state().messages).mid(0, count);
}

qint64 buyerWrites(ThreadFixture& fx, const QString& content) {
    const Outcome outcome = run(fx.app.http.client->post(
        "fake/stream/buyer-message",
        QJsonDocument(QJsonObject{{QStringLiteral("buyer_id"), ThreadFixture::buyer},
                                  {QStringLiteral("content"), content}})));
    if (!outcome.reply)
        return -1;
    return outcome.reply->body.toObject()
        .value(u"data")
        .toObject()
        .value(u"message")
        .toObject()
        .value(u"message_id")
        .toInteger(-1);
}

} // namespace

// A reply the server confirms stands in the open thread where the server's time puts it, as
// opening the thread again shows it, not where it was written.
class ConfirmedReplyPlaceTest : public QObject {
    Q_OBJECT
private slots:
    // A buyer's message arrives while the reply is still being sent; the server stores the reply
    // after it: once confirmed, by its answer and then its echo, the reply stands above it.
    void replyStoredAfterAnArrivalStandsAboveIt_data() {
        QTest::addColumn<Kind>("kind");
        for (const auto& [kind, name] : kinds)
            QTest::newRow(name) << kind;
    }
    void replyStoredAfterAnArrivalStandsAboveIt() {
        QFETCH(Kind, kind);
        StreamedThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QTemporaryDir folder;
        QVERIFY(fx.load(ThreadFixture::buyer));
        QVERIFY(fx.streamOpen());
        backend.injectFault("POST", itemReplyRoute, FakeFault::hanging());
        QCoro::Task<> send = fx.sender->replyMessageToMarketPlace(
            ThreadFixture::buyer, ThreadFixture::store, itemReply(kind, 1, folder));
        const auto ended = qScopeGuard([&] {
            backend.releaseHeldRequests();
            if (!QTest::qWaitFor([&] { return send.isReady(); }, 10000))
                qWarning("the reply never ended");
        });
        QTRY_COMPARE(backend.heldRequestCount(), 1);

        const qint64 buyerId = buyerWrites(fx, QStringLiteral("Kak, jadi dikirim hari ini?"));
        QVERIFY(buyerId > 0);
        QVERIFY(fx.streamed(buyerId));
        fx.flush();
        QCOMPARE(fx.thread->state().messages.first().messageId, buyerId);

        backend.clearFaults();
        backend.releaseHeldRequests();
        awaitTask(std::move(send));
        QVERIFY(fx.sender->state().success);
        const qint64 replyId = *fx.sender->state().message.messageId;
        QCOMPARE(firstPageIds(fx).mid(0, 2), (QList<qint64>{replyId, buyerId}));
        QCOMPARE(serverIdsOf(fx.thread->state().messages).mid(0, 2),
                 (QList<qint64>{replyId, buyerId}));

        QVERIFY(fx.streamed(replyId));
        fx.flush();
        const QList<qint64> page = firstPageIds(fx);
        QCOMPARE(shownIds(fx, page.size()), page);
    }

    // A reply whose answer was lost, found on the server when it is sent again (as it was, or
    // edited), keeps the place the server gave it, below the replies sent after it.
    void lostReplySentAgainKeepsTheServersPlace_data() {
        QTest::addColumn<bool>("edited");
        QTest::newRow("sent again as it was") << false;
        QTest::newRow("edited") << true;
    }
    void lostReplySentAgainKeepsTheServersPlace() {
        QFETCH(bool, edited);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(ThreadFixture::buyer));
        const QString first = QStringLiteral("Pesanan kakak sudah kami kemas");
        backend.injectFault("POST", itemReplyRoute, FakeFault::handledThenDropped());
        fx.sendText(first);
        const MessageEntity lost = fx.thread->state().messages.first();
        QVERIFY(thread_rules::isOutcomeUnknown(lost));
        backend.clearFaults();
        fx.sendText(QStringLiteral("Resinya menyusul ya kak"));
        QVERIFY(fx.sender->state().success);
        const qint64 laterId = *fx.sender->state().message.messageId;

        const qint64 before = fx.sender->state().sequence;
        MessageEntity again = lost;
        if (edited)
            again.content = QStringLiteral("Pesanan kakak dikirim besok pagi");
        awaitTask(fx.sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, again, lost));
        QTRY_VERIFY(fx.sender->state().sequence > before &&
                    fx.sender->state().kind == MessageState::updateReply);
        QVERIFY(fx.sender->state().success);
        const qint64 lostId = *fx.sender->state().message.messageId;
        QVERIFY(lostId < laterId);

        const QList<qint64> page = firstPageIds(fx);
        QCOMPARE(page.mid(0, 2), (QList<qint64>{laterId, lostId}));
        QCOMPARE(shownIds(fx, page.size()), page);
        QCOMPARE(fx.thread->state().messages.first().messageId, laterId);
    }
};

PELNARI_TEST(ConfirmedReplyPlaceTest)
#include "test_confirmed_reply_place.moc"
