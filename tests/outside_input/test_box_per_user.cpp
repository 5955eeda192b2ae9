/*
 * Signs users in and out on one machine over a fake backend, and checks who gets to see a failed
 * reply that the machine has stored. SharedMachine.signIn builds the holders for the thread and
 * for sending and links them, and signOut destroys them, so thread(), reply() and sender() may be
 * called only between the two. One test makes a reply fail through an injected fault; the other
 * plants a record without a user in the box before anybody signs in. Both then compare what the
 * screen's state and the box show to each user in turn.
 */
#include "cubits/login/login_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "feature/data/local/box/box_codec.h"
#include "feature/data/local/box/message_entity_codec.h"
#include "feature/domain/replies/reply_ledger.h"
#include "feature/domain/usecases/auth/end_local_session_use_case.h"
#include "feature/domain/usecases/auth/login_user_use_case.h"
#include "feature/domain/usecases/auth/logout_user_use_case.h"
#include "feature/domain/usecases/auth/save_fcm_token_use_case.h"
#include "feature/domain/usecases/auth/set_login_history_use_case.h"
#include "feature/domain/usecases/auth/store_sign_in_use_case.h"
#include "support/app_locator_fixture.h"
#include "support/manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/test_registry.h"

#include <QTest>
#include <memory>

namespace {

constexpr qint64 perUserBuyer = 90002;
constexpr qint64 perUserStore = 502;

struct SignInAccount {
    QString email;
    QString password;
};
const SignInAccount perUserDewi{QStringLiteral("dewi.lestari@toko-contoh.test"),
                                QStringLiteral("rahasia-demo-1")};
const SignInAccount perUserBudi{QStringLiteral("budi.santoso@toko-contoh.test"),
                                QStringLiteral("rahasia-demo-2")};

// For buyer 90002 this gives "chat/session/90002/reply". The fault and the request count both use
// it, so the request waited for is the one that was made to fail.
QString perUserReplyPath() {
    return QStringLiteral("chat/session/%1/reply").arg(perUserBuyer);
}

bool perUserShows(const QList<MessageEntity>& messages, const QString& content) {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const MessageEntity& m) { return m.content == content; });
}

// One machine over the fake backend, on which users sign in and out through the app's own
// sign-in and sign-out, with the conversation's holders of the signed-in frame.
class SharedMachine {
public:
    // Declared first and so destroyed last: the holders below are built on its locator.
    AppLocatorFixture app;

    // Returns false when the login fails or is still loading after 15 seconds, and then makes no
    // holders. The other methods dereference them unchecked, so callers stop the test with QVERIFY
    // on false.
    [[nodiscard]] bool signIn(const SignInAccount& account) {
        LoginCubit login({app.get<LoginUserUseCase>(), app.get<StoreSignInUseCase>(),
                          app.get<SaveFCMTokenUseCase>(), app.get<EndLocalSessionUseCase>(),
                          app.get<SetLoginHistoryUseCase>(), m_crashReports});
        login.postLogin(account.email, account.password);
        // Waited for as a whole: the caller checks the outcome.
        static_cast<void>(QTest::qWaitFor([&] { return !login.state().loading(); }, 15000));
        if (login.state().kind != LoginState::success)
            return false;
        // New holders for each sign-in, so rows shown to this user cannot be left over from the
        // previous user's holder.
        m_thread = std::make_unique<MessagesCubit>(app.locator, m_clock);
        m_sender = std::make_unique<MessageCubit>(app.locator);
        // The thread holder is the context object, so the connection ends when either holder is
        // destroyed and the lambda cannot run on a reset pointer. Without this link a sent reply's
        // steps would not be passed to the thread holder.
        QObject::connect(m_sender.get(), &CubitBase::stateChanged, m_thread.get(), [this] {
            const MessageState& step = m_sender->state();
            if (step.kind == MessageState::initialReply)
                m_thread->addMessage(step.message, step.replaced);
            else if (step.kind == MessageState::updateReply)
                m_thread->updateSendingMessage(step.message, step.replaced);
        });
        return true;
    }

    // The signed-in frame ends with its holders; a send under way goes on without them.
    void signOut() {
        // The sender goes first because its signal writes into the thread holder. Both are gone
        // before the logout starts, so the logout runs without the signed-in frame.
        m_sender.reset();
        m_thread.reset();
        awaitTask(app.get<LogoutUserUseCase>().invoke());
    }

    // Fetches anew at each call and waits up to 15 seconds. The result of the wait is dropped, so
    // the caller gets the messages as the state holds them at that moment.
    QList<MessageEntity> thread() {
        m_thread->getMessages(perUserBuyer, true);
        static_cast<void>(QTest::qWaitFor(
            [&] { return m_thread->state().fetchStatus != DataStatusEnum::loading; }, 15000));
        return m_thread->state().messages;
    }

    void reply(const QString& content) { m_sender->replyText(perUserBuyer, perUserStore, content); }
    MessageCubit& sender() { return *m_sender; }
    // Goes through app.local(), the view that the tests expect to hold the signed-in user's
    // replies alone.
    QList<MessageEntity> ownBox() { return awaitTask(app.local().getFailedMessages()); }
    // Goes to the HiveService directly, so it can look for a reply while nobody is signed in.
    QList<MessageEntity> wholeBox() {
        return awaitTask(app.get<HiveService>().getFailedMessages());
    }

private:
    RecordingCrashReporter m_crashReports;
    ManualClock m_clock;
    std::unique_ptr<MessagesCubit> m_thread;
    // Declared after m_thread, so it is also destroyed first when a test returns early without
    // signOut.
    std::unique_ptr<MessageCubit> m_sender;
};

