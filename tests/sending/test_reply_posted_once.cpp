#include "support/test_registry.h"
#include "thread_fixture.h"

// One press of Send posts one reply, even when the connection closes after the backend stored
// it; the row turns failed, and once the history shows the reply it is delivered after all.
class ReplyPostedOnceTest : public QObject {
    Q_OBJECT
private slots:
    void connectionClosedAfterStoring() {
        ThreadFixture fx;
        QVERIFY(fx.load(ThreadFixture::buyer));
        const QString content = QStringLiteral("Paket sudah di kurir ya kak");
        fx.app.http.backend.injectFault(
            QStringLiteral("chat/session/%1/reply").arg(ThreadFixture::buyer),
            FakeFault::handledThenDropped());
        fx.sendText(content);

        int stored = 0;
        for (const QJsonObject& row : fx.app.http.backend.world().messages.rows())
            stored += row.value(QStringLiteral("content")).toString() == content ? 1 : 0;
        QCOMPARE(stored, 1);
        const MessageEntity shown = fx.thread->state().messages.first();
        QCOMPARE(shown.content, content);
        QCOMPARE(shown.isSendMessage, MessageEntity::failed);
        QCOMPARE(fx.box().size(), 1);

        fx.app.http.backend.clearFaults();
        QVERIFY(fx.load(ThreadFixture::buyer));
        const QList<MessageEntity> rows = fx.thread->state().messages;
        QCOMPARE(std::count_if(rows.begin(), rows.end(),
                               [&](const MessageEntity& row) { return row.content == content; }),
                 1);
        QVERIFY(rows.first().messageId.value_or(0) > 0);
        QVERIFY(fx.box().isEmpty());
    }

    // A reply whose answer was lost is unknown, not failed. Sending it again first reads the
    // thread's latest page: one the server stored is confirmed without a second post; one it
    // never stored goes again; when the page cannot be read nothing goes and it stays unknown.
    void resendAfterALostAnswer_data() {
        QTest::addColumn<bool>("storedBeforeTheDrop");
        QTest::addColumn<bool>("pageReadable");
        QTest::addColumn<int>("postsAfterResend");
        QTest::addColumn<bool>("sentAfterResend");
        QTest::newRow("stored: confirmed, not sent again") << true << true << 1 << true;
        QTest::newRow("not stored: sent again") << false << true << 2 << true;
        QTest::newRow("page unreadable: nothing sent") << true << false << 1 << false;
    }
    void resendAfterALostAnswer() {
        QFETCH(bool, storedBeforeTheDrop);
        QFETCH(bool, pageReadable);
        QFETCH(int, postsAfterResend);
        QFETCH(bool, sentAfterResend);
        ThreadFixture fx;
        QVERIFY(fx.load(ThreadFixture::buyer));
        FakeBackend& backend = fx.app.http.backend;
        const QString replyPath = QStringLiteral("chat/session/%1/reply").arg(ThreadFixture::buyer);
        const QString content = QStringLiteral("Pesanan dikirim besok kak");
        backend.injectFault("POST", replyPath,
                            storedBeforeTheDrop ? FakeFault::handledThenDropped()
                                                : FakeFault::dropped());
        fx.sendText(content);
        const MessageEntity unknown = fx.thread->state().messages.first();
        QCOMPARE(unknown.isSendMessage, MessageEntity::failed);
        QCOMPARE(unknown.logMessage, QStringLiteral("outcome_unknown"));
        QCOMPARE(fx.box(), QList<MessageEntity>{unknown});

        backend.clearFaults();
        if (!pageReadable)
            backend.injectFault(
                "GET", QStringLiteral("chat/session/%1/message/list").arg(ThreadFixture::buyer),
                FakeFault::withStatus(500, "{}"));
        awaitTask(fx.sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, unknown));
        QTRY_VERIFY(fx.sender->state().kind == MessageState::updateReply);

        QCOMPARE(int(backend.requestsTo(replyPath).size()), postsAfterResend);
        int stored = 0;
        for (const QJsonObject& row : backend.world().messages.rows())
            stored += row.value(QStringLiteral("content")).toString() == content ? 1 : 0;
        QCOMPARE(stored, storedBeforeTheDrop || sentAfterResend ? 1 : 0);
        const MessageEntity shown = fx.thread->state().messages.first();
        QCOMPARE(shown.content, content);
        if (sentAfterResend) {
            QCOMPARE(shown.isSendMessage, MessageEntity::sent);
            QVERIFY(shown.messageId.value_or(0) > 0);
            QVERIFY(fx.box().isEmpty());
        } else {
            QCOMPARE(shown.logMessage, QStringLiteral("outcome_unknown"));
            QCOMPARE(fx.box().size(), 1);
        }

        backend.clearFaults();
        QVERIFY(fx.load(ThreadFixture::buyer));
        const QList<MessageEntity> rows = fx.thread->state().messages;
        QCOMPARE(std::count_if(rows.begin(), rows.end(),
                               [&](const MessageEntity& row) { return row.content == content; }),
                 1);
    }
};

PELNARI_TEST(ReplyPostedOnceTest)
#include "test_reply_posted_once.moc"
