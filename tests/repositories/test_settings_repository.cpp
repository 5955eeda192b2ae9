/*
 * Checks how UserRepository combines the settings record stored on this machine with the one the
 * server holds. The tests put a record into the local store, call the repository, then read the
 * store again and look at the requests the fake backend recorded, so that both the returned value
 * and the side effects are pinned. Ringtones tell the sources apart: "sound_2" comes from the
 * server, while "sound_5" and "sound_1" are seeded locally.
 */
#include "feature/domain/entities/settings/setting_chat_param.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "feature/domain/repositories/user_repository.h"
#include "support/app_locator_fixture.h"
#include "support/test_registry.h"

#include <QTest>

// The test tables carry this type through QVariant in addColumn and QFETCH, which needs it known
// to the meta-type system. The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(std::optional<SettingsEntity>)

namespace {

// -1: absent.
std::optional<bool> flagOf(int value) {
    // Gives no value for -1, false for 0 and true for 1. Absent and false must stay distinct,
    // since only a present choice overrides the server's.
    return value < 0 ? std::nullopt : std::optional<bool>(value == 1);
}

// The sound field stays unset, so a merge that wrongly mixed in server fields would show up when
// whole records are compared.
SettingsEntity storedSettings(int enter, const QString& ringtone) {
    SettingsEntity settings;
    settings.enterToSendMessage = flagOf(enter);
    settings.ringtone = ringtone;
    return settings;
}

// The server's settings of the seed user: Enter sends, ringtone "sound_2".
SettingsEntity serverSettings() {
    SettingsEntity settings;
    settings.enterToSendMessage = true;
    settings.sound = QStringLiteral("on");
    settings.ringtone = QStringLiteral("sound_2");
    return settings;
}

} // namespace

class SettingsRepositoryTest : public QObject {
    Q_OBJECT
private slots:
    // Read: this machine's record; refreshed, the server's record with this machine's
    // Enter-to-send choice when it has one. Nothing is stored by reading.
    void settingsMerge_data() {
        QTest::addColumn<bool>("hasLocal");
        QTest::addColumn<int>("localEnter");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<std::optional<SettingsEntity>>("expected");
        const SettingsEntity stored = storedSettings(0, QStringLiteral("sound_5"));
        // The merged record expected on a refresh: sound "on" and ringtone "sound_2" from the
        // server, Enter-to-send false from the local 0. The local "sound_5" must not appear in it.
        SettingsEntity serverWithLocalChoice = serverSettings();
        serverWithLocalChoice.enterToSendMessage = false;
        QTest::newRow("nothing stored") << false << -1 << false << std::optional<SettingsEntity>();
        QTest::newRow("nothing stored, refreshed")
            << false << -1 << true << std::optional(serverSettings());
        QTest::newRow("stored") << true << 0 << false << std::optional(stored);
        QTest::newRow("stored, refreshed")
            << true << 0 << true << std::optional(serverWithLocalChoice);
        // A record exists here but its choice is -1, so the server's true stands. This separates
        // "has a record" from "has a choice".
        QTest::newRow("stored without a choice, refreshed")
            << true << -1 << true << std::optional(serverSettings());
    }
    void settingsMerge() {
        QFETCH(bool, hasLocal);
        QFETCH(int, localEnter);
        QFETCH(bool, refresh);
        QFETCH(std::optional<SettingsEntity>, expected);
        AppLocatorFixture fx;
        fx.signIn();
        const SettingsEntity local = storedSettings(localEnter, QStringLiteral("sound_5"));
        if (hasLocal)
            awaitTask(fx.local().saveSettings(local));

        QCOMPARE(awaitTask(fx.get<UserRepository>().getUserSettings(refresh)), expected);
        const std::optional<SettingsEntity> after = awaitTask(fx.local().getSettings());
        // The store must equal what was put in, even after a refresh. In the "stored, refreshed"
        // row the call returns "sound_2" while the store still holds "sound_5".
        QCOMPARE(after, hasLocal ? std::optional(local) : std::nullopt);
        // The count covers everything since the fixture was made, so signing in and saving locally
        // must not send a request either.
        QCOMPARE(fx.http.backend.requests().size(), refresh ? 1 : 0);
    }

