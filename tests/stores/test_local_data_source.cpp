/*
 * Exercises the local data source against a fixture whose secure store can be preloaded through
 * `values`, switched off through `available`, and asked afterwards which `operations` it ran. A
 * restart of the fixture stands for the next run of the app: stored data stays while what was held
 * only in memory is gone, so tests restart to tell the two apart. Preferences, the account cache
 * and the box of failed messages hang on the same fixture, which lets one call be checked for its
 * effect on several stores. Tasks go through awaitTask, so their effects are in place before the
 * next line looks at them.
 */
#include "core/constants/preference_keys.h"
#include "core/constants/secure_storage_keys.h"
#include "core/exceptions/box_exception.h"
#include "core/exceptions/secure_storage_exception.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "feature/domain/entities/user/login_history_entity.h"
#include "local_stores_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace SecureStorageKeys;

// Holds all the fields a readable user needs here: the "missing email" row of getUser_data shows
// that the same object without its email is not accepted.
const QString userJson =
    QStringLiteral(R"({"user_id":7,"email":"ana@example.com","name":"Ana","role_id":4})");

// Messages built from the same content and createdAt differ only in their id, which the removal
// test relies on to make twins.
MessageEntity failedMessage(const QString& content, const QString& createdAt, qint64 id = 0) {
    MessageEntity message;
    message.messageId = id;
    message.content = content;
    message.buyerId = 42;
    message.createdAt = createdAt;
    message.isSendMessage = MessageEntity::failed;
    message.logMessage = QStringLiteral("no_internet");
    return message;
}

// A Qt message handler is a plain function pointer and cannot carry state, so the texts land in
// this file-wide list. It outlives a single test, so whoever installs the handler empties it
// first.
QStringList capturedMessages;
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    capturedMessages.append(message);
}

} // namespace

// Qt Test runs the private slots as tests, with getUser_data feeding rows to getUser. Each test
// builds its own fixture, so none depends on what another stored.
class LocalDataSourceTest : public QObject {
    Q_OBJECT
private slots:
    void reinstallWipeHappensOnce() {
        LocalStoresFixture stores;
        // A fresh fixture has no hasRunBefore flag, so this token looks like one left behind by an
        // earlier installation.
        stores.secure.values.insert(secureStorageKeyJwt, QStringLiteral("old-session"));

        awaitTask(stores.local->clearSecureStorageOnReinstall());
        QVERIFY(stores.secure.values.isEmpty());
        QCOMPARE(stores.preferences->getBool(PreferenceKeys::hasRunBefore), std::optional(true));

        stores.secure.values.insert(secureStorageKeyJwt, QStringLiteral("new-session"));
        stores.restart();
        // The first wipe is already in the log and must be cleared out. An empty log afterwards
        // proves more than the surviving token does: with the flag set, the call does not touch
        // the secure store at all.
        stores.secure.operations.clear();
        awaitTask(stores.local->clearSecureStorageOnReinstall());
        QVERIFY(stores.secure.operations.isEmpty());
        QCOMPARE(stores.secure.values.value(secureStorageKeyJwt), QStringLiteral("new-session"));
    }

    // A wipe that failed must not be recorded as done, or the old session would survive.
    void failedWipeIsTriedAgainAtTheNextStart() {
        LocalStoresFixture stores;
        stores.secure.values.insert(secureStorageKeyJwt, QStringLiteral("old-session"));
        stores.secure.available = false;
        awaitTask(stores.local->clearSecureStorageOnReinstall());
        // getBool gives an optional, so this checks that the flag is absent, not that it was
        // stored as false.
        QVERIFY(!stores.preferences->getBool(PreferenceKeys::hasRunBefore));

        stores.secure.available = true;
        stores.restart();
        awaitTask(stores.local->clearSecureStorageOnReinstall());
        QVERIFY(stores.secure.values.isEmpty());
        QCOMPARE(stores.preferences->getBool(PreferenceKeys::hasRunBefore), std::optional(true));
    }

