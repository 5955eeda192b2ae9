#include "support/test_registry.h"

#include "reply_items.h"

namespace edit_of_amber_reply {

using namespace reply_items;

namespace {

const QString listRoute = QStringLiteral("chat/session/%1/message/list").arg(ThreadFixture::buyer);

QString editedText(Kind kind) {
    return kind == Kind::text ? QStringLiteral("Pesanan pertama sudah dikirim kak")
                              : QStringLiteral("Sudah dikirim kak");
}

// The server's rows of the kind's first item.
QList<QJsonObject> storedItems(FakeBackend& backend, Kind kind) {
    QList<QJsonObject> out;
    for (const QJsonObject& row : backend.world().messages.rows())
        if (row.value(QStringLiteral("buyer_id")).toInteger() == ThreadFixture::buyer &&
            !row.value(QStringLiteral("is_opposite")).toBool() &&
            isItem(kind, 1, row.value(QStringLiteral("content")).toString(),
                   row.value(QStringLiteral("extra_info")).toObject(), std::nullopt))
            out.append(row);
    return out;
}

bool waitForStep(ThreadFixture& fx, qint64 after, int kind) {
    return QTest::qWaitFor(
        [&] { return fx.sender->state().sequence > after && fx.sender->state().kind == kind; },
        30000);
}

} // namespace

// "Edit" on an amber reply takes a copy of the row into the composer. When a page or the stream
// finds the reply on the server before "Kirim", the edit acts on the row as it is then: the
// delivered message is changed in place, never sent as a second reply.
class EditOfAmberReplyTest : public QObject {
    Q_OBJECT
private slots:
    void anEditActsOnTheRowAsItIsNow_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("withdrawnFirst");
        for (const auto& [kind, name] : kinds) {
            QTest::addRow("%s", name) << kind << false;
            QTest::addRow("%s, after a withdrawn edit", name) << kind << true;
        }
    }
    void anEditActsOnTheRowAsItIsNow() {
        QFETCH(Kind, kind);
        QFETCH(bool, withdrawnFirst);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(ThreadFixture::buyer));
        QTemporaryDir folder;
        backend.injectFault("POST", itemReplyRoute, faultOf(Answer::pageAfterStoring));
        awaitTask(fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store,
                                                       itemReply(kind, 1, folder)));
        backend.clearFaults();
        QCOMPARE(shownItems(fx, kind, 1).size(), 1);
        // "Edit": the composer holds the row as it is now, amber.
        const MessageEntity picked = shownItems(fx, kind, 1).first();
        QCOMPARE(picked.logMessage, QStringLiteral("outcome_unknown"));
        MessageEntity edited = picked;
        edited.content = editedText(kind);

        if (withdrawnFirst) {
            // The first "Kirim" cannot ask the server: the edit is withdrawn, the reply amber.
            backend.injectFault("GET", listRoute, FakeFault::withStatus(500, "{}").limitedTo(1));
            const qint64 before = fx.sender->state().sequence;
            awaitTask(
                fx.sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, edited, picked));
            QVERIFY(waitForStep(fx, before, MessageState::updateReply));
            QVERIFY(fx.sender->state().withdrawn);
            backend.clearFaults();
        }
        // The stream comes back: the thread reads its newest page, and the row turns delivered.
        awaitTask(fx.thread->catchUp());
        QTRY_VERIFY(shownItems(fx, kind, 1).size() == 1 &&
                    shownItems(fx, kind, 1).first().isSendMessage == MessageEntity::sent);
        const qint64 serverId = *shownItems(fx, kind, 1).first().messageId;

        // "Kirim" with the copy taken at "Edit".
        const qint64 before = fx.sender->state().sequence;
        awaitTask(
            fx.sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, edited, picked));
        QVERIFY(waitForStep(fx, before, MessageState::successResend));
        QCOMPARE(fx.sender->state().message.messageId, serverId);
        QCOMPARE(int(backend.requestsTo(itemReplyRoute).size()), 1);
        const QList<QJsonObject> stored = storedItems(backend, kind);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().value(QStringLiteral("content")).toString(), editedText(kind));
        QCOMPARE(shownItems(fx, kind, 1).size(), 1);
        QTRY_VERIFY(fx.box().isEmpty());
    }
};

PELNARI_TEST(EditOfAmberReplyTest)

} // namespace edit_of_amber_reply

#include "test_edit_of_amber_reply.moc"
