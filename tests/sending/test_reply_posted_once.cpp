/*
 * Sends replies through a thread running on a fake backend, cuts the connection at a chosen
 * moment, and checks that the server, the thread and the box of failed messages agree on one copy.
 * The first test recovers by loading the thread again; the second presses send again on the failed
 * row and then loads. Both inject the fault after the first load and clear it before recovering,
 * so only the send meets it. Copies are counted separately in the backend's stored rows and in the
 * thread's rows, since either could hold a duplicate without the other.
 */
#include "support/test_registry.h"

#include "thread_fixture.h"
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

// One press of Send posts one reply, even when the connection closes after the backend stored
// it; the row turns failed, and once the history shows the reply it is delivered after all.
class ReplyPostedOnceTest : public QObject {
    Q_OBJECT
private slots:
    void connectionClosedAfterStoring() {
        ThreadFixture fx;
        QVERIFY(fx.load(ThreadFixture::buyer));
        const QString content = QStringLiteral("Paket sudah di kurir ya kak");
        // The fault stores the reply and then drops the connection, so the sender gets no answer
        // for a reply the server has.
        fx.app.http.backend.injectFault(
            QStringLiteral("chat/session/%1/reply").arg(ThreadFixture::buyer),
            FakeFault::handledThenDropped());
        fx.sendText(content);

        int stored = 0;
        for (const QJsonObject& row : fx.app.http.backend.world().messages.rows())
            stored += row.value(QStringLiteral("content")).toString() == content ? 1 : 0;
        // A count of 0 would mean the fault kept the reply from being stored; 2 would mean the
        // sender posted again by itself after the drop.
        QCOMPARE(stored, 1);
        const MessageEntity shown = fx.thread->state().messages.first();
        QCOMPARE(shown.content, content);
        QCOMPARE(shown.isSendMessage, MessageEntity::failed);
        QCOMPARE(fx.box().size(), 1);

        fx.app.http.backend.clearFaults();
        // No resend happens here: loading the history is enough to turn the failed row into a
        // delivered one and empty the box.
        QVERIFY(fx.load(ThreadFixture::buyer));
        const QList<MessageEntity> rows = fx.thread->state().messages;
        QCOMPARE(std::count_if(rows.begin(), rows.end(),
                               [&](const MessageEntity& row) { return row.content == content; }),
                 1);
        // A missing id reads as 0 and fails, so the one row left must carry the id of a server
        // row.
        QVERIFY(rows.first().messageId.value_or(0) > 0);
        QVERIFY(fx.box().isEmpty());
    }

