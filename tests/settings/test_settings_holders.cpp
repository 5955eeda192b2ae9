/*
 * Drives the objects behind the settings page against a temporary local store, a fake backend and
 * a manual clock, covering Enter-to-send, ringtone, theme and backend address. Changes to the
 * first three show or are marked at once but take effect 500 ms after the last one, so the tests
 * step the clock to the edge of that delay and then wait for the asynchronous work to finish.
 * Results are checked in several places: the page, the shared holder, the local store and what the
 * backend received. Theme tests also touch process-wide state and put it back at the end.
 */
#include "center_content/center_chat_controller.h"
#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/theme_cubit.h"
#include "core/configs/stored_preference.h"
#include "core/constants/enums/environment_enum.h"
#include "core/constants/enums/theme_setting_enum.h"
#include "core/constants/preference_keys.h"
#include "core/constants/secure_storage_keys.h"
#include "core/services/notifications/notification_service.h"
#include "core/services/ui_context.h"
#include "cubits/setting_environment/setting_environment_cubit.h"
#include "cubits/setting_theme/setting_theme_cubit.h"
#include "cubits/settings/settings_cubit.h"
#include "cubits/update_settings/update_settings_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/notifications/buyer_message_toasts.h"
#include "feature/domain/usecases/auth/logout_user_use_case.h"
#include "feature/domain/usecases/setting/get_settings_use_case.h"
#include "feature/domain/usecases/setting/get_stored_environment_use_case.h"
#include "feature/domain/usecases/setting/store_environment_use_case.h"
#include "feature/domain/usecases/setting/update_chat_setting_use_case.h"
#include "feature/domain/usecases/setting/update_ringtone_setting_use_case.h"
#include "home_world.h"
#include "injection/local_store_registrations.h"
#include "support/app_locator_fixture.h"
#include "support/gateway_faults.h"
#include "support/manual_clock.h"
#include "support/recording_notifier.h"
#include "support/test_registry.h"
#include "ui_support/ui_test_env.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

// Fields other than these two keep their defaults, so comparing a whole record also shows that
// nothing else was filled in. An empty optional means "not chosen", which differs from false.
SettingsEntity record(std::optional<bool> enter, std::optional<QString> ringtone) {
    SettingsEntity settings;
    settings.enterToSendMessage = enter;
    settings.ringtone = std::move(ringtone);
    return settings;
}

// The seed user's settings over a temporary box and the fake backend, with the holders a
// settings page makes on a test clock and a recording player.
struct SettingsWorld {
    AppLocatorFixture fx;
    ManualClock clock;
    RecordingSoundPlayer player;
    // Built from use cases that the fixture supplies, so it must stay declared after fx: members
    // are constructed in this order and destroyed in reverse.
    SettingsCubit settings{fx.get<GetSettingsUseCase>(), fx.get<UpdateChatSettingUseCase>()};

    SettingsWorld() { fx.signIn(); }

    // The seed user's session, stored as this user (as sign-in stores the user).
    void signInAs(qint64 userId) {
        fx.signIn();
        UserEntity user = HomeWorld::seedUser();
        user.userId = userId;
        // Overwrites the user that signing in has just stored, so the order matters: the other way
        // round, the seed user's own id would come back.
        awaitTask(fx.local().setUser(
            QString::fromUtf8(QJsonDocument(user.toJson()).toJson(QJsonDocument::Compact))));
    }
    // The fake backend keys settings by e-mail address in lower case, hence toLower().
    void serve(const QJsonObject& setting) {
        fx.http.backend.world().settings.insert(seedEmail().toLower(), setting);
    }
    std::optional<SettingsEntity> stored() { return awaitTask(fx.local().getSettings()); }
    void store(const SettingsEntity& settings) { awaitTask(fx.local().saveSettings(settings)); }
    // The comparison relies on the order of the state kinds: it lets through both loaded and
    // failed, so a test that expects a failure can use this helper too.
    void load(bool refresh = false) {
        settings.getSettings(refresh);
        QTRY_VERIFY(settings.state().kind >= SettingsState::hasData_);
    }
    // The page keeps using this world's holder, player and clock, so it must be destroyed before
    // the world. Handing it out as a unique_ptr lets a test end the page early with reset() and
    // look at what is left behind.
    std::unique_ptr<UpdateSettingsCubit> page() {
        auto update = std::make_unique<UpdateSettingsCubit>(
            fx.get<UpdateChatSettingUseCase>(), fx.get<UpdateRingtoneSettingUseCase>(),
            fx.get<GetSettingsUseCase>(), player, clock);
        update->setSettings(&settings);
        return update;
    }
    // Lists what was sent, not what was accepted: a post answered with an injected fault is in
    // here too, in the order of arrival.
    QStringList ringtonesPosted() const {
        QStringList out;
        for (const auto& request : fx.http.backend.requestsTo(u"user/setting/ringtone"_s))
            out.append(QJsonDocument::fromJson(request.body)["ringtone"].toString());
        return out;
    }
};

