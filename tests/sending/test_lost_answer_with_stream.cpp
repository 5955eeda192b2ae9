#include "cubits/messages/thread_merge.h"
#include "streamed_thread_fixture.h"
#include "support/test_registry.h"
#include "thread/thread_rules.h"

#include <QScopeGuard>

namespace {

const QString replyPath = QStringLiteral("chat/session/%1/reply").arg(StreamedThreadFixture::buyer);

// The server's rows of this text.
QList<QJsonObject> storedCopies(FakeBackend& backend, const QString& content) {
    QList<QJsonObject> copies;
    for (const QJsonObject& row : backend.world().messages.rows())
        if (row.value(QStringLiteral("content")).toString() == content)
            copies.append(row);
    return copies;
}

QList<MessageEntity> rowsOf(const QList<MessageEntity>& rows, const QString& content) {
    QList<MessageEntity> out;
    for (const MessageEntity& row : rows)
        if (row.content == content)
            out.append(row);
    return out;
}

bool replyEnded(const MessageCubit& sender, qint64 after) {
    const MessageState& step = sender.state();
    return step.sequence > after &&
           (step.kind == MessageState::updateReply || step.kind == MessageState::successResend ||
            step.kind == MessageState::failedUpdateStatus);
}

} // namespace

// With the event stream on, as after sign-in, a reply whose answer is lost is one copy on the
// server however the stream's announcement of it and the lost answer cross.
class LostAnswerWithStreamTest : public QObject {
    Q_OBJECT
private slots:
    // The row the stream confirmed is delivered and stays so when its request fails; nothing
    // offers to send it again, and the history shows it once.
    void announcedReplyIsPostedOnce_data() {
        QTest::addColumn<bool>("announcedFirst");
        QTest::addColumn<bool>("failuresMarked");
        QTest::addColumn<int>("serverClock");
        QTest::newRow("announced, then the answer lost") << true << true << 0;
        QTest::newRow("answer lost, then announced") << false << true << 0;
        QTest::newRow("announced, then lost (conversation column)") << true << false << 0;
        QTest::newRow("lost, then announced (conversation column)") << false << false << 0;
        QTest::newRow("announced, then lost, this computer 90 s ahead") << true << true << -90;
        QTest::newRow("lost, then announced, this computer 90 s ahead") << false << true << -90;
        QTest::newRow("lost, then announced, this computer 90 s behind") << false << true << 90;
    }
    void announcedReplyIsPostedOnce() {
        QFETCH(bool, announcedFirst);
        QFETCH(bool, failuresMarked);
        QFETCH(int, serverClock);
        StreamedThreadFixture fx;
        fx.failuresMarked = failuresMarked;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.setServerClock(serverClock));
        QVERIFY(fx.load(StreamedThreadFixture::buyer));
        QVERIFY(fx.streamOpen());
        const QString content = QStringLiteral("Resi sudah kami kirim ya kak");
        backend.injectFault("POST", replyPath,
                            announcedFirst ? FakeFault::handledThenDroppedOnRelease()
                                           : FakeFault::handledThenDropped());

        MessageCubit::Reply reply;
        reply.content = content;
        QCoro::Task<> send = fx.sender->replyMessageToMarketPlace(
            StreamedThreadFixture::buyer, StreamedThreadFixture::store, reply);
        // A check that fails midway still lets the send end before the fixture goes.
        const auto ended = qScopeGuard([&] {
            backend.releaseHeldRequests();
            if (!QTest::qWaitFor([&] { return send.isReady(); }, 10000))
                qWarning("the reply never ended");
        });
        QTRY_COMPARE(storedCopies(backend, content).size(), 1);
        const qint64 id =
            storedCopies(backend, content).first().value(QStringLiteral("message_id")).toInteger();
        if (announcedFirst) {
            QVERIFY(fx.streamed(id));
            fx.flush();
            backend.releaseHeldRequestsTo(replyPath);
        }
        awaitTask(std::move(send));
        QCOMPARE(fx.sender->state().success, false);
        if (!announcedFirst) {
            QVERIFY(fx.streamed(id));
            fx.flush();
        }
        backend.clearFaults();
        // Its failed copy leaves the box at once: kept, it would show failed again on a later
        // first page that no longer holds the server's copy.
        QTRY_VERIFY2(fx.box().isEmpty(), "the delivered reply stayed in the failed-message box");

        // "Kirim Ulang", where the row offers it, as the thread does it.
        MessageEntity shown = rowsOf(fx.thread->state().messages, content).value(0);
        const bool offered = thread_rules::isUndelivered(shown);
        if (offered) {
            const qint64 before = fx.sender->state().sequence;
            if (shown.isSendMessage == MessageEntity::failed)
                awaitTask(fx.sender->editMessage(StreamedThreadFixture::buyer,
                                                 StreamedThreadFixture::store, shown));
            else
                awaitTask(fx.sender->resendMessage(StreamedThreadFixture::buyer, shown,
                                                   StreamedThreadFixture::store));
            QTRY_VERIFY(replyEnded(*fx.sender, before));
        }
        QCOMPARE(int(backend.requestsTo(replyPath).size()), 1);
        QCOMPARE(storedCopies(backend, content).size(), 1);
        QVERIFY2(!offered, "the delivered reply offered to be sent again");

        const QList<MessageEntity> rows = rowsOf(fx.thread->state().messages, content);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().messageId, id);
        QCOMPARE(rows.first().isSendMessage, MessageEntity::sent);
        QVERIFY(!thread_rules::isFailed(rows.first()));

        QVERIFY(fx.load(StreamedThreadFixture::buyer));
        QCOMPARE(rowsOf(fx.thread->state().messages, content).size(), 1);
        QVERIFY(fx.box().isEmpty());
    }

    // A lost answer's row that already carries its server id (the stream gave it before the
    // answer was lost) is its own copy: sending it again confirms it without a second post.
    void rowWithItsServerIdIsNotPostedAgain() {
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(StreamedThreadFixture::buyer));
        const QString content = QStringLiteral("Stok warna hitam masih ada kak");
        backend.injectFault("POST", replyPath, FakeFault::handledThenDropped());
        fx.sendText(content);
        backend.clearFaults();
        const MessageEntity unknown = fx.thread->state().messages.first();
        QCOMPARE(unknown.logMessage, QStringLiteral("outcome_unknown"));
        const qint64 id =
            storedCopies(backend, content).first().value(QStringLiteral("message_id")).toInteger();

        MessageEntity::Changes confirmed;
        confirmed.messageId = id;
        const qint64 before = fx.sender->state().sequence;
        awaitTask(fx.sender->editMessage(StreamedThreadFixture::buyer, StreamedThreadFixture::store,
                                         unknown.copyWith(confirmed)));
        QTRY_VERIFY(replyEnded(*fx.sender, before));

        QCOMPARE(int(backend.requestsTo(replyPath).size()), 1);
        QCOMPARE(fx.sender->state().success, true);
        QCOMPARE(fx.sender->state().message.messageId, id);
        QVERIFY(fx.box().isEmpty());
    }
};

PELNARI_TEST(LostAnswerWithStreamTest)
#include "test_lost_answer_with_stream.moc"