    // A reply whose answer was lost is unknown, not failed. Sending it again first reads the
    // thread's latest page: one the server stored is confirmed without a second post; one it
    // never stored goes again; when the page cannot be read nothing goes and it stays unknown.
    // An image reply is looked for the same way, among the thread's images. The server's copy
    // is found whatever the difference between the server's clock and this computer's.
    void resendAfterALostAnswer_data() {
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("storedBeforeTheDrop");
        QTest::addColumn<bool>("pageReadable");
        QTest::addColumn<int>("postsAfterResend");
        QTest::addColumn<bool>("sentAfterResend");
        QTest::addColumn<int>("serverClock");
        QTest::newRow("stored: confirmed, not sent again")
            << false << true << true << 1 << true << 0;
        QTest::newRow("not stored: sent again") << false << false << true << 2 << true << 0;
        QTest::newRow("page unreadable: nothing sent") << false << true << false << 1 << false << 0;
        QTest::newRow("image stored: confirmed") << true << true << true << 1 << true << 0;
        QTest::newRow("image not stored: sent again") << true << false << true << 2 << true << 0;
        // The last column is the server's clock relative to this computer, in seconds: -90 puts
        // the server behind, which is the same as this computer being ahead.
        QTest::newRow("stored, this computer 90 s ahead: confirmed")
            << false << true << true << 1 << true << -90;
        QTest::newRow("not stored, this computer 90 s ahead: sent again")
            << false << false << true << 2 << true << -90;
        QTest::newRow("stored, this computer 90 s behind: confirmed")
            << false << true << true << 1 << true << 90;
        QTest::newRow("image stored, this computer 90 s ahead: confirmed")
            << true << true << true << 1 << true << -90;
    }
    void resendAfterALostAnswer() {
        QFETCH(bool, image);
        QFETCH(bool, storedBeforeTheDrop);
        QFETCH(bool, pageReadable);
        QFETCH(int, postsAfterResend);
        QFETCH(bool, sentAfterResend);
        QFETCH(int, serverClock);
        ThreadFixture fx;
        QVERIFY(fx.setServerClock(serverClock));
        QVERIFY(fx.load(ThreadFixture::buyer));
        FakeBackend& backend = fx.app.http.backend;
        const QString replyPath = QStringLiteral("chat/session/%1/reply").arg(ThreadFixture::buyer);
        // An image reply has no text, so its content compares as empty and can't identify it
        // alone; the counters below need a further condition.
        const QString content = image ? QString() : QStringLiteral("Pesanan dikirim besok kak");
        const auto isImage = [](const QJsonObject& extra) {
            return !extra.value(QStringLiteral("image_url")).toString().isEmpty();
        };
        // The server's rows and the thread's rows that are this reply.
        const auto storedCount = [&] {
            // A row without content also reads as an empty string, so for an image the row must
            // have an image_url as well.
            int count = 0;
            for (const QJsonObject& row : backend.world().messages.rows())
                count +=
                    row.value(QStringLiteral("content")).toString() == content &&
                            (!image || isImage(row.value(QStringLiteral("extra_info")).toObject()))
                        ? 1
                        : 0;
            return count;
        };
        // Taken before the send, so that older rows with the same content, such as earlier images
        // with no text, aren't counted as this reply.
        QSet<qint64> shownBefore;
        for (const MessageEntity& row : fx.thread->state().messages)
            shownBefore.insert(row.messageId.value_or(0));
        // Rows new to the thread: a page may push older ones off its end.
        const auto shownCount = [&] {
            const QList<MessageEntity> rows = fx.thread->state().messages;
            return std::count_if(rows.begin(), rows.end(), [&](const MessageEntity& row) {
                return !shownBefore.contains(row.messageId.value_or(0)) &&
                       row.content.value_or(QString()) == content;
            });
        };
        // The history may already hold matching rows, so later checks use the difference from this
        // count.
        const int storedBefore = storedCount();

        backend.injectFault("POST", replyPath,
                            storedBeforeTheDrop ? FakeFault::handledThenDropped()
                                                : FakeFault::dropped());
        QTemporaryDir folder;
        if (image) {
            MessageCubit::Reply reply;
            reply.imagePath = folder.filePath(QStringLiteral("foto.png"));
            QFile file(*reply.imagePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The length is given explicitly: these 8 bytes are just the PNG signature, with no
            // image data after it.
            file.write(QByteArray("\x89PNG\r\n\x1a\n", 8));
            file.close();
            awaitTask(fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer,
                                                           ThreadFixture::store, reply));
        } else {
            fx.sendText(content);
        }
        const MessageEntity unknown = fx.thread->state().messages.first();
        QCOMPARE(unknown.isSendMessage, MessageEntity::failed);
        QCOMPARE(unknown.logMessage, QStringLiteral("outcome_unknown"));
        // The box must hold exactly the row the thread shows, and that same row is what gets sent
        // again below.
        QCOMPARE(fx.box(), QList<MessageEntity>{unknown});

        backend.clearFaults();
        // Only reading the page fails here. A POST would now succeed, so a count that stays at 1
        // shows the resend itself held back.
        if (!pageReadable)
            backend.injectFault(
                "GET", QStringLiteral("chat/session/%1/message/list").arg(ThreadFixture::buyer),
                FakeFault::withStatus(500, "{}"));
        awaitTask(fx.sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, unknown));
        QTRY_VERIFY(fx.sender->state().kind == MessageState::updateReply);

        // The first, dropped post is counted too: 1 means nothing more was sent, 2 means the reply
        // was posted again.
        QCOMPARE(int(backend.requestsTo(replyPath).size()), postsAfterResend);
        // Each data row comes to 1: the copy was stored either before the drop or by the resend,
        // never both.
        QCOMPARE(storedCount() - storedBefore, storedBeforeTheDrop || sentAfterResend ? 1 : 0);
        const MessageEntity shown = fx.thread->state().messages.first();
        QCOMPARE(shown.content.value_or(QString()), content);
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
        // This holds for the unreadable page too: once the page loads, the server's copy replaces
        // the unknown row and doesn't appear beside it.
        QCOMPARE(shownCount(), 1);
    }
};

PELNARI_TEST(ReplyPostedOnceTest)
#include "test_reply_posted_once.moc"