// A failed reply as an earlier version stored it: no user in its record.
BoxRecord storedByEarlierVersion(const QString& content) {
    MessageEntity message;
    message.buyerId = perUserBuyer;
    message.storeId = perUserStore;
    message.content = content;
    message.createdAt = QStringLiteral("2026-12-01T09:30:00.000");
    message.isSendMessage = MessageEntity::failed;
    // The record is written with the current codec and then opened to take the user out, so all
    // its other fields stay in the form the codec writes.
    QCborMap fields = box_codec::decode(MessageEntityCodec().write(message), 1);
    fields.remove(MessageEntityCodec::userIdField);
    return BoxRecord{0, MessageEntityCodec::typeId, box_codec::encode(1, fields)};
}

} // namespace

// The box of failed replies on a machine that several users sign in on: a reply is shown to
// the user who wrote it alone, and comes back to that user after any number of sign-ins.
class BoxPerUserTest : public QObject {
    Q_OBJECT
private slots:
    void failedReplyStaysWithItsWriter_data() {
        QTest::addColumn<bool>("answeredAfterSignOut");
        QTest::newRow("fails while its writer is signed in") << false;
        QTest::newRow("fails after its writer signed out") << true;
    }
    void failedReplyStaysWithItsWriter() {
        QFETCH(bool, answeredAfterSignOut);
        const QString content = QStringLiteral("Nomor resi saya kirim sore ini ya kak");
        SharedMachine machine;
        FakeBackend& backend = machine.app.http.backend;
        QVERIFY(machine.signIn(perUserDewi));
        QVERIFY(!perUserShows(machine.thread(), content));
        // Set before the reply is sent. A hanging fault keeps the request unanswered until
        // releaseHeldRequests, which is how the failure is put off until after the sign-out.
        backend.injectFault(perUserReplyPath(), answeredAfterSignOut ? FakeFault::hanging()
                                                                     : FakeFault::withStatus(500));
        machine.reply(content);
        // The request must have reached the backend before the sign-out, or the second row would
        // not test a reply that is under way.
        QTRY_VERIFY(!backend.requestsTo(perUserReplyPath()).isEmpty());
        // Read now because signOut destroys the sender. With the buyer's id it is the key by which
        // the ledger knows this reply.
        const QString createdAt = machine.sender().state().message.createdAt.value_or(QString());
        if (!answeredAfterSignOut)
            QTRY_VERIFY(!machine.app.get<ReplyLedger>().isInFlight(perUserBuyer, createdAt));
        machine.signOut();
        // The answer arrives when both holders are gone, so the end of the send can be seen only
        // in the app's ledger.
        if (answeredAfterSignOut) {
            backend.clearFaults();
            backend.releaseHeldRequests();
            QTRY_VERIFY_WITH_TIMEOUT(
                !machine.app.get<ReplyLedger>().isInFlight(perUserBuyer, createdAt), 15000);
        }
        // There is no further wait here: a reply that has left the ledger must already be in the
        // box.
        QVERIFY(perUserShows(machine.wholeBox(), content));

        QVERIFY(machine.signIn(perUserBudi));
        QVERIFY(!perUserShows(machine.thread(), content));
        QVERIFY(!perUserShows(machine.ownBox(), content));
        machine.signOut();

        QVERIFY(machine.signIn(perUserDewi));
        const QList<MessageEntity> shown = machine.thread();
        const auto failed = std::find_if(shown.begin(), shown.end(), [&](const MessageEntity& m) {
            return m.content == content;
        });
        // QVERIFY leaves the test when nothing was found, so the next line does not dereference
        // the end iterator.
        QVERIFY(failed != shown.end());
        QCOMPARE(failed->isSendMessage, MessageEntity::failed);
        // Exactly one: a reply stored again on a later sign-in or read would make it two.
        QCOMPARE(machine.ownBox().size(), 1);
    }

    // Stored before replies were kept per user: the first user who reads the box takes them,
    // as the user signed in across the update; nobody else sees them afterwards.
    void earlierRepliesGoToTheirFirstReader() {
        const QString content = QStringLiteral("Stok warna hitam kosong kak");
        SharedMachine machine;
        // Planted before any sign-in, so that Dewi is the first user to read it.
        awaitTask(machine.app.get<HiveService>().insert(HiveService::boxFailedMessage,
                                                        storedByEarlierVersion(content)));
        QVERIFY(machine.signIn(perUserDewi));
        QVERIFY(perUserShows(machine.thread(), content));
        machine.signOut();

        // Budi's reading in between must neither show the reply nor take it over from Dewi.
        QVERIFY(machine.signIn(perUserBudi));
        QVERIFY(!perUserShows(machine.thread(), content));
        machine.signOut();

        QVERIFY(machine.signIn(perUserDewi));
        QVERIFY(perUserShows(machine.ownBox(), content));
    }
};

PELNARI_TEST(BoxPerUserTest)
#include "test_box_per_user.moc"