    // Enter-to-send is stored on this machine only, keeping the rest of the record.
    void enterToSendIsStoredLocally_data() {
        QTest::addColumn<bool>("hasLocal");
        QTest::addColumn<std::optional<SettingsEntity>>("expected");
        // With no record to build on, the one created holds the choice alone; sound and ringtone
        // stay unset instead of being filled with defaults.
        SettingsEntity onlyChoice;
        onlyChoice.enterToSendMessage = true;
        QTest::newRow("nothing stored") << false << std::optional(onlyChoice);
        QTest::newRow("stored") << true
                                << std::optional(storedSettings(1, QStringLiteral("sound_5")));
    }
    void enterToSendIsStoredLocally() {
        QFETCH(bool, hasLocal);
        QFETCH(std::optional<SettingsEntity>, expected);
        AppLocatorFixture fx;
        if (hasLocal)
            awaitTask(fx.local().saveSettings(storedSettings(0, QStringLiteral("sound_5"))));
        SettingChatParam param;
        param.enterToSendMessage = true;

        awaitTask(fx.get<UserRepository>().updateChatSetting(param));
        QCOMPARE(awaitTask(fx.local().getSettings()), expected);
        // The fixture is not signed in, and no request may go out: the choice can be stored
        // without a session or a server.
        QVERIFY(fx.http.backend.requests().isEmpty());
    }

    // The ringtone goes to the server first; only a choice it took reaches this machine.
    void ringtoneServerThenLocal_data() {
        QTest::addColumn<QString>("ringtone");
        QTest::addColumn<bool>("dropConnection");
        QTest::addColumn<QString>("storedRingtone");
        QTest::newRow("taken") << QStringLiteral("sound_4") << false << QStringLiteral("sound_4");
        QTest::newRow("refused") << QStringLiteral("sound_9") << false << QStringLiteral("sound_1");
        QTest::newRow("unreachable")
            << QStringLiteral("sound_4") << true << QStringLiteral("sound_1");
    }
    void ringtoneServerThenLocal() {
        QFETCH(QString, ringtone);
        QFETCH(bool, dropConnection);
        QFETCH(QString, storedRingtone);
        AppLocatorFixture fx;
        fx.signIn();
        // "sound_1" is the ringtone to fall back on. It differs from the requested one in each
        // row, so an unchanged record cannot be mistaken for a stored choice.
        awaitTask(fx.local().saveSettings(storedSettings(1, QStringLiteral("sound_1"))));
        if (dropConnection)
            fx.http.backend.injectFault("POST", QStringLiteral("user/setting/ringtone"),
                                        FakeFault::dropped());

        std::optional<QString> answer;
        try {
            answer = awaitTask(fx.get<UserRepository>().updateRingtoneSetting(ringtone));
        } catch (const ServerException&) {
        }
        // A row counts as taken when the requested ringtone is also the one expected in the store:
        // "sound_4" against "sound_4" is taken, "sound_9" against "sound_1" is not. A new row must
        // not request "sound_1", or a refusal would look like a success.
        const bool taken = ringtone == storedRingtone;
        QCOMPARE(answer, taken ? std::optional(QStringLiteral("Nada dering berhasil disimpan"))
                               : std::nullopt);
        // The whole record is compared, so the Enter-to-send choice seeded as 1 must survive a
        // ringtone change as well as a failed one.
        QCOMPARE(awaitTask(fx.local().getSettings()),
                 std::optional(storedSettings(1, storedRingtone)));
        const QList<RecordedRequest> sent =
            fx.http.backend.requestsTo(QStringLiteral("user/setting/ringtone"));
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.first().bodyJson().object().value(QStringLiteral("ringtone")).toString(),
                 ringtone);
    }
};

PELNARI_TEST(SettingsRepositoryTest)
#include "test_settings_repository.moc"
