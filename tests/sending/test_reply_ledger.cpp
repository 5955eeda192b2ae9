#include "feature/data/local/hive_service.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/replies/reply_ledger.h"
#include "support/app_locator_fixture.h"
#include "support/test_registry.h"

#include "thread_fixture.h"

#include <QTest>

namespace {

UserEntity ledgerUser(qint64 id) {
    UserEntity user;
    user.userId = id;
    user.name = QStringLiteral("Pengguna %1").arg(id);
    return user;
}

} // namespace

// Which send owns which row: the replies being sent right now, and the server rows that
// confirmed a reply, kept with the box for the user who sent it.
class ReplyLedgerTest : public QObject {
    Q_OBJECT
private slots:
    // Two replies created in the same millisecond: the first to finish leaves the other in
    // flight.
    void sameMillisecondTwice() {
        ReplyLedger ledger;
        const QString at = QStringLiteral("2026-12-15T09:00:00.123");
        {
            const ReplyLedger::Sending first(ledger, 90002, at, std::nullopt);
            { const ReplyLedger::Sending second(ledger, 90002, at, std::nullopt); }
            QVERIFY(ledger.isInFlight(90002, at));
        }
        QVERIFY(!ledger.isInFlight(90002, at));
    }

    // A row one user's reply confirmed is that user's: another user who signs in on the machine
    // starts without it, and its writer finds it again on signing in, as the box's records.
    void confirmedRowsFollowTheSignedInUser() {
        AppLocatorFixture app;
        AccountHelper& account = app.get<AccountHelper>();
        ReplyLedger& ledger = app.get<ReplyLedger>();
        const QString reply = QStringLiteral("2026-12-15T09:00:00.123");
        const QString other = QStringLiteral("2026-12-15T09:05:00.000");
        account.setUser(ledgerUser(101));
        awaitTask(ledger.loadClaims());
        ledger.noteConfirmed(90002, 880100, reply);
        QVERIFY(ledger.isClaimed(90002, 880100, other));
        QVERIFY(!ledger.isClaimed(90002, 880100, reply));

        account.reset();
        account.setUser(ledgerUser(102));
        awaitTask(ledger.loadClaims());
        QVERIFY(!ledger.isClaimed(90002, 880100, other));

        account.reset();
        account.setUser(ledgerUser(101));
        awaitTask(ledger.loadClaims());
        QVERIFY(ledger.isClaimed(90002, 880100, other));
    }

    // A reply confirmed after its sender signed out (a send outlives a sign-out) is that
    // sender's: the user signed in then never has it, its sender finds it on signing in again.
    void aConfirmationAfterASignOutIsKeptForItsSender() {
        AppLocatorFixture app;
        AccountHelper& account = app.get<AccountHelper>();
        ReplyLedger& ledger = app.get<ReplyLedger>();
        const QString reply = QStringLiteral("2026-12-15T09:00:00.123");
        const QString other = QStringLiteral("2026-12-15T09:05:00.000");
        account.setUser(ledgerUser(101));
        awaitTask(ledger.loadClaims());
        {
            const ReplyLedger::Sending sending(ledger, 90002, reply, std::nullopt);
            account.reset();
            account.setUser(ledgerUser(102));
            awaitTask(ledger.loadClaims());
            sending.confirmedBy(880100);
        }
        QVERIFY(!ledger.isClaimed(90002, 880100, other));
        QTRY_VERIFY(!awaitTask(app.get<HiveService>().getClaimedCopies(101)).isEmpty());
        QVERIFY(awaitTask(app.get<HiveService>().getClaimedCopies(102)).isEmpty());

        account.reset();
        account.setUser(ledgerUser(101));
        awaitTask(ledger.loadClaims());
        QVERIFY(ledger.isClaimed(90002, 880100, other));
    }

    // Another buyer's confirmed rows are dropped only after a whole read of the box showed it
    // holds nothing of that buyer's: a record that cannot be read may be that buyer's.
    void onlyAWholeReadOfTheBoxDropsOtherBuyersRows_data() {
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("the box read whole: dropped") << false;
        QTest::newRow("a record could not be read: kept") << true;
    }
    void onlyAWholeReadOfTheBoxDropsOtherBuyersRows() {
        QFETCH(bool, unreadable);
        ThreadFixture fx;
        ReplyLedger& ledger = fx.app.get<ReplyLedger>();
        const QString other = QStringLiteral("2026-12-15T09:05:00.000");
        awaitTask(ledger.loadClaims());
        ledger.noteConfirmed(ThreadFixture::otherBuyer, 880100,
                             QStringLiteral("2026-12-15T09:00:00.123"));
        if (unreadable) {
            const BoxRecord truncated{0, MessageEntityCodec::typeId, QByteArray("\x82\x01", 2)};
            awaitTask(fx.app.get<HiveService>().insert(HiveService::boxFailedMessage, truncated));
        }
        QVERIFY(fx.load(ThreadFixture::buyer));
        QCOMPARE(ledger.isClaimed(ThreadFixture::otherBuyer, 880100, other), unreadable);
    }
};

PELNARI_TEST(ReplyLedgerTest)
#include "test_reply_ledger.moc"
