/*
 * Drives deletion of a reply with an unknown outcome through a message view and a fake backend.
 * Each case loads the thread, attaches the view, lets the send run into a fault, changes the
 * faults and only then removes the row. What follows is read from four places: the shown rows, the
 * toasts, the box and the backend's own records.
 */
#include "support/appear_limit.h"
#include "support/test_registry.h"
#include "thread/message_thread.h"

#include "reply_items.h"

namespace delete_unknown_reply {

using namespace reply_items;

// "Hapus" on a reply whose answer was lost looks for it on the server first, as "Kirim Ulang"
// does: one the service stored behind a gateway page turns delivered and stays, with one toast
// saying so; one the server has no copy of leaves the thread and the box; when the server
// cannot be asked, it stays as it was.
class DeleteUnknownReplyTest : public QObject {
    Q_OBJECT
private slots:
    void deleteLooksFirst_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("readable");
        for (const auto& [kind, kindName] : kinds) {
            QTest::addRow("%s, stored behind the page", kindName) << kind << true << true;
            QTest::addRow("%s, nothing stored", kindName) << kind << false << true;
        }
        // The server does hold a copy here, but the lookup cannot learn of it.
        QTest::newRow("text, the server cannot be asked") << Kind::text << true << false;
    }
    void deleteLooksFirst() {
        QFETCH(Kind, kind);
        QFETCH(bool, stored);
        QFETCH(bool, readable);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(ThreadFixture::buyer));
        MessageThread view;
        view.setBuyerId(ThreadFixture::buyer);
        view.setStoreId(ThreadFixture::store);
        view.attach(fx.thread.get(), fx.sender.get(), nullptr);
        QList<Effect> toasts;
        QObject::connect(&view, &MessageThread::effect,
                         [&](const Effect& effect) { toasts.append(effect); });
        QTemporaryDir folder;
        // Both faults look the same to the sender, which ends at "outcome_unknown" either way;
        // only the backend's stored count differs.
        backend.injectFault("POST", itemReplyRoute,
                            faultOf(stored ? Answer::pageAfterStoring : Answer::pageNothingStored));
        awaitTask(fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store,
                                                       itemReply(kind, 1, folder)));
        QList<MessageEntity> shown = shownItems(fx, kind, 1);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().logMessage, QStringLiteral("outcome_unknown"));
        QCOMPARE(storedCount(backend, kind, 1), stored ? 1 : 0);
        // The sending fault must be gone before the deletion, so that only the list request can
        // fail, and only in the unreadable case.
        backend.clearFaults();
        if (!readable)
            backend.injectFault(
                "GET", QStringLiteral("chat/session/%1/message/list").arg(ThreadFixture::buyer),
                FakeFault::withStatus(500, "{}"));

        // The outcome arrives through the event loop after this call, which is why the checks
        // below wait with QTRY.
        view.remove(ThreadRow::keyOf(shown.first()));
        if (!readable) {
            QTRY_COMPARE(toasts.size(), 1);
            QCOMPARE(toasts.first().kind, Effect::ToastError);
            QCOMPARE(shownItems(fx, kind, 1), shown);
            QCOMPARE(fx.box().size(), 1);
            return;
        }
        if (stored) {
            // The size is tested first because calling first() on an empty list is not allowed.
            QTRY_VERIFY(shownItems(fx, kind, 1).size() == 1 &&
                        shownItems(fx, kind, 1).first().isSendMessage == MessageEntity::sent);
            QTRY_COMPARE(toasts.size(), 1);
            QCOMPARE(toasts.first().kind, Effect::ToastInfo);
        } else {
            QTRY_VERIFY(shownItems(fx, kind, 1).isEmpty());
            QVERIFY(toasts.isEmpty());
        }
        QTRY_VERIFY(fx.box().isEmpty());
        QCOMPARE(storedCount(backend, kind, 1), stored ? 1 : 0);
        // The single request is the original send, so deleting has posted nothing.
        QCOMPARE(int(backend.requestsTo(itemReplyRoute).size()), 1);
    }
};

PELNARI_TEST(DeleteUnknownReplyTest)

} // namespace delete_unknown_reply

#include "test_delete_unknown_reply.moc"
