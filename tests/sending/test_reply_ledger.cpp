#include "feature/domain/account/account_helper.h"
#include "feature/domain/replies/reply_ledger.h"
#include "support/app_locator_fixture.h"
#include "support/test_registry.h"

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
        QVERIFY(ledger.isClaimed(90002, 880100, other, {}));
        QVERIFY(!ledger.isClaimed(90002, 880100, reply, {}));

        account.reset();
        account.setUser(ledgerUser(102));
        awaitTask(ledger.loadClaims());
        QVERIFY(!ledger.isClaimed(90002, 880100, other, {}));

        account.reset();
        account.setUser(ledgerUser(101));
        awaitTask(ledger.loadClaims());
        QVERIFY(ledger.isClaimed(90002, 880100, other, {}));
    }
};

PELNARI_TEST(ReplyLedgerTest)
#include "test_reply_ledger.moc"
