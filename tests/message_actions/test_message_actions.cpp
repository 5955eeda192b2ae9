#include "cubits/buyers/buyers_list_rules.h"
#include "messages/reply_items.h"
#include "sending_flow/sending_flow_fixture.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"
#include "thread/message_thread.h"
#include "thread/thread_row.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace std::chrono_literals;
using reply_items::Kind;

namespace {

const QString actionsReply = QStringLiteral("chat/session/{buyerId}/reply");

MessageEntity actionsOwn(qint64 sendState, std::optional<bool> delivered) {
    MessageEntity message;
    message.messageId = 55;
    message.content = QStringLiteral("halo");
    message.isOpposite = false;
    message.createdAt = QStringLiteral("2024-06-03T09:00:00+07:00");
    message.isSendMessage = sendState;
    message.isDelivered = delivered;
    return message;
}

} // namespace

// Resend, Edit and Delete of an own message that did not arrive: which are offered, and what
// each does to the thread, the failed-message box and the backend.
class MessageActionsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<SendingFlowFixture> m_fx;

    const MessageEntity& newest() const { return m_fx->thread->state().messages.first(); }
    QList<MessageEntity> stored() const {
        return awaitTask(m_fx->thread->getFailedMessageFromLocal(SendingFlowFixture::buyer));
    }
    bool storedHolds(const QString& content) const {
        for (const MessageEntity& message : stored())
            if (message.content == content && message.isSendMessage == MessageEntity::failed)
                return true;
        return false;
    }
    // The box's records of a reply, whatever their state.
    int storedCount(const QString& content) const {
        int count = 0;
        for (const MessageEntity& message : stored())
            count += message.content == content;
        return count;
    }
    // A reply that failed: in the thread, newest, and in the box.
    void failReply(const QString& text) {
        m_fx->app.http.backend.injectFault("POST", actionsReply, FakeFault::withStatus(500));
        m_fx->column->setComposerText(text);
        m_fx->column->sendMessage();
        QVERIFY(QTest::qWaitFor([&] { return newest().isSendMessage == MessageEntity::failed; },
                                appearLimitMs));
        QVERIFY(QTest::qWaitFor([&] { return storedHolds(text); }, appearLimitMs));
        m_fx->app.http.backend.clearFaults();
    }
    std::unique_ptr<MessageThread> threadView() const {
        auto view = std::make_unique<MessageThread>();
        view->attach(m_fx->thread.get(), m_fx->sender.get(), m_fx->buyers.get());
        view->setBuyerId(SendingFlowFixture::buyer);
        view->setStoreId(SendingFlowFixture::store);
        return view;
    }
    int writes() const {
        return m_fx->requests("POST", QStringLiteral("/resend/55")) +
               m_fx->requests("PUT", QStringLiteral("/update/55")) +
               m_fx->requests("DELETE", QStringLiteral("/55"));
    }

