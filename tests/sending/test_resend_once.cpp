#include "support/appear_limit.h"
#include "support/test_registry.h"
#include "thread/message_thread.h"
#include "thread/thread_rules.h"

#include "reply_items.h"

namespace resend_once {

using namespace reply_items;

namespace {

// The thread view's row of the `n`th item that shows its failure (one being sent again too).
std::optional<ThreadRow> failedRow(MessageThread& view, Kind kind, int n) {
    for (const ThreadRow& row : view.rows().items()) {
        const MessageEntity& message = row.message;
        if (row.failed && isItem(kind, n, message.content.value_or(QString()),
                                 message.extraInfo.value_or(QJsonObject()), message.imagePath))
            return row;
    }
    return std::nullopt;
}

// The thread as its view shows it, over the fake backend, with the `n`th item of `kind` sent
// once and refused.
struct RefusedReply {
    ThreadFixture fx;
    QTemporaryDir folder;
    MessageThread view;

    bool send(Kind kind) {
        if (!fx.load(ThreadFixture::buyer))
            return false;
        view.setBuyerId(ThreadFixture::buyer);
        view.setStoreId(ThreadFixture::store);
        view.attach(fx.thread.get(), fx.sender.get(), nullptr);
        fx.app.http.backend.injectFault("POST", itemReplyRoute, faultOf(Answer::refused));
        awaitTask(fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store,
                                                       itemReply(kind, 1, folder)));
        return failedRow(view, kind, 1).has_value();
    }
};

} // namespace

// "Kirim Ulang" pressed again while the first resend of a failed reply is on its way sends
// nothing more, whichever view asks (the conversation's menu, or the phone page with a sender of
// its own): the failed row waits for that resend, busy, and its outcome replaces it.
class ResendOnceTest : public QObject {
    Q_OBJECT
private slots:
    void aSecondResendWhileTheFirstGoesDoesNothing_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("fromAnotherSender");
        for (const auto& [kind, kindName] : kinds) {
            QTest::addRow("%s, the menu twice", kindName) << kind << false;
            QTest::addRow("%s, then the phone page", kindName) << kind << true;
        }
    }
    void aSecondResendWhileTheFirstGoesDoesNothing() {
        QFETCH(Kind, kind);
        QFETCH(bool, fromAnotherSender);
        RefusedReply refused;
        QVERIFY(refused.send(kind));
        ThreadFixture& fx = refused.fx;
        MessageThread& view = refused.view;
        FakeBackend& backend = fx.app.http.backend;
        backend.clearFaults();
        const std::optional<ThreadRow> failed = failedRow(view, kind, 1);
        QVERIFY(failed);
        QVERIFY(!failed->busy);

        // A slow network: the resend's answer is held.
        backend.injectFault("POST", itemReplyRoute, FakeFault::hanging());
        view.resend(failed->key);
        QVERIFY(QTest::qWaitFor([&] { return backend.heldRequestCount() == 1; }, appearLimitMs));
        const std::optional<ThreadRow> waiting = failedRow(view, kind, 1);
        QVERIFY(waiting);
        QVERIFY(waiting->busy);
        QCOMPARE(waiting->status, int(thread_rules::Status::sending));
        QCOMPARE(shownItems(fx, kind, 1).size(), 2);

        const qint64 steps = fx.sender->state().sequence;
        if (fromAnotherSender) {
            MessageCubit phoneSender(fx.app.locator);
            awaitTask(phoneSender.editMessage(ThreadFixture::buyer, ThreadFixture::store,
                                              failed->message));
            QCOMPARE(phoneSender.state().kind, MessageState::init);
        } else {
            view.resend(waiting->key);
        }
        QCOMPARE(fx.sender->state().sequence, steps);
        QCOMPARE(shownItems(fx, kind, 1).size(), 2);

        backend.clearFaults();
        backend.releaseHeldRequests();
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<MessageEntity> rows = shownItems(fx, kind, 1);
                return rows.size() == 1 && rows.first().isSendMessage == MessageEntity::sent;
            },
            appearLimitMs));
        QCOMPARE(int(backend.requestsTo(itemReplyRoute).size()), 2);
        QCOMPARE(storedCount(backend, kind, 1), 1);
        QVERIFY(fx.box().isEmpty());
    }

    // A resend that fails again leaves a row that offers its actions: it can go once more.
    void aResendThatFailsAgainCanGoAgain() {
        RefusedReply refused;
        QVERIFY(refused.send(Kind::order));
        ThreadFixture& fx = refused.fx;
        MessageThread& view = refused.view;
        FakeBackend& backend = fx.app.http.backend;
        view.resend(failedRow(view, Kind::order, 1)->key);
        QVERIFY(QTest::qWaitFor(
            [&] {
                const std::optional<ThreadRow> row = failedRow(view, Kind::order, 1);
                return shownItems(fx, Kind::order, 1).size() == 1 && row && !row->busy;
            },
            appearLimitMs));
        QCOMPARE(int(backend.requestsTo(itemReplyRoute).size()), 2);

        backend.clearFaults();
        view.resend(failedRow(view, Kind::order, 1)->key);
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<MessageEntity> rows = shownItems(fx, Kind::order, 1);
                return rows.size() == 1 && rows.first().isSendMessage == MessageEntity::sent;
            },
            appearLimitMs));
        QCOMPARE(storedCount(backend, Kind::order, 1), 1);
        QVERIFY(fx.box().isEmpty());
    }
};

PELNARI_TEST(ResendOnceTest)

} // namespace resend_once

#include "test_resend_once.moc"