// Sets window and text colours together, since the platform's brightness is read from how they
// contrast. The palette belongs to the whole application and outlives the test, so whoever sets it
// dark must set it back.
void setPlatformDark(bool dark) {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x20) : QColor(Qt::white));
    palette.setColor(QPalette::WindowText, dark ? QColor(Qt::white) : QColor(Qt::black));
    QGuiApplication::setPalette(palette);
}

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds. Apart from the process-wide
// theme and palette, a test builds what it needs itself, so rows do not see each other's changes.
class SettingsHoldersTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesTheDefaults() {
        SettingsWorld world;
        QList<int> kinds;
        // Connected before the load, because the loading state is gone again by the time load()
        // returns.
        connect(&world.settings, &CubitBase::stateChanged, this,
                [&] { kinds.append(world.settings.state().kind); });

        world.load();

        QCOMPARE(kinds, (QList<int>{SettingsState::loading, SettingsState::hasData_}));
        QCOMPARE(world.settings.state().settings, record(false, std::nullopt));
        QCOMPARE(world.stored(), record(false, std::nullopt));
        QCOMPARE(world.fx.get<AccountHelper>().settings(), record(false, std::nullopt));
        // With nothing stored and no refresh asked for, the defaults come from this machine alone
        // and the backend is not asked.
        QVERIFY(world.fx.http.backend.requestsTo(u"user/setting/detail"_s).isEmpty());
    }

    // Refreshed: the backend's sound and ringtone with this machine's Enter choice, and
    // nothing written here.
    void refreshMergesWithoutWriting_data() {
        QTest::addColumn<std::optional<SettingsEntity>>("local");
        QTest::addColumn<bool>("expectedEnter");
        // Local Enter is true and the backend says false: true stays. The ringtone goes the other
        // way, from the local sound_1 to the backend's sound_3.
        QTest::newRow("local choice wins") << std::optional(record(true, u"sound_1"_s)) << true;
        QTest::newRow("no local record: the backend's choice")
            << std::optional<SettingsEntity>() << false;
    }
    void refreshMergesWithoutWriting() {
        QFETCH(std::optional<SettingsEntity>, local);
        QFETCH(bool, expectedEnter);
        SettingsWorld world;
        if (local)
            world.store(*local);
        world.serve({{u"enter_to_send_message"_s, false},
                     {u"sound"_s, u"on"_s},
                     {u"ringtone"_s, u"sound_3"_s}});

        world.load(true);

        QCOMPARE(world.settings.state().kind, int(SettingsState::hasData_));
        SettingsEntity expected = record(expectedEnter, u"sound_3"_s);
        expected.sound = u"on"_s;
        QCOMPARE(world.settings.state().settings, expected);
        // The store still holds exactly what it held before, which in the second row is no record
        // at all.
        QCOMPARE(world.stored(), local);
    }

    void aFailedLoadKeepsTheOldRecord() {
        SettingsWorld world;
        world.store(record(true, u"sound_2"_s));
        world.load(true);
        const std::optional<SettingsEntity> before = world.settings.settings();
        // Injected only after one good refresh, so that there is a loaded record to lose.
        world.fx.http.backend.injectFault(u"user/setting/detail"_s, FakeFault{.status = 500});

        world.load(true);

        // The state turns to failed, yet settings() still returns the earlier record, so readers
        // keep working values while the message reports the failure.
        QCOMPARE(world.settings.state().kind, int(SettingsState::failed));
        QCOMPARE(world.settings.state().message, qtTrId("settings_load_failed"));
        QCOMPARE(world.settings.settings(), before);
    }

    // Each change shows at once; the save waits 500 ms after the last one, and a page closed
    // before then saves the last change at once.
    void enterToSendIsSavedOnceAfterTheLastChange_data() {
        QTest::addColumn<bool>("closeEarly");
        QTest::newRow("kept open") << false;
        QTest::newRow("closed within 500 ms") << true;
    }
    void enterToSendIsSavedOnceAfterTheLastChange() {
        QFETCH(bool, closeEarly);
        SettingsWorld world;
        world.load();
        // Made after the load, so that only saves caused by the page are counted.
        QSignalSpy writes(&world.fx.local(), &LocalDataSource::settingsStored);
        auto page = world.page();
        QSignalSpy effects(page.get(), &CubitBase::effect);

        // The changes fall at 0, 200 and 400 ms, each restarting the wait, so the save is due at
        // 900 ms. The middle one is false and the last true, which tells a save of the last value
        // from a save of an earlier one.
        page->changeEnterToSend(true, true);
        world.clock.advance(200ms);
        page->changeEnterToSend(false, true);
        world.clock.advance(200ms);
        page->changeEnterToSend(true, true);
        QVERIFY(page->state().enterToSend);
        // The clock now stands at 899 ms, one short of the save.
        world.clock.advance(499ms);
        if (closeEarly) {
            page->close();
            page.reset();
            // Saved without waiting for the rest of the delay, and the shared settings follow.
            QTRY_COMPARE(world.stored(), record(true, std::nullopt));
            QTRY_VERIFY(world.settings.state().hasData() && world.settings.state().enterToSend());
            // Goes well past the moment the save was due: the early save must have replaced the
            // waiting one, or a second write would show up.
            world.clock.advance(1s);
            QCOMPARE(writes.size(), 1);
            return;
        }
        world.clock.advance(1ms);
        QTRY_COMPARE(page->state().kind, int(UpdateSettingsState::success));
        QCOMPARE(writes.size(), 1);
        QCOMPARE(world.stored(), record(true, std::nullopt));
        QCOMPARE(effects.size(), 1);
        const Effect toast = effects.first().first().value<Effect>();
        QCOMPARE(toast.kind, Effect::ToastSuccess);
        QCOMPARE(toast.message, qtTrId("setting_chat_turned_on"));
        // The reload follows the save.
        QTRY_VERIFY(world.settings.state().hasData() && world.settings.state().enterToSend());
        QVERIFY(world.fx.http.backend.requestsTo(u"user/setting/ringtone"_s).isEmpty());
    }

    // The Enter switch and the ringtone wait each on their own: two quick changes are both
    // saved, whether the page stays open or closes before the wait is over.
    void quickChangesOfTwoSettingsAreBothSaved_data() {
        QTest::addColumn<bool>("closeEarly");
        QTest::newRow("kept open") << false;
        QTest::newRow("closed within 500 ms") << true;
    }
    void quickChangesOfTwoSettingsAreBothSaved() {
        QFETCH(bool, closeEarly);
        SettingsWorld world;
        world.load();
        auto page = world.page();

        // The Enter change is due at 500 ms and the ringtone at 600 ms. With a single shared wait,
        // the tap at 100 ms would have pushed the first change out.
        page->changeEnterToSend(true);
        world.clock.advance(100ms);
        page->tapRingtone(u"sound_2"_s);
        // Destroyed without a call to close() first, so the destructor alone has to bring both
        // waiting changes out. The clock then stays at 100 ms.
        if (closeEarly)
            page.reset();
        else
            world.clock.advance(500ms);

        QTRY_COMPARE(world.ringtonesPosted(), QStringList{u"sound_2"_s});
        QTRY_COMPARE(world.stored(), record(true, u"sound_2"_s));
    }

    // The ringtone is the user's, Enter-to-send the machine's: a user who signs in after
    // another on this machine gets no ringtone of the other's, the machine's Enter key stays,
    // and the first user finds their own ringtone again.
    void ringtoneFollowsTheSignedInUser() {
        SettingsWorld world;
        world.signInAs(101);
        // Starts user 101 with the machine's Enter choice on and no ringtone, so any ringtone seen
        // later comes from the tap below.
        world.store(record(true, std::nullopt));
        world.load();
        auto page = world.page();
        page->tapRingtone(u"sound_4"_s);
        world.clock.advance(500ms);
        QTRY_COMPARE(page->state().kind, int(UpdateSettingsState::success));
        AccountHelper& account = world.fx.get<AccountHelper>();
        // Saving also updates the copy held by the account helper, not just the store.
        QCOMPARE(account.settings()->ringtone, u"sound_4"_s);
        page.reset();

        awaitTask(world.fx.local().deleteLoginSession());
        world.signInAs(102);
        // The same store now reads differently: Enter is still true, but sound_4 was saved under
        // user 101 and is not shown to 102.
        QCOMPARE(world.stored(), record(true, std::nullopt));
        // As the app starts with this user signed in, and as the desktop frame loads them.
        awaitTask(loadAccountCache(world.fx.local(), account));
        QCOMPARE(account.settings(), std::optional(record(true, std::nullopt)));
        world.load();
        // No ringtone is reported as an empty string here, while the stored record has an empty
        // optional.
        QCOMPARE(world.settings.state().ringtone(), QString());

        awaitTask(world.fx.local().deleteLoginSession());
        world.signInAs(101);
        // Ending the session did not erase the ringtone; it was kept for user 101 and comes back
        // with them.
        QCOMPARE(world.stored(), record(true, u"sound_4"_s));
    }

    // Signed out and in again in one run, as the same user or another: every reader of the
    // signed-in user's settings reads what is stored for that user (Enter-to-send is the
    // machine's, the ringtone the user's), not the last session's and not nothing.
    void settingsReadersFollowTheNextSignIn_data() {
        QTest::addColumn<qint64>("nextUser");
        QTest::addColumn<QString>("ringtone");
        QTest::addColumn<QString>("sound");
        // Enter-to-send has no column because it must be on for either user. The ringtone and the
        // sound file made from it depend on who signs in, and are empty for a user who has chosen
        // none.
        QTest::newRow("the same user") << qint64(101) << u"sound_4"_s << u"sounds/sound_4.wav"_s;
        QTest::newRow("another user") << qint64(102) << QString() << QString();
    }
    void settingsReadersFollowTheNextSignIn() {
        QFETCH(qint64, nextUser);
        QFETCH(QString, ringtone);
        QFETCH(QString, sound);
        SettingsWorld world;
        world.signInAs(101);
        world.load();
        auto page = world.page();
        page->changeEnterToSend(true);
        page->tapRingtone(u"sound_4"_s);
        world.clock.advance(500ms);
        // Waits until both changes have been stored before the page goes and the session ends.
        QTRY_COMPARE(world.stored(), record(true, u"sound_4"_s));
        page.reset();
        // The toasts outlive a session, as the app's do.
        RecordingNotifier notifier;
        NotificationService notifications(notifier, world.player, world.clock);
        BuyerMessageToasts toasts(notifications, world.fx.get<AccountHelper>());
        QCOMPARE(toasts.chosenSound(), u"sounds/sound_4.wav"_s);

        awaitTask(world.fx.local().deleteLoginSession());
        world.signInAs(nextUser);
        // The new session's frame: its composer, its settings holder and the settings page.
        CenterChatController composer(world.fx.locator, world.clock);
        world.load();
        auto settingsPage = world.page();

        QTRY_VERIFY(composer.enterToSend());
        // This object was made in the first session and is not rebuilt, so for another user its
        // answer has to change from sounds/sound_4.wav to empty by itself.
        QTRY_COMPARE(toasts.chosenSound(), sound);
        QVERIFY(world.settings.state().enterToSend());
        QCOMPARE(world.settings.state().ringtone(), ringtone);
        QVERIFY(settingsPage->state().enterToSend);
        QCOMPARE(settingsPage->state().ringtone, ringtone);
    }

    // Every tap previews; only the last tap within 500 ms is posted, then stored here.
    void ringtonesPreviewAndSaveTheLast() {
        SettingsWorld world;
        world.load();
        auto page = world.page();
        QCOMPARE(page->state().ringtone, QString());

        // Taps at 0 and 300 ms: the second restarts the wait, so the one post goes out at 800 ms
        // and sound_1 is not sent.
        page->tapRingtone(u"sound_1"_s);
        world.clock.advance(300ms);
        page->tapRingtone(u"sound_4"_s);
        // Checked before the clock moves again, since a preview does not wait for the delay. Each
        // tap stops the player first, so two sounds do not overlap.
        QCOMPARE(world.player.calls, (QStringList{u"stop"_s, u"play:sounds/sound_1.wav"_s,
                                                  u"stop"_s, u"play:sounds/sound_4.wav"_s}));
        world.clock.advance(500ms);

        QTRY_COMPARE(page->state().kind, int(UpdateSettingsState::success));
        QCOMPARE(world.ringtonesPosted(), QStringList{u"sound_4"_s});
        QCOMPARE(world.stored()->ringtone, u"sound_4"_s);
        QTRY_COMPARE(world.settings.state().ringtone(), u"sound_4"_s);
        // Leaving the page ends the preview.
        page.reset();
        QCOMPARE(world.player.calls.last(), u"stop"_s);
    }

    // A refused ringtone is reported and the mark goes back to the saved one; nothing is
    // stored and nothing is reloaded.
    void aRefusedRingtoneReverts() {
        SettingsWorld world;
        world.store(record(false, u"sound_3"_s));
        world.load();
        auto page = world.page();
        QCOMPARE(page->state().ringtone, u"sound_3"_s);
        // Both spies start after loading, so the zero reloads expected at the end are counted from
        // the tap on.
        QSignalSpy effects(page.get(), &CubitBase::effect);
        QSignalSpy reloads(&world.settings, &CubitBase::stateChanged);
        world.fx.http.backend.injectFault(u"user/setting/ringtone"_s,
                                          FakeFault{.status = 400, .body = R"({"status":400})"});

        page->tapRingtone(u"sound_2"_s);
        // The mark moves before the backend has answered; going back to sound_3 is the work of the
        // failure path.
        QCOMPARE(page->state().ringtone, u"sound_2"_s);
        world.clock.advance(500ms);

        QTRY_COMPARE(page->state().kind, int(UpdateSettingsState::failed));
        QCOMPARE(page->state().ringtone, u"sound_3"_s);
        QCOMPARE(page->state().message, qtTrId("settings_update_failed"));
        QCOMPARE(effects.size(), 1);
        QCOMPARE(effects.first().first().value<Effect>().kind, Effect::ToastError);
        QCOMPARE(world.stored()->ringtone, u"sound_3"_s);
        QCOMPARE(reloads.size(), 0);
    }

    // After a lost answer the mark shows the ringtone the server holds, read again; a plain
    // failure puts it back, and settings that cannot be read keep the choice. Either lost
    // answer says the change may have been saved.
    void ringtoneAfterALostAnswer_data() {
        QTest::addColumn<FakeFault>("writeFault");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("storedAfter");
        const FakeFault storedThenLost = gateway_faults::storedThenPage();
        const FakeFault lostUnstored = gateway_faults::pageNothingStored();
        QTest::newRow("500, nothing stored: back to the saved one")
            << FakeFault::withStatus(500, R"({"status":500})") << false << u"sound_3"_s
            << u"sound_3"_s;
        QTest::newRow("stored, then a gateway page: the chosen one as stored")
            << storedThenLost << false << u"sound_2"_s << u"sound_2"_s;
        QTest::newRow("gateway page, nothing stored: the saved one as held")
            << lostUnstored << false << u"sound_3"_s << u"sound_3"_s;
        QTest::newRow("gateway page, settings unreadable: the chosen one")
            << lostUnstored << true << u"sound_2"_s << u"sound_3"_s;
    }
    void ringtoneAfterALostAnswer() {
        QFETCH(FakeFault, writeFault);
        QFETCH(bool, readFails);
        QFETCH(QString, shownAfter);
        QFETCH(QString, storedAfter);
        SettingsWorld world;
        world.store(record(false, u"sound_3"_s));
        // The backend must hold sound_3 as well as the local store, otherwise the rows where
        // nothing is stored would have no server value to read back.
        world.serve({{u"ringtone"_s, u"sound_3"_s}});
        world.load();
        auto page = world.page();
        QSignalSpy effects(page.get(), &CubitBase::effect);
        // Limited to one request, so that only this post is hit and nothing later on the same
        // path.
        world.fx.http.backend.injectFault(u"user/setting/ringtone"_s, writeFault.limitedTo(1));
        // Injected after load(), so the one failing read is the page's read-back after the lost
        // answer.
        if (readFails)
            world.fx.http.backend.injectFault(
                u"user/setting/detail"_s,
                FakeFault::withStatus(500, R"({"status":500})").limitedTo(1));

        page->tapRingtone(u"sound_2"_s);
        world.clock.advance(500ms);

        QTRY_COMPARE(page->state().kind, int(UpdateSettingsState::failed));
        // One post only: a write whose outcome is unknown is not sent again; the page reads the
        // settings instead.
        QCOMPARE(world.ringtonesPosted(), QStringList{u"sound_2"_s});
        // Looks into the backend's own record, which can differ from the mark: in the last row the
        // page shows sound_2 while the server still has sound_3.
        QCOMPARE(world.fx.http.backend.world()
                     .settings.value(seedEmail().toLower())
                     .value(u"ringtone"_s)
                     .toString(),
                 storedAfter);
        QCOMPARE(page->state().ringtone, shownAfter);
        QCOMPARE(effects.size(), 1);
        QCOMPARE(effects.first().first().value<Effect>().kind, Effect::ToastError);
        // Status 504 gets the message that the outcome is unknown. The plain 500 row gets the
        // ordinary failure text, because there the change is known not to have been saved.
        QCOMPARE(page->state().message, writeFault.status == 504
                                            ? qtTrId("error_outcome_unknown")
                                            : qtTrId("settings_update_failed"));
    }

    // "System" follows the platform's brightness when it is applied, 500 ms after the choice;
    // the frame's quick switch moves the mark.
    void themeSystemOnADarkPlatform() {
        useIsolatedSettings();
        QWindow window;
        QObject navigator;
        // The context is one shared instance and the window and navigator are locals, so the test
        // must unmount at its end, before they go out of scope.
        UiContext::instance().mount(&navigator, &window);
        setPlatformDark(true);
        ThemeCubit theme;
        ManualClock clock;
        SettingThemeCubit page(clock);
        page.setTheme(&theme);
        QCOMPARE(page.state().selected, int(AppThemeMode::instance().themeSetting()));

        page.change(int(ThemeSettingEnum::system));
        // One millisecond short of the delay the platform is already dark and "system" already
        // chosen, yet the theme is still light.
        clock.advance(499ms);
        QVERIFY(!theme.state().isDarkMode);
        clock.advance(1ms);

        QTRY_VERIFY(theme.state().isDarkMode);
        QCOMPARE(page.state().selected, int(ThemeSettingEnum::system));
        // The choice itself is stored, not the dark theme it led to, so the platform's brightness
        // can be followed again later.
        QCOMPARE(readStoredPreference(PreferenceKeys::themeMode), u"system"_s);

        // Goes past the page and straight to the theme, as the frame's switch does; the page's
        // mark has to follow.
        theme.setTheme(int(ThemeSettingEnum::light), false);
        QTRY_COMPARE(page.state().selected, int(ThemeSettingEnum::light));

        // The palette and the theme setting are process-wide, so both go back to light for the
        // tests that run after this one.
        setPlatformDark(false);
        awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::light));
        UiContext::instance().unmount(&navigator);
    }

    // A choice still waiting when the page closes is applied at once, not dropped.
    void themeChoiceWaitingAtCloseIsApplied() {
        useIsolatedSettings();
        QWindow window;
        QObject navigator;
        UiContext::instance().mount(&navigator, &window);
        ThemeCubit theme;
        ManualClock clock;
        auto page = std::make_unique<SettingThemeCubit>(clock);
        page->setTheme(&theme);

        page->change(int(ThemeSettingEnum::dark));
        // Leaves 300 ms of the wait still to run when the page closes.
        clock.advance(200ms);
        page->close();
        page.reset();

        QTRY_VERIFY(theme.state().isDarkMode);
        QCOMPARE(readStoredPreference(PreferenceKeys::themeMode), u"dark"_s);
        // Lets the rest of the delay pass with the page gone, when a timer left behind would fire.
        clock.advance(1s);

        awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::light));
        UiContext::instance().unmount(&navigator);
    }

    // The address is taken as typed, with no trimming and no change of case. It needs a host after
    // the scheme, and plain http passes only for this machine, as with 127.0.0.1.
    void customBackendAddresses_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("empty") << u""_s << false;
        QTest::newRow("leading blank") << u" http://x"_s << false;
        QTest::newRow("scheme in capitals") << u"HTTP://x"_s << false;
        QTest::newRow("https") << u"https://x"_s << true;
        QTest::newRow("plain http elsewhere") << u"http://x"_s << false;
        QTest::newRow("plain http to this machine") << u"http://127.0.0.1:8080/"_s << true;
        QTest::newRow("no host") << u"https://"_s << false;
    }
    void customBackendAddresses() {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(SettingEnvironmentCubit::isAllowedBackendUrl(url), allowed);
    }

    // Saving a refused address stores nothing and says why; a good one is stored and asks
    // for the restart, which quits only after the sign-out completed.
    void environmentSaveAndRestart_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("toast");
        // An empty address and a malformed one get different texts. An empty toast column marks
        // the address that is accepted.
        QTest::newRow("empty") << u""_s << qtTrId("setting_environment_url_empty");
        QTest::newRow("not https") << u"http://x"_s << qtTrId("setting_environment_url_invalid");
        QTest::newRow("https") << u"https://x"_s << QString();
    }
    void environmentSaveAndRestart() {
        QFETCH(QString, url);
        QFETCH(QString, toast);
        AppLocatorFixture fx;
        fx.signIn();
        int quits = 0;
        // Starts as true, so the last check passes only if the quit callback ran and found the
        // session token gone.
        bool signedInAtQuit = true;
        // The callback stands in for quitting the application. It looks for the token at the
        // moment of the call, which shows the order of sign-out and quit and not just that both
        // happened.
        SettingEnvironmentCubit page(
            fx.get<GetStoredEnvironmentUseCase>(), fx.get<StoreEnvironmentUseCase>(),
            fx.get<LogoutUserUseCase>(), [&] {
                ++quits;
                signedInAtQuit = fx.secure->values.contains(SecureStorageKeys::secureStorageKeyJwt);
            });
        QSignalSpy effects(&page, &CubitBase::effect);
        page.select(int(EnvironmentEnum::custom));

        page.onChangedEnvironment(url);

        if (!toast.isEmpty()) {
            // A refusal is decided within the call, so no waiting is needed here, while the
            // accepted address is stored asynchronously and its effect is waited for.
            QCOMPARE(effects.size(), 1);
            QCOMPARE(effects.first().first().value<Effect>().message, toast);
            QCOMPARE(awaitTask(fx.local().getEnvironment()), std::nullopt);
            return;
        }
        QTRY_COMPARE(effects.size(), 1);
        QCOMPARE(effects.first().first().value<Effect>().target, u"restart"_s);
        QCOMPARE(awaitTask(fx.local().getEnvironment()), u"custom"_s);
        QCOMPARE(awaitTask(fx.local().getHostUrl()), url);
        page.restart();
        // Signing out is marked at once but still under way when restart() returns, so the quit
        // count must be 0 here and reach 1 later.
        QVERIFY(page.state().signingOut);
        QCOMPARE(quits, 0);
        QTRY_COMPARE(quits, 1);
        QVERIFY(!signedInAtQuit);
    }
};

PELNARI_TEST(SettingsHoldersTest)

#include "test_settings_holders.moc"
