#include "core/constants/secure_storage_keys.h"
#include "core/exceptions/secure_storage_exception.h"
#include "core/services/session/session_store.h"
#include "local_stores_fixture.h"
#include "support/captured_messages.h"
#include "support/http_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using SecureStorageKeys::refreshTokenKey;
using SecureStorageKeys::secureStorageKeyJwt;

QString readOf(const QString& key) {
    return QStringLiteral("read ") + key;
}

} // namespace

// The session in memory over the secure store: read once, written through, and a failed read
// is an error, never an empty session.
class SessionStoreTest : public QObject {
    Q_OBJECT
private slots:
    void secureStoreIsReadOnce() {
        InMemorySecureStorage secure;
        secure.values.insert(secureStorageKeyJwt, QStringLiteral("at-1"));
        secure.values.insert(refreshTokenKey, QStringLiteral("rt-1"));
        SessionStore session(secure);
        QSignalSpy changes(&session, &SessionStore::sessionChanged);

        // A read that comes while the start-up read is under way waits for it.
        QCoro::Task<> startUp = session.load();
        QCOMPARE(awaitTask(session.token()), std::optional<QString>("at-1"));
        awaitTask(std::move(startUp));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(awaitTask(session.token()), std::optional<QString>("at-1"));
            QCOMPARE(awaitTask(session.refreshToken()), std::optional<QString>("rt-1"));
        }
        awaitTask(session.load());
        QCOMPARE(secure.operations,
                 (QStringList{readOf(secureStorageKeyJwt), readOf(refreshTokenKey)}));
        QCOMPARE(changes.size(), 1);
    }

    // Writes are in memory at once and in the secure store after; one that lands while the
    // start-up read is under way is not undone by what that read finds.
    void writesGoThroughAndWinOverAnOlderRead() {
        InMemorySecureStorage secure;
        secure.values.insert(secureStorageKeyJwt, QStringLiteral("at-old"));
        secure.values.insert(refreshTokenKey, QStringLiteral("rt-old"));
        SessionStore session(secure);
        QSignalSpy changes(&session, &SessionStore::sessionChanged);

        QCoro::Task<> startUp = session.load();
        QCoro::Task<bool> writing = session.setToken(QStringLiteral("at-new"));
        QCOMPARE(session.currentToken(), std::optional<QString>("at-new"));
        QCOMPARE(changes.size(), 1);
        awaitTask(std::move(writing));
        awaitTask(std::move(startUp));
        QCOMPARE(awaitTask(session.token()), std::optional<QString>("at-new"));
        QCOMPARE(awaitTask(session.refreshToken()), std::optional<QString>("rt-old"));
        QCOMPARE(secure.values.value(secureStorageKeyJwt), QStringLiteral("at-new"));

        awaitTask(session.clear());
        QVERIFY(!session.hasToken());
        QCOMPARE(awaitTask(session.refreshToken()), std::nullopt);
        QVERIFY(secure.values.isEmpty());
    }

    // A failed read is logged as an error and leaves the value unknown: the next read tries
    // the secure store again, and one that still fails throws instead of answering "none".
    void failedReadIsAnErrorNotAnEmptySession() {
        InMemorySecureStorage secure;
        secure.values.insert(secureStorageKeyJwt, QStringLiteral("at-S3CRET"));
        secure.values.insert(refreshTokenKey, QStringLiteral("rt-S3CRET"));
        SessionStore session(secure);
        CapturedMessages log;
        secure.failuresLeft = 1;
        awaitTask(session.load());
        QVERIFY(!session.isLoaded());
        QVERIFY(!session.hasToken());
        QVERIFY(log.contains(QtCriticalMsg, QStringLiteral("could not be read")));
        QVERIFY(!log.contains(QStringLiteral("S3CRET")));

        secure.available = false;
        QVERIFY_THROWS_EXCEPTION(SecureStorageException, awaitTask(session.token()));
        QCOMPARE(awaitTask(session.refreshToken()), std::optional<QString>("rt-S3CRET"));
        secure.available = true;
        QCOMPARE(awaitTask(session.token()), std::optional<QString>("at-S3CRET"));
        QVERIFY(session.isLoaded());
        QCOMPARE(secure.operations.count(readOf(secureStorageKeyJwt)), 3);
        QCOMPARE(secure.operations.count(readOf(refreshTokenKey)), 1);
    }

    // The keychain fails once, at the first read of the session, while a request is already
    // waiting: the request still goes out with the stored session, nothing is renewed and
    // nobody is signed out.
    void keychainFailingOnceDoesNotSignOut() {
        LocalStoresFixture stores;
        // Signed in on the backend; `http.tokens` only holds the session's tokens here.
        HttpFixture http(stores.local.get());
        http.signIn();
        stores.secure.values.insert(secureStorageKeyJwt, *http.tokens.token);
        stores.secure.values.insert(refreshTokenKey, *http.tokens.refreshToken);
        stores.secure.failuresLeft = 1;
        CapturedMessages log;

        QCoro::Task<> startUp = stores.session->load();
        QCOMPARE(run(http.client->get("echo/inbox")).status(), 200);
        awaitTask(std::move(startUp));
        QVERIFY(log.contains(QtCriticalMsg, QStringLiteral("could not be read")));
        QCOMPARE(http.backend.requests().last().header("Authorization"),
                 std::optional("Bearer " + http.tokens.token->toUtf8()));
        QVERIFY(http.backend.requestsTo(QStringLiteral("auth/refresh-token")).isEmpty());
        QCOMPARE(http.signInPages->size(), 0);
        QCOMPARE(stores.secure.values.value(refreshTokenKey), *http.tokens.refreshToken);
    }

    // Once read, the session comes from memory: a secure store that stops answering changes
    // nothing for the requests, and renewal writes the new session through.
    void requestsReadTheSessionFromMemory() {
        LocalStoresFixture stores;
        HttpFixture http(stores.local.get());
        http.signIn();
        stores.secure.values.insert(secureStorageKeyJwt, *http.tokens.token);
        stores.secure.values.insert(refreshTokenKey, *http.tokens.refreshToken);
        awaitTask(stores.session->load());
        stores.secure.operations.clear();
        stores.secure.available = false;

        QCOMPARE(run(http.client->get("echo/a")).status(), 200);
        QCOMPARE(run(http.client->get("echo/b")).status(), 200);
        QVERIFY(stores.secure.operations.isEmpty());

        stores.secure.available = true;
        http.backend.accounts().expireAllTokens();
        QCOMPARE(run(http.client->get("echo/c")).status(), 200);
        QCOMPARE(http.backend.requestsTo(QStringLiteral("auth/refresh-token")).size(), 1);
        QCOMPARE(stores.secure.values.value(secureStorageKeyJwt), *stores.session->currentToken());
        QVERIFY(stores.secure.values.value(secureStorageKeyJwt) != *http.tokens.token);
        QCOMPARE(http.signInPages->size(), 0);
    }
};

PELNARI_TEST(SessionStoreTest)
#include "test_session_store.moc"
