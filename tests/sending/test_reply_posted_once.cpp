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
};

PELNARI_TEST(ReplyPostedOnceTest)
#include "test_reply_posted_once.moc"
