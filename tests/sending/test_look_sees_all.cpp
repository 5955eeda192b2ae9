#include "cubits/message/edited_reply.h"
#include "support/test_registry.h"

#include "reply_items.h"

namespace look_sees_all {

using namespace reply_items;

namespace {

const QString listRoute = QStringLiteral("chat/session/%1/message/list").arg(ThreadFixture::buyer);
const QString editRoute = QStringLiteral("chat/session/{buyerId}/update/{messageId}");

enum class Action { resend, remove };

// The buyer writes `count` messages after the reply: more than one page of the thread.
void buyerWrites(FakeBackend& backend, int count) {
    for (int i = 1; i <= count; ++i)
        backend.world().addMessage({{QStringLiteral("buyer_id"), ThreadFixture::buyer},
                                    {QStringLiteral("content"), QStringLiteral("Kak, %1").arg(i)},
                                    {QStringLiteral("is_opposite"), true},
                                    {QStringLiteral("send_date"), backend.world().messageTime()}});
}

// Sends the kind's first item behind a gateway page (the service stored it, or not): the
// thread shows it amber.
std::optional<MessageEntity> amberItem(ThreadFixture& fx, Kind kind, bool stored,
                                       const QTemporaryDir& folder) {
    FakeBackend& backend = fx.app.http.backend;
    backend.injectFault("POST", itemReplyRoute,
                        faultOf(stored ? Answer::pageAfterStoring : Answer::pageNothingStored));
    awaitTask(fx.sender->replyMessageToMarketPlace(ThreadFixture::buyer, ThreadFixture::store,
                                                   itemReply(kind, 1, folder)));
    backend.clearFaults();
    const QList<MessageEntity> shown = shownItems(fx, kind, 1);
    if (shown.size() != 1 || shown.first().logMessage != QStringLiteral("outcome_unknown"))
        return std::nullopt;
    return shown.first();
}

int itemPosts(FakeBackend& backend) {
    return int(backend.requestsTo(itemReplyRoute).size());
}

} // namespace

// Whether a reply whose answer was lost is on the server is decided by a look that sees all the
// server may hold of it: every page back to where the reply was written, and every row, also
// one the open thread already shows on its own. "Kirim Ulang" of a reply found there sends
// nothing; "Hapus" keeps it; one the server has no copy of goes once, or is removed.
class LookSeesAllTest : public QObject {
    Q_OBJECT
private slots:
    void aReplyUnderManyBuyerMessagesIsFound_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("stored");
        for (const auto& [kind, name] : kinds)
            for (const bool stored : {true, false}) {
                const char* what = stored ? "stored" : "nothing stored";
                QTest::addRow("%s, %s, Kirim Ulang", name, what)
                    << kind << int(Action::resend) << stored;
                QTest::addRow("%s, %s, Hapus", name, what) << kind << int(Action::remove) << stored;
            }
    }
    void aReplyUnderManyBuyerMessagesIsFound() {
        QFETCH(Kind, kind);
        QFETCH(int, action);
        QFETCH(bool, stored);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(ThreadFixture::buyer));
        QTemporaryDir folder;
        const std::optional<MessageEntity> amber = amberItem(fx, kind, stored, folder);
        QVERIFY(amber);
        buyerWrites(backend, 55);

