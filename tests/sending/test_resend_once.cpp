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

// "Kirim Ulang" on a failed reply: the failed row leaves the thread at once and the reply shows
// once, as a new row being sent, until its outcome: one delivered row, or one failed row that
// offers its actions. Pressed again meanwhile, from the old row's key or from another view's
// sender, nothing more is sent.
class ResendOnceTest : public QObject {
    Q_OBJECT
private slots:
    void aResendShowsOnceAndGoesOnce_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("refusedAgain");
        for (const auto& [kind, kindName] : kinds) {
            QTest::addRow("%s, delivered", kindName) << kind << false;
            QTest::addRow("%s, refused again", kindName) << kind << true;
        }
    }
    void aResendShowsOnceAndGoesOnce() {
        QFETCH(Kind, kind);
        QFETCH(bool, refusedAgain);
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
        QList<MessageEntity> shown = shownItems(fx, kind, 1);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().isSendMessage, MessageEntity::sending);
        QVERIFY(!failedRow(view, kind, 1));
        QCOMPARE(view.rows().items().first().message.createdAt, shown.first().createdAt);
        QCOMPARE(fx.box().size(), 1);

        const qint64 steps = fx.sender->state().sequence;
        view.resend(failed->key);
        MessageCubit phoneSender(fx.app.locator);
        awaitTask(
            phoneSender.editMessage(ThreadFixture::buyer, ThreadFixture::store, failed->message));
        QCOMPARE(phoneSender.state().kind, MessageState::init);
        QCOMPARE(fx.sender->state().sequence, steps);
        QCOMPARE(shownItems(fx, kind, 1).size(), 1);

        backend.clearFaults();
        if (refusedAgain)
            backend.refuseHeldRequests(400, R"({"status": 400, "message": "Pesan tidak valid"})");
        else
            backend.releaseHeldRequests();
        const auto outcome = refusedAgain ? MessageEntity::failed : MessageEntity::sent;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QList<MessageEntity> rows = shownItems(fx, kind, 1);
                return rows.size() == 1 && rows.first().isSendMessage == outcome;
            },
            appearLimitMs));
        QCOMPARE(int(backend.requestsTo(itemReplyRoute).size()), 2);
        QCOMPARE(storedCount(backend, kind, 1), refusedAgain ? 0 : 1);
        QCOMPARE(fx.box().size(), refusedAgain ? 1 : 0);
        if (refusedAgain) {
            const std::optional<ThreadRow> again = failedRow(view, kind, 1);
            QVERIFY(again);
            QVERIFY(!again->busy);
        }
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
