#include "support/test_registry.h"

#include "reply_items.h"

namespace reply_copy_matching {

using namespace reply_items;

// A reply that failed is only taken as delivered by a server row carrying the same thing: a
// later reply of another order, product, voucher, sticker, picture or text is never its copy,
// on "Kirim Ulang" nor when the thread opens again; a refused reply is never looked for. One
// stored behind a gateway's page is still found and not sent twice. The stream is off, so
// only the history and the answers tell the thread what arrived.
class ReplyCopyMatchingTest : public QObject {
    Q_OBJECT
private slots:
    void aLaterReplyIsNotTheCopyOfAFailedOne_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("reopen");
        const QList<std::pair<Answer, const char*>> answers{
            {Answer::refused, "refused with a 400"},
            {Answer::pageNothingStored, "a 503 page, nothing stored"},
            {Answer::pageAfterStoring, "stored, then a 504 page"},
        };
        for (const auto& [kind, kindName] : kinds)
            for (const auto& [answer, answerName] : answers)
                for (const bool reopen : {false, true})
                    QTest::addRow("%s %s, then %s", kindName, answerName,
                                  reopen ? "opened again" : "Kirim Ulang")
                        << kind << answer << reopen;
    }
    void aLaterReplyIsNotTheCopyOfAFailedOne() {
        QFETCH(Kind, kind);
        QFETCH(Answer, answer);
        QFETCH(bool, reopen);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QTemporaryDir folder;
        QVERIFY(fx.load(ThreadFixture::buyer));
        const bool stored = answer == Answer::pageAfterStoring;

        backend.injectFault("POST", itemReplyRoute, faultOf(answer));
        awaitTask(fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store,
                                                       itemReply(kind, 1, folder)));
        backend.clearFaults();
        QCOMPARE(storedCount(backend, kind, 1), stored ? 1 : 0);
        QCOMPARE(shownItems(fx, kind, 1).size(), 1);
        QCOMPARE(shownItems(fx, kind, 1).first().isSendMessage, MessageEntity::failed);

        awaitTask(fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store,
                                                       itemReply(kind, 2, folder)));
        QCOMPARE(storedCount(backend, kind, 2), 1);
        QCOMPARE(shownItems(fx, kind, 2).size(), 1);
        QCOMPARE(shownItems(fx, kind, 2).first().isSendMessage, MessageEntity::sent);

        if (reopen) {
            fx.openHolders();
            QVERIFY(fx.load(ThreadFixture::buyer));
            const QList<MessageEntity> first = shownItems(fx, kind, 1);
            QCOMPARE(first.size(), 1);
            if (stored) {
                // Delivered after all: the page's copy stands in its place.
                QCOMPARE(first.first().isSendMessage, MessageEntity::sent);
                QVERIFY(fx.box().isEmpty());
            } else {
                // Still unsent: it stays failed, with its box record, until it is sent.
                QCOMPARE(first.first().isSendMessage, MessageEntity::failed);
                QCOMPARE(fx.box().size(), 1);
            }
        }
        const QList<MessageEntity> first = shownItems(fx, kind, 1);
        QCOMPARE(first.size(), 1);
        if (first.first().isSendMessage == MessageEntity::failed)
            QVERIFY(resendAndWait(fx, first.first()));

        QCOMPARE(int(backend.requestsTo(itemReplyRoute).size()), stored ? 2 : 3);
        QCOMPARE(storedCount(backend, kind, 1), 1);
        QCOMPARE(storedCount(backend, kind, 2), 1);
        for (const int n : {1, 2}) {
            const QList<MessageEntity> rows = shownItems(fx, kind, n);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().isSendMessage, MessageEntity::sent);
            QVERIFY(rows.first().messageId.value_or(0) > 0);
        }
        QVERIFY(fx.box().isEmpty());

        fx.openHolders();
        QVERIFY(fx.load(ThreadFixture::buyer));
        QCOMPARE(shownItems(fx, kind, 1).size(), 1);
        QCOMPARE(shownItems(fx, kind, 2).size(), 1);
    }

    // The same thing sent twice: the first reply's answer is a gateway's page and nothing was
    // stored, the second goes through. The second's server row is the second reply's, shown or
    // not: "Kirim Ulang" of the first, in the open thread or once the thread was opened again
    // (the first still failed there, and still in the box), does not take it for the first's
    // copy, and the first goes.
    void theSecondOfTwoSameRepliesIsNotTheFirstsCopy_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("reopen");
        for (const auto& [kind, kindName] : kinds)
            for (const bool reopen : {false, true})
                QTest::addRow("%s, %s", kindName, reopen ? "opened again" : "thread open")
                    << kind << reopen;
    }
    void theSecondOfTwoSameRepliesIsNotTheFirstsCopy() {
        QFETCH(Kind, kind);
        QFETCH(bool, reopen);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QTemporaryDir folder;
        QVERIFY(fx.load(ThreadFixture::buyer));
        const MessageCubit::Reply same = itemReply(kind, 1, folder);

        backend.injectFault("POST", itemReplyRoute, faultOf(Answer::pageNothingStored));
        awaitTask(
            fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store, same));
        backend.clearFaults();
        awaitTask(
            fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store, same));
        QCOMPARE(storedCount(backend, kind, 1), 1);

        if (reopen) {
            fx.openHolders();
            QVERIFY(fx.load(ThreadFixture::buyer));
            QCOMPARE(fx.box().size(), 1);
        }
        const QList<MessageEntity> rows = shownItems(fx, kind, 1);
        QCOMPARE(rows.size(), 2);
        const auto failed = std::find_if(rows.begin(), rows.end(), [](const MessageEntity& row) {
            return row.isSendMessage == MessageEntity::failed;
        });
        QVERIFY(failed != rows.end());
        QCOMPARE(failed->logMessage, QStringLiteral("outcome_unknown"));

        QVERIFY(resendAndWait(fx, *failed));
        QCOMPARE(int(backend.requestsTo(itemReplyRoute).size()), 3);
        QCOMPARE(storedCount(backend, kind, 1), 2);
        const QList<MessageEntity> sent = shownItems(fx, kind, 1);
        QCOMPARE(sent.size(), 2);
        for (const MessageEntity& row : sent)
            QCOMPARE(row.isSendMessage, MessageEntity::sent);
        QVERIFY(sent.first().messageId != sent.last().messageId);
        QVERIFY(fx.box().isEmpty());
    }
};

PELNARI_TEST(ReplyCopyMatchingTest)

} // namespace reply_copy_matching

#include "test_reply_copy_matching.moc"