        if (Action(action) == Action::resend) {
            QVERIFY(resendAndWait(fx, *amber));
            QCOMPARE(itemPosts(backend), stored ? 1 : 2);
            QCOMPARE(storedCount(backend, kind, 1), 1);
            QCOMPARE(shownItems(fx, kind, 1).size(), 1);
            QCOMPARE(shownItems(fx, kind, 1).first().isSendMessage, MessageEntity::sent);
        } else {
            const MessagesCubit::Removal removal =
                awaitTask(fx.thread->removeFailedMessage(*amber));
            QCOMPARE(removal,
                     stored ? MessagesCubit::Removal::delivered : MessagesCubit::Removal::removed);
            QCOMPARE(storedCount(backend, kind, 1), stored ? 1 : 0);
            QCOMPARE(shownItems(fx, kind, 1).size(), stored ? 1 : 0);
        }
        QTRY_VERIFY(fx.box().isEmpty());
    }

    // The pages cannot be read back far enough: nobody knows, so nothing is sent or removed.
    void aLookCutShortDecidesNothing_data() {
        QTest::addColumn<int>("action");
        QTest::newRow("Kirim Ulang") << int(Action::resend);
        QTest::newRow("Hapus") << int(Action::remove);
    }
    void aLookCutShortDecidesNothing() {
        QFETCH(int, action);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(ThreadFixture::buyer));
        QTemporaryDir folder;
        const std::optional<MessageEntity> amber = amberItem(fx, Kind::text, true, folder);
        QVERIFY(amber);
        buyerWrites(backend, 55);
        // The newest page answers; the one before it fails. The latest fault is tried first.
        backend.injectFault("GET", QStringLiteral("chat/session/{buyerId}/message/list"),
                            FakeFault::withStatus(500, "{}"));
        backend.injectFault("GET", listRoute, FakeFault::delayed({}).limitedTo(1));

        if (Action(action) == Action::resend) {
            QVERIFY(resendAndWait(fx, *amber));
        } else {
            QCOMPARE(awaitTask(fx.thread->removeFailedMessage(*amber)),
                     MessagesCubit::Removal::unchecked);
        }
        QCOMPARE(itemPosts(backend), 1);
        QCOMPARE(storedCount(backend, Kind::text, 1), 1);
        const QList<MessageEntity> shown = shownItems(fx, Kind::text, 1);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().logMessage, QStringLiteral("outcome_unknown"));
        QCOMPARE(fx.box().size(), 1);
    }

    // While "Kirim Ulang" looks, the thread is read again (another conversation opened and this
    // one again, or the stream back) and shows the server's copy on its own: the look still
    // takes it for the reply's.
    void aCopyTheThreadShowsIsStillTheReplys_data() {
        QTest::addColumn<Kind>("kind");
        for (const auto& [kind, name] : kinds)
            QTest::newRow(name) << kind;
    }
    void aCopyTheThreadShowsIsStillTheReplys() {
        QFETCH(Kind, kind);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(ThreadFixture::buyer));
        QTemporaryDir folder;
        const std::optional<MessageEntity> amber = amberItem(fx, kind, true, folder);
        QVERIFY(amber);
        backend.injectFault("GET", listRoute, FakeFault::hanging().limitedTo(1));
        const qint64 before = fx.sender->state().sequence;
        awaitTask(fx.sender->editMessage(ThreadFixture::buyer, ThreadFixture::store, *amber));
        QVERIFY(QTest::qWaitFor([&] { return backend.heldRequestCount() == 1; }, 30000));

        QVERIFY(fx.load(ThreadFixture::otherBuyer));
        QVERIFY(fx.load(ThreadFixture::buyer));
        // The thread shows the server's copy on its own, beside the reply being sent again.
        const QList<MessageEntity> reread = shownItems(fx, kind, 1);
        QVERIFY(std::any_of(reread.cbegin(), reread.cend(), [](const MessageEntity& row) {
            return row.messageId.value_or(0) > 0;
        }));
        backend.releaseHeldRequests();
        QVERIFY(QTest::qWaitFor(
            [&] {
                return fx.sender->state().sequence > before &&
                       fx.sender->state().kind == MessageState::updateReply;
            },
            30000));
        QVERIFY(fx.sender->state().success);
        QCOMPARE(itemPosts(backend), 1);
        QCOMPARE(storedCount(backend, kind, 1), 1);
        QTRY_COMPARE(shownItems(fx, kind, 1).size(), 1);
        QCOMPARE(shownItems(fx, kind, 1).first().isSendMessage, MessageEntity::sent);
        QTRY_VERIFY(fx.box().isEmpty());
    }

    // "Hapus" on the record of an edit whose first text is still what the server holds: the
    // edit never arrived, so the record goes and the server's message shows in its place.
    void deletingAnEditThatNeverArrivedShowsTheFirstText() {
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QVERIFY(fx.load(ThreadFixture::buyer));
        const QString first = QStringLiteral("Ukuran M ya kak");
        MessageEntity amber =
            ThreadFixture::failedReply(ThreadFixture::buyer, first, MessageCubit::isoNow());
        amber.logMessage = QStringLiteral("outcome_unknown");
        amber.sentAfterId = fx.thread->state().messages.first().messageId;
        backend.world().addMessage({{QStringLiteral("buyer_id"), ThreadFixture::buyer},
                                    {QStringLiteral("content"), first},
                                    {QStringLiteral("is_opposite"), false},
                                    {QStringLiteral("send_date"), backend.world().messageTime()}});
        MessageEntity edit = amber;
        edit.content = QStringLiteral("Ukuran L ya kak");
        edit.createdAt = MessageCubit::isoNow();
        edit.sentAfterId = *amber.sentAfterId + 1;
        edit.isSendMessage = MessageEntity::sending;
        fx.keep(edited_reply::editing(edit, amber));
        QVERIFY(fx.load(ThreadFixture::buyer));
        const auto rowsOf = [&](const QString& text) {
            QList<MessageEntity> out;
            for (const MessageEntity& row : fx.thread->state().messages)
                if (row.content == text && !row.isOpposite.value_or(false))
                    out.append(row);
            return out;
        };
        QCOMPARE(rowsOf(edit.content.value()).size(), 1);

        QCOMPARE(awaitTask(fx.thread->removeFailedMessage(rowsOf(edit.content.value()).first())),
                 MessagesCubit::Removal::removed);
        QVERIFY(rowsOf(edit.content.value()).isEmpty());
        QCOMPARE(rowsOf(first).size(), 1);
        QCOMPARE(rowsOf(first).first().isSendMessage, MessageEntity::sent);
        QTRY_VERIFY(fx.box().isEmpty());
    }
};

PELNARI_TEST(LookSeesAllTest)

} // namespace look_sees_all

#include "test_look_sees_all.moc"