private slots:
    // The action icon and the entries of the menu: only a message that did not arrive offers
    // them, never while an action on it runs; Edit only for a text that is no automatic reply.
    void offeredActions_data() {
        QTest::addColumn<MessageEntity>("message");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("edit");
        MessageEntity failed = actionsOwn(MessageEntity::failed, true);
        QTest::newRow("delivered") << actionsOwn(MessageEntity::sent, true) << false << true;
        QTest::newRow("being sent") << actionsOwn(MessageEntity::sending, true) << false << true;
        QTest::newRow("failed text") << failed << true << true;
        QTest::newRow("not delivered") << actionsOwn(MessageEntity::sent, false) << true << true;
        QTest::newRow("delivery unknown")
            << actionsOwn(MessageEntity::sent, std::nullopt) << true << true;
        MessageEntity image = failed;
        image.extraInfo =
            QJsonObject{{"image_url", "https://i.example/a.png"}, {"attachment_type", 2}};
        QTest::newRow("failed image") << image << true << false;
        MessageEntity sticker = failed;
        sticker.extraInfo =
            QJsonObject{{"sticker_url", "https://s.example/1.png"}, {"attachment_type", 6}};
        QTest::newRow("failed sticker") << sticker << true << false;
        MessageEntity automatic = actionsOwn(MessageEntity::sent, false);
        automatic.isAutoReply = true;
        QTest::newRow("automatic reply") << automatic << true << false;
        MessageEntity resending = failed;
        resending.resendStatus = 0;
        QTest::newRow("resend under way") << resending << false << true;
        MessageEntity deleting = actionsOwn(MessageEntity::sent, false);
        deleting.deleteStatus = 0;
        QTest::newRow("delete under way") << deleting << false << true;
    }
    void offeredActions() {
        QFETCH(MessageEntity, message);
        QFETCH(bool, icon);
        QFETCH(bool, edit);
        const ThreadRow row = ThreadRow::build({message}, QDate(2024, 6, 3)).first();
        QCOMPARE(row.undelivered && !row.busy, icon);
        if (icon)
            QCOMPARE(row.canEdit, edit);
    }

    void init() {
        m_fx = std::make_unique<SendingFlowFixture>();
        QVERIFY(m_fx->loadList());
        QVERIFY(m_fx->open());
    }
    void cleanup() { m_fx.reset(); }

    // Deleting a failed message takes it out of the box and the thread; the server is never
    // asked.
    void deletingAFailedMessageCallsNoServer() {
        failReply(QStringLiteral("hapus saya"));
        const int before = m_fx->app.http.backend.requests().size();
        auto view = threadView();
        view->remove(ThreadRow::keyOf(newest()));
        QVERIFY(QTest::qWaitFor([&] { return !storedHolds(QStringLiteral("hapus saya")); },
                                appearLimitMs));
        QVERIFY(QTest::qWaitFor([&] { return newest().content != QStringLiteral("hapus saya"); },
                                appearLimitMs));
        QCOMPARE(m_fx->app.http.backend.requests().size(), before);
    }

    // "Hapus" on the newest of two failed replies: the conversation row shows the reply left, as
    // the thread does (its text, its own attachment or none, failed, its time); with no failed
    // reply left, the thread's newest server message.
    void deletingTheNewestFailedReplyShowsTheThreadsNewestInTheRow_data() {
        QTest::addColumn<bool>("failedLeft");
        QTest::addColumn<Kind>("left");
        QTest::addColumn<Kind>("deleted");
        for (const auto& [kind, name] : reply_items::kinds) {
            QTest::addRow("%s deleted, text left", name) << true << Kind::text << kind;
            if (kind != Kind::text)
                QTest::addRow("text deleted, %s left", name) << true << kind << Kind::text;
        }
        QTest::newRow("text deleted, no failed reply left") << false << Kind::text << Kind::text;
    }
    void deletingTheNewestFailedReplyShowsTheThreadsNewestInTheRow() {
        QFETCH(bool, failedLeft);
        QFETCH(Kind, left);
        QFETCH(Kind, deleted);
        QTemporaryDir folder;
        m_fx->app.http.backend.injectFault("POST", actionsReply,
                                           reply_items::faultOf(reply_items::Answer::refused));
        const auto refusedReply = [&](Kind kind, int n) {
            awaitTask(m_fx->sender->replyMessageToMarketPlace(
                SendingFlowFixture::buyer, SendingFlowFixture::store,
                reply_items::itemReply(kind, n, folder)));
            QTRY_VERIFY(newest().isSendMessage == MessageEntity::failed);
        };
        if (failedLeft)
            refusedReply(left, 1);
        refusedReply(deleted, 2);
        QTRY_COMPARE(m_fx->row(SendingFlowFixture::buyer)->isDelivered, false);

        threadView()->remove(ThreadRow::keyOf(newest()));
        QTRY_VERIFY(!reply_items::isItem(deleted, 2, newest().content.value_or(QString()),
                                         newest().extraInfo.value_or(QJsonObject()),
                                         newest().imagePath));
        const MessageEntity shown = newest();
        QCOMPARE(shown.messageId.value_or(0) == 0, failedLeft);
        if (failedLeft)
            QVERIFY(reply_items::isItem(left, 1, shown.content.value_or(QString()),
                                        shown.extraInfo.value_or(QJsonObject()), shown.imagePath));
        QTRY_COMPARE(m_fx->row(SendingFlowFixture::buyer)->lastMessage, shown.content);
        const ConversationEntity row = *m_fx->row(SendingFlowFixture::buyer);
        QCOMPARE(row.attachmentType, buyers_rules::attachmentTypeOf(shown));
        QCOMPARE(row.isOpposite.value_or(false), shown.isOpposite.value_or(false));
        if (failedLeft) {
            QCOMPARE(row.isDelivered, false);
            QCOMPARE(row.localSendDate, std::optional(shown.sendDate));
        } else {
            QCOMPARE(row.sendDate, std::optional(shown.sendDate));
            QVERIFY(!row.localSendDate);
        }
    }

    // Resending a failed message: while the reply is on its way the box holds one record of it,
    // the resend's own in the failed one's place; once confirmed, only the confirmed message is
    // left.
    void resendKeepsTheStoredCopyUntilTheOutcome() {
        failReply(QStringLiteral("coba lagi"));
        m_fx->app.http.backend.injectFault("POST", actionsReply, FakeFault::delayed(1500ms));
        auto view = threadView();
        view->resend(ThreadRow::keyOf(newest()));
        QVERIFY(QTest::qWaitFor([&] { return newest().isSendMessage == MessageEntity::sending; },
                                appearLimitMs));
        QCOMPARE(storedCount(QStringLiteral("coba lagi")), 1);
        QVERIFY(!storedHolds(QStringLiteral("coba lagi")));
        QVERIFY(QTest::qWaitFor([&] { return newest().isSendMessage == MessageEntity::sent; },
                                appearLimitMs));
        QVERIFY(QTest::qWaitFor([&] { return !storedHolds(QStringLiteral("coba lagi")); },
                                appearLimitMs));
        int rows = 0;
        for (const MessageEntity& message : m_fx->thread->state().messages)
            rows += message.content == QStringLiteral("coba lagi");
        QCOMPARE(rows, 1);
    }

    // A resend that fails again replaces the stored copy with the new failure: one failed
    // message stays, never none.
    void resendThatFailsAgainKeepsOneCopy() {
        failReply(QStringLiteral("gagal lagi"));
        m_fx->app.http.backend.injectFault("POST", actionsReply, FakeFault::withStatus(500));
        auto view = threadView();
        view->resend(ThreadRow::keyOf(newest()));
        QVERIFY(QTest::qWaitFor(
            [&] {
                int failed = 0;
                for (const MessageEntity& message : m_fx->thread->state().messages)
                    failed += message.content == QStringLiteral("gagal lagi") &&
                              message.isSendMessage == MessageEntity::failed;
                return failed == 1 && m_fx->requests("POST", QStringLiteral("/reply")) >= 2;
            },
            appearLimitMs));
        QVERIFY(QTest::qWaitFor(
            [&] {
                int copies = 0;
                for (const MessageEntity& message : stored())
                    copies += message.content == QStringLiteral("gagal lagi");
                return copies == 1;
            },
            appearLimitMs));
    }

    // Editing a failed message sends the edited text as a new reply, whose record takes the old
    // one's place in the box at once; the old text leaves the thread.
    void editingAFailedMessage() {
        failReply(QStringLiteral("salah ketik"));
        const MessageEntity failed = newest();
        m_fx->column->editMessage(failed);
        m_fx->app.http.backend.injectFault("POST", actionsReply, FakeFault::delayed(1500ms));
        m_fx->column->setComposerText(QStringLiteral("sudah benar"));
        m_fx->column->sendMessage();
        QVERIFY(QTest::qWaitFor([&] { return newest().content == QStringLiteral("sudah benar"); },
                                appearLimitMs));
        QCOMPARE(storedCount(QStringLiteral("salah ketik")), 0);
        QCOMPARE(storedCount(QStringLiteral("sudah benar")), 1);
        for (const MessageEntity& message : m_fx->thread->state().messages)
            QVERIFY(message.content != QStringLiteral("salah ketik"));
        QVERIFY(QTest::qWaitFor([&] { return newest().isSendMessage == MessageEntity::sent; },
                                appearLimitMs));
        QVERIFY(QTest::qWaitFor([&] { return !storedHolds(QStringLiteral("salah ketik")); },
                                appearLimitMs));
        for (const MessageEntity& message : m_fx->thread->state().messages)
            QVERIFY(message.content != QStringLiteral("salah ketik"));
    }

    // A message the server holds but whose id is missing is never resent, edited or deleted
    // as -1: nothing goes out.
    void messageWithoutIdIsRefused() {
        MessageEntity message = actionsOwn(MessageEntity::sent, false);
        message.messageId.reset();
        const int before = m_fx->app.http.backend.requests().size();
        awaitTask(m_fx->sender->resendMessage(SendingFlowFixture::buyer, message,
                                              SendingFlowFixture::store));
        awaitTask(m_fx->sender->editMessage(SendingFlowFixture::buyer, SendingFlowFixture::store,
                                            message));
        awaitTask(m_fx->sender->deleteMessage(SendingFlowFixture::buyer, message));
        QCOMPARE(m_fx->app.http.backend.requests().size(), before);
        QCOMPARE(m_fx->requests("POST", QStringLiteral("/resend/-1")), 0);
    }

    // A message the server holds is resent and deleted by its id.
    void serverMessageGoesByItsId() {
        const MessageEntity message = actionsOwn(MessageEntity::sent, false);
        awaitTask(m_fx->sender->resendMessage(SendingFlowFixture::buyer, message,
                                              SendingFlowFixture::store));
        awaitTask(m_fx->sender->deleteMessage(SendingFlowFixture::buyer, message));
        QCOMPARE(m_fx->requests("POST", QStringLiteral("/resend/55")), 1);
        QCOMPARE(m_fx->requests("DELETE", QStringLiteral("/55")), 1);
    }
};

PELNARI_TEST(MessageActionsTest)
#include "test_message_actions.moc"