    // Two kinds of "no user" are told apart by the number of reads. Nothing stored, empty text and
    // {} are settled answers and cost one read. Text that does not give a user, such as a list or
    // an object without email, is read again until userReadTries is reached. The count comes from
    // the class, so the rows follow if it changes.
    void getUser_data() {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("hasUser");
        QTest::addColumn<int>("reads");
        const int tries = LocalDataSource::userReadTries;
        QTest::newRow("nothing stored") << std::optional<QString>() << false << 1;
        QTest::newRow("empty text") << std::optional(QString()) << false << 1;
        QTest::newRow("{}") << std::optional(QStringLiteral("{}")) << false << 1;
        QTest::newRow("not JSON") << std::optional(QStringLiteral("{user")) << false << tries;
        QTest::newRow("a list") << std::optional(QStringLiteral("[1]")) << false << tries;
        QTest::newRow("missing email")
            << std::optional(QStringLiteral(R"({"user_id":7,"name":"Ana","role_id":4})")) << false
            << tries;
        QTest::newRow("a user") << std::optional(userJson) << true << 1;
    }
    void getUser() {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, hasUser);
        QFETCH(int, reads);
        LocalStoresFixture stores;
        // The optional keeps "no entry under the key" apart from "an entry with empty text"; only
        // the latter is inserted.
        if (stored)
            stores.secure.values.insert(loginUserKey, *stored);
        const std::optional<UserEntity> user = awaitTask(stores.local->getUser());
        QCOMPARE(user.has_value(), hasUser);
        if (user)
            QCOMPARE(user->name, QStringLiteral("Ana"));
        // Matches the whole log entry, so only reads of the user key count and other operations do
        // not disturb the number.
        QCOMPARE(stores.secure.operations.count(QStringLiteral("read ") + loginUserKey), reads);
    }

    // The account cache follows the data source's writes and sign-out, and says so.
    void userAndSettingsWritesReachTheAccountCache() {
        LocalStoresFixture stores;
        QSignalSpy userChanges(stores.account.get(), &AccountHelper::userChanged);
        QSignalSpy settingsChanges(stores.account.get(), &AccountHelper::settingsChanged);
        awaitTask(stores.local->setUser(userJson));
        // The cache is filled by setUser itself; loadAccountCache has not been called yet.
        QVERIFY(stores.account->user());
        QCOMPARE(stores.account->user()->userId, 7);
        QCOMPARE(userChanges.size(), 1);

        SettingsEntity settings;
        settings.enterToSendMessage = true;
        settings.ringtone = QStringLiteral("sound_3");
        awaitTask(stores.local->saveSettings(settings));
        QCOMPARE(stores.account->settings(), std::optional(settings));
        QCOMPARE(settingsChanges.size(), 1);
        // The same settings again change nothing.
        awaitTask(stores.local->saveSettings(settings));
        // The spy adds up signals over its life, so a second announcement for equal settings would
        // make this 2.
        QCOMPARE(settingsChanges.size(), 1);

        stores.restart();
        // A restarted account cache starts empty and stays so until loadAccountCache fills it from
        // the stores.
        QVERIFY(!stores.account->user());
        awaitTask(loadAccountCache(*stores.local, *stores.account));
        QCOMPARE(stores.account->user()->userId, 7);
        QCOMPARE(stores.account->settings(), std::optional(settings));

        // The earlier spies were attached before the restart, so a new one watches the account
        // helper that the fixture holds now. It also starts from zero: sign-out drops both user
        // and settings but must announce the user change just once.
        QSignalSpy cleared(stores.account.get(), &AccountHelper::userChanged);
        awaitTask(stores.local->deleteLoginSession());
        QVERIFY(!stores.account->user());
        QVERIFY(!stores.account->settings());
        QCOMPARE(cleared.size(), 1);
    }

    void settingsAreLoadedOnlyWithACachedUser() {
        LocalStoresFixture stores;
        SettingsEntity settings;
        settings.ringtone = QStringLiteral("sound_2");
        // Saved without any user, so the first load below finds settings on disk and still has to
        // leave the cache empty.
        awaitTask(stores.local->saveSettings(settings));
        stores.restart();
        awaitTask(loadAccountCache(*stores.local, *stores.account));
        QVERIFY(!stores.account->user());
        QVERIFY(!stores.account->settings());

        // Put straight into the store, past setUser, so the account cache learns of the user only
        // from the load that follows. That the settings then appear too shows that the first load
        // skipped them without deleting them.
        stores.secure.values.insert(loginUserKey, userJson);
        awaitTask(loadAccountCache(*stores.local, *stores.account));
        QVERIFY(stores.account->user());
        QCOMPARE(stores.account->settings(), std::optional(settings));
    }

    void deleteLoginSessionRunsInOrder() {
        LocalStoresFixture stores;
        // Filling every known key makes the final comparison complete: whatever sign-out leaves
        // behind shows up in `kept`.
        for (const QString& key : SecureStorageKeys::all())
            stores.secure.values.insert(key, key + QStringLiteral("-value"));
        // Replaces the placeholder from the loop, which is not JSON, because loadAccountCache
        // needs a readable user for the cache to hold one before sign-out.
        stores.secure.values.insert(loginUserKey, userJson);
        awaitTask(stores.local->setWindowsId(QStringLiteral("device-1")));
        awaitTask(loadAccountCache(*stores.local, *stores.account));
        QVERIFY(stores.account->user());

        // What each deletion sees of the later steps: they must not have run yet.
        QStringList seen;
        // Runs at each secure store operation and notes which later steps have not happened yet.
        // While the first token is being deleted, for example, the entry is "delete ", the key,
        // then " | windowsId | user". Had the preference or the cache been cleared earlier, its
        // suffix would be missing.
        stores.secure.onOperation = [&](const QString& operation) {
            seen.append(operation +
                        (stores.preferences->getString(PreferenceKeys::windowsId)
                             ? QStringLiteral(" | windowsId")
                             : QString()) +
                        (stores.account->user() ? QStringLiteral(" | user") : QString()));
        };
        stores.secure.operations.clear();
        awaitTask(stores.local->deleteLoginSession());

        const QString later = QStringLiteral(" | windowsId | user");
        // Compares order as well as content: access token, refresh token, user, then the FCM
        // token, all before the windows id and the cached user go.
        QCOMPARE(seen, (QStringList{QStringLiteral("delete ") + secureStorageKeyJwt + later,
                                    QStringLiteral("delete ") + refreshTokenKey + later,
                                    QStringLiteral("delete ") + loginUserKey + later,
                                    QStringLiteral("delete ") + secureStorageKeyFCMToken + later}));
        QVERIFY(!stores.preferences->getString(PreferenceKeys::windowsId));
        QVERIFY(!stores.account->user());
        QStringList kept = stores.secure.values.keys();
        kept.sort();
        // Environment, login history and host URL outlive a sign-out. Both lists are sorted so
        // that the order of the keys does not matter.
        QStringList expectedKept{environmentName, loginHistory, hostUrl};
        expectedKept.sort();
        QCOMPARE(kept, expectedKept);
    }

    // Unlike setToken or setUser, which carry on when the store refuses, sign-out lets the
    // exception reach its caller.
    void deleteLoginSessionPassesErrorsOn() {
        LocalStoresFixture stores;
        stores.secure.available = false;
        QVERIFY_THROWS_EXCEPTION(SecureStorageException,
                                 awaitTask(stores.local->deleteLoginSession()));
    }

    // Without a usable secure store: the session's tokens and user are kept in memory for this
    // run, other readers give nothing, writers carry on, and the logged failures never hold a
    // secret. After a restart the unreadable session is an error, not an empty session.
    void unavailableSecureStoreNeverLeaksASecret() {
        LocalStoresFixture stores;
        stores.secure.available = false;
        capturedMessages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        awaitTask(stores.local->setToken(QStringLiteral("tok-S3CRET")));
        awaitTask(stores.local->setRefreshToken(QStringLiteral("refresh-S3CRET")));
        // Carries a secret but none of the fields of a user, so getUser below answers none even
        // though the tokens written beside it are still readable.
        awaitTask(stores.local->setUser(QStringLiteral(R"({"password":"S3CRET"})")));
        const auto token = awaitTask(stores.local->getToken());
        const auto user = awaitTask(stores.local->getUser());
        const auto history = awaitTask(stores.local->getLoginHistory());
        // Drops the copies held in memory while the store stays off, so the token can come from
        // neither place and getToken has to throw.
        stores.restart();
        QVERIFY_THROWS_EXCEPTION(SecureStorageException, awaitTask(stores.local->getToken()));
        qInstallMessageHandler(previous);

        QCOMPARE(token, std::optional<QString>("tok-S3CRET"));
        QVERIFY(!user && !history);
        // Without this check the next one would also pass if nothing had been logged at all.
        QVERIFY(!capturedMessages.isEmpty());
        QVERIFY(!capturedMessages.join(u'\n').contains(QLatin1String("S3CRET")));
        QFile preferences(stores.preferencesFile());
        // The file need not exist, and then there is no text to search.
        if (preferences.open(QIODevice::ReadOnly))
            QVERIFY(!preferences.readAll().contains("S3CRET"));
    }

    // A keyring that refuses the write (declined, or locked) still leaves the signed-in user
    // known for this run, to the data source and the account cache: requests need its tenant.
    // Sign-out forgets it, and a new run does not find it.
    void userRefusedByTheSecureStoreIsKeptForTheRun() {
        LocalStoresFixture stores;
        stores.secure.available = false;
        awaitTask(stores.local->setUser(userJson));
        QVERIFY(stores.account->user());
        QCOMPARE(stores.account->user()->userId, 7);
        std::optional<UserEntity> user = awaitTask(stores.local->getUser());
        QVERIFY(user);
        QCOMPARE(user->userId, 7);

        stores.secure.available = true;
        // The store answers again but has no user, and that empty answer must not displace the
        // copy in memory.
        QVERIFY(awaitTask(stores.local->getUser())); // the store holds nothing newer
        awaitTask(stores.local->deleteLoginSession());
        QVERIFY(!awaitTask(stores.local->getUser()));

        stores.secure.available = false;
        awaitTask(stores.local->setUser(userJson));
        // The store is back before the restart, so the missing user below comes from the lost
        // memory copy and not from a failing read.
        stores.secure.available = true;
        stores.restart();
        QVERIFY(!awaitTask(stores.local->getUser()));
    }

    void secureValuesRoundTrip() {
        LocalStoresFixture stores;
        awaitTask(stores.local->setToken(QStringLiteral("access")));
        awaitTask(stores.local->setRefreshToken(QStringLiteral("refresh")));
        awaitTask(stores.local->setHostUrl(QStringLiteral("https://host.example/")));
        QVERIFY(!awaitTask(stores.local->getLoginHistory()));
        LoginHistoryEntity history;
        history.email = QStringLiteral("ana@example.com");
        awaitTask(stores.local->setLoginHistory(history));

        QCOMPARE(awaitTask(stores.local->getToken()), std::optional(QStringLiteral("access")));
        QCOMPARE(awaitTask(stores.local->getRefreshToken()),
                 std::optional(QStringLiteral("refresh")));
        QCOMPARE(awaitTask(stores.local->getHostUrl()),
                 std::optional(QStringLiteral("https://host.example/")));
        QCOMPARE(awaitTask(stores.local->getLoginHistory()), std::optional(history));
    }

    void preferencesSurviveARestart() {
        LocalStoresFixture stores;
        awaitTask(stores.local->setThemeMode(QStringLiteral("dark")));
        // Writes past the preference store, directly into its file. The temporary QSettings saves
        // its change when it is destroyed at the end of the statement, so the restarted store
        // finds it.
        QSettings(stores.preferencesFile(), QSettings::IniFormat)
            .setValue(PreferenceKeys::language, QStringLiteral("en"));
        stores.restart();
        QCOMPARE(awaitTask(stores.local->getThemeMode()), std::optional(QStringLiteral("dark")));
        QCOMPARE(stores.local->getLanguage(), std::optional(QStringLiteral("en")));
    }

    void settingsAreAbsentUntilSaved() {
        LocalStoresFixture stores;
        QVERIFY(!awaitTask(stores.local->getSettings()));
    }

    void ofTwoEqualFailedMessagesExactlyOneIsRemoved() {
        LocalStoresFixture stores;
        const MessageEntity first = failedMessage(QStringLiteral("halo"), QStringLiteral("t1"), 1);
        const MessageEntity other = failedMessage(QStringLiteral("halo"), QStringLiteral("t2"), 2);
        const MessageEntity twin = failedMessage(QStringLiteral("halo"), QStringLiteral("t1"), 3);
        for (const MessageEntity& message : {first, other, twin})
            awaitTask(stores.local->saveFailedMessage(message));

        // Edited with a new id, the message is still the same failed message.
        const MessageEntity edited =
            failedMessage(QStringLiteral("halo"), QStringLiteral("t1"), 99);
        // The id 99 matches nothing stored, but content and creation time fit both first and twin.
        // The earliest match goes, and the order proves it: from first, other, twin remain other,
        // twin, whereas removing the twin would leave first, other.
        QVERIFY(awaitTask(stores.local->deleteFailedMessage(edited)));
        QCOMPARE(awaitTask(stores.local->getFailedMessages()), (QList<MessageEntity>{other, twin}));

        // Shares its creation time with two stored messages but not its content, so one equal
        // field is not enough to remove anything.
        const MessageEntity unknown = failedMessage(QStringLiteral("other"), QStringLiteral("t1"));
        QVERIFY(!awaitTask(stores.local->deleteFailedMessage(unknown)));
        QCOMPARE(awaitTask(stores.local->getFailedMessages()).size(), 2);
    }

    // A record that no longer reads is skipped: the failed replies around it still show,
    // and one of them can still be removed.
    void unreadableFailedMessageIsSkipped() {
        LocalStoresFixture stores;
        const MessageEntity before = failedMessage(QStringLiteral("satu"), QStringLiteral("t1"), 1);
        const MessageEntity after = failedMessage(QStringLiteral("dua"), QStringLiteral("t2"), 2);
        awaitTask(stores.local->saveFailedMessage(before));
        // Inserted through the box service because saveFailedMessage would only write whole
        // records. It carries the right type id, so only its contents are unreadable, and it is
        // placed between two good records.
        BoxRecord truncated{0, MessageEntityCodec::typeId, QByteArray("\x82\x01", 2)};
        awaitTask(stores.hive->insert(HiveService::boxFailedMessage, truncated));
        awaitTask(stores.local->saveFailedMessage(after));
        QCOMPARE(awaitTask(stores.local->getFailedMessages()),
                 (QList<MessageEntity>{before, after}));
        // This message lies behind the unreadable record, so the search for it has to get past
        // that record too.
        QVERIFY(awaitTask(stores.local->deleteFailedMessage(after)));
        QCOMPARE(awaitTask(stores.local->getFailedMessages()), QList<MessageEntity>{before});
    }

    void failedMessagesSurviveARestart() {
        LocalStoresFixture stores;
        MessageEntity message = failedMessage(QStringLiteral("halo"), QStringLiteral("t1"));
        // A text and a number, so both kinds of JSON value have to survive being stored and read
        // back.
        message.extraInfo = QJsonObject{{QStringLiteral("image_url"), QStringLiteral("a.png")},
                                        {QStringLiteral("attachment_type"), 2}};
        message.imagePath = QStringLiteral("/tmp/a.png");
        awaitTask(stores.local->saveFailedMessage(message));
        stores.restart();
        QCOMPARE(awaitTask(stores.local->getFailedMessages()), QList<MessageEntity>{message});
    }
};

// The .moc file is included below because a class with Q_OBJECT is declared in this .cpp file, not
// in a header.
PELNARI_TEST(LocalDataSourceTest)
#include "test_local_data_source.moc"
