#include "core/services/local/keychain_secure_storage.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QTest>
#include <QUuid>

// One real round trip through the system keychain. It needs a D-Bus session with an unlocked
// Secret Service, as scripts/test provides (dbus-run-session + scripts/with-keyring).
class KeychainSecureStorageTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip() {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no D-Bus session: run under dbus-run-session with scripts/with-keyring");
        // A service name of its own, so the test never touches the app's entries.
        const QString service =
            QStringLiteral("PelnariChatTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString key = QStringLiteral("refreshTokenKey");
        const QString other = QStringLiteral("loginHistory");
        KeychainSecureStorage storage(service, {key, other});

        QCOMPARE(awaitTask(storage.read(key)), std::nullopt);
        awaitTask(storage.write(key, QStringLiteral("first ✓")));
        awaitTask(storage.write(key, QStringLiteral("second ✓")));
        awaitTask(storage.write(other, QStringLiteral("{\"email\":\"a@b.c\"}")));
        QCOMPARE(awaitTask(storage.read(key)), std::optional(QStringLiteral("second ✓")));

        // A second client over the same service sees what the first stored.
        KeychainSecureStorage reopened(service, {key, other});
        QCOMPARE(awaitTask(reopened.read(other)),
                 std::optional(QStringLiteral("{\"email\":\"a@b.c\"}")));

        awaitTask(reopened.deleteKey(key));
        QCOMPARE(awaitTask(reopened.read(key)), std::nullopt);
        awaitTask(reopened.deleteKey(key));

        // A write that begins while a delete is under way wins; the store knows it.
        QCoro::Task<> deleting = reopened.deleteKey(other);
        QCoro::Task<> writing = reopened.write(other, QStringLiteral("after the delete"));
        awaitTask(std::move(deleting));
        awaitTask(std::move(writing));
        QCOMPARE(awaitTask(reopened.read(other)),
                 std::optional(QStringLiteral("after the delete")));

        awaitTask(reopened.write(key, QStringLiteral("again")));
        awaitTask(reopened.deleteAll());
        QCOMPARE(awaitTask(reopened.read(key)), std::nullopt);
        QCOMPARE(awaitTask(reopened.read(other)), std::nullopt);
    }
};

PELNARI_TEST(KeychainSecureStorageTest)
#include "test_keychain_secure_storage.moc"
