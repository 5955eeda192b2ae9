/*
 * Runs the marketplace token renewal and the sign-out against the fake backend, through the
 * repositories the app itself uses. Each data row builds its own AppLocatorFixture and signs in
 * first, so it starts with a session and a request record of its own. The row then awaits the
 * repository's task and compares the result with what the backend recorded. For sign-out it also
 * compares what is left in local storage and whether the backend still accepts the token.
 */
#include "core/constants/secure_storage_keys.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/repositories/auth_repository.h"
#include "feature/domain/repositories/marketplace_repository.h"
#include "support/app_locator_fixture.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

const QString storeRenewed = QStringLiteral("success");
// Stored before the sign-out, so that the later check for a missing user starts from one that was
// there.
const QString signedInUserJson = QStringLiteral(
    R"({"user_id":3,"email":"dewi.lestari@toko-contoh.test","name":"Dewi","role_id":1})");

} // namespace

class MarketplaceAndAuthRepositoriesTest : public QObject {
    Q_OBJECT
private slots:
    // The marketplace follows the store's channel; a store without id or on a channel that is
    // no marketplace is answered with a fixed text and nothing is sent.
    void refreshTokenByChannel_data() {
        QTest::addColumn<qint64>("storeId");   // -1: the store has none
        QTest::addColumn<qint64>("channelId"); // -1: the store has none
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("path"); // empty: nothing sent
        const QString noStore = MarketplaceRepository::storeIdNotFound();
        const QString noChannel = MarketplaceRepository::channelIdNotFound();
        QTest::newRow("lazada") << qint64(701) << qint64(4) << storeRenewed
                                << QStringLiteral("marketplace/private/lazada/refresh_token/701");
        QTest::newRow("shopee") << qint64(601) << qint64(64) << storeRenewed
                                << QStringLiteral("marketplace/private/shopee/refresh_token/601");
        QTest::newRow("tokopedia")
            << qint64(501) << qint64(128) << storeRenewed
            << QStringLiteral("marketplace/private/tokopedia/refresh_token/501");
        QTest::newRow("tiktok shop")
            << qint64(801) << qint64(131076) << storeRenewed
            << QStringLiteral("marketplace/private/tiktok/refresh_token/801");
        QTest::newRow("no store id on a marketplace")
            << qint64(-1) << qint64(4) << noStore << QString();
        // Neither the id nor the channel is usable here, and the store text is expected: the
        // missing id takes precedence over channel 1, which gives the channel text in the next
        // row.
        QTest::newRow("no store id, no marketplace")
            << qint64(-1) << qint64(1) << noStore << QString();
        QTest::newRow("channel 1") << qint64(701) << qint64(1) << noChannel << QString();
        QTest::newRow("no channel") << qint64(701) << qint64(-1) << noChannel << QString();
    }
    void refreshTokenByChannel() {
        QFETCH(qint64, storeId);
        QFETCH(qint64, channelId);
        QFETCH(QString, answer);
        QFETCH(QString, path);
        AppLocatorFixture fx;
        fx.signIn();
        ChannelStoreEntity store;
        // A -1 leaves the field unset instead of storing -1: the row "no channel" sets storeId to
        // 701 and never touches channelId.
        if (storeId >= 0)
            store.storeId = storeId;
        if (channelId >= 0)
            store.channelId = channelId;

        QCOMPARE(awaitTask(fx.get<MarketplaceRepository>().refreshToken(store)), answer);
        // Holds requests to other paths too, so an extra call beside the renewal fails the row.
        const QList<RecordedRequest>& sent = fx.http.backend.requests();
        if (path.isEmpty()) {
            QVERIFY(sent.isEmpty());
            return;
        }
        // A failed QCOMPARE leaves the function, so first() below is reached only with exactly one
        // request.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("GET"));
        QCOMPARE(sent.first().path, path);
    }

    // Sign-out always ends the session on this machine; the backend is told when it can be.
    void logoutEndsTheLocalSession_data() {
        QTest::addColumn<bool>("backendReachable");
        QTest::addColumn<FakeFault>("fault"); // injected when the backend is not reachable
        QTest::newRow("backend answers") << true << FakeFault();
        QTest::newRow("connection dropped") << false << FakeFault::dropped();
        // The request arrives but is refused, so the token stays valid on the backend, as it does
        // when the connection drops.
        QTest::newRow("backend fails")
            << false
            << FakeFault::withStatus(500, QByteArrayLiteral(R"({"status":500,"message":"Gagal"})"));
    }
    void logoutEndsTheLocalSession() {
        QFETCH(bool, backendReachable);
        QFETCH(FakeFault, fault);
        AppLocatorFixture fx;
        fx.signIn();
        // Read before logout(), which removes it locally; the header and the backend's token check
        // below still need its value.
        const QString token = awaitTask(fx.local().getToken()).value_or(QString());
        awaitTask(fx.local().setUser(signedInUserJson));
        QVERIFY(fx.get<AccountHelper>().user());
        // Limited to the sign-out call; the first row's default FakeFault is never injected.
        if (!backendReachable)
            fx.http.backend.injectFault("POST", QStringLiteral("auth/logout"), fault);

        awaitTask(fx.get<AuthRepository>().logout());

        const QList<RecordedRequest> calls =
            fx.http.backend.requestsTo(QStringLiteral("auth/logout"));
        // Asks for at least one call, leaving the number of attempts open when the call fails.
        QVERIFY(!calls.isEmpty());
        // The sign-out must still carry the old token, so the local session may be cleared only
        // after the request has been built.
        QCOMPARE(calls.first().header("Authorization"), std::optional("Bearer " + token.toUtf8()));
        QCOMPARE(awaitTask(fx.local().getToken()), std::optional<QString>());
        QCOMPARE(awaitTask(fx.local().getRefreshToken()), std::optional<QString>());
        // Looks into the storage itself as well, where an entry the getters above do not report
        // would still show.
        QVERIFY(!fx.secure->values.contains(SecureStorageKeys::secureStorageKeyJwt));
        QVERIFY(!fx.secure->values.contains(SecureStorageKeys::loginUserKey));
        QVERIFY(!fx.get<AccountHelper>().user());
        // The backend forgot the token only when it heard of the sign-out.
        QCOMPARE(!fx.http.backend.accounts().isValidToken(token), backendReachable);
    }
};

PELNARI_TEST(MarketplaceAndAuthRepositoriesTest)
#include "test_marketplace_and_auth_repositories.moc"
