/*
 * Sends buyer messages through BuyerMessageToasts into a NotificationService and reads back what
 * reached the recording notifier and sound player. A sound test sets the account's ringtone, shows
 * one or more notes, then moves the manual clock by hand, since a sound is due only after 3 s
 * without a new toast. The doubles and the account are members shared by the tests and reset
 * before each one, while the services are locals.
 */
#include "core/services/notifications/notification_service.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/realtime/notification_entity.h"
#include "feature/domain/entities/settings/ringtone_list.h"
#include "feature/domain/notifications/buyer_message_toasts.h"
#include "support/manual_clock.h"
#include "support/recording_notifier.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace {

// The body is passed on as given, so a missing one and an empty one stay distinct; desktopForm()
// expects the fixed title and ids back.
NotificationEntity buyerNote(std::optional<QString> body) {
    NotificationEntity note;
    note.title = u"Ani - Toko A"_s;
    note.body = std::move(body);
    note.data = NotificationDataEntity{42, 501, u"Ani"_s};
    return note;
}

} // namespace

// Toasts, their sound and the ringtone choice.
class NotificationServiceTest : public QObject {
    Q_OBJECT
private:
    ManualClock m_clock;
    RecordingNotifier m_notifier;
    RecordingSoundPlayer m_sounds;
    AccountHelper m_account;

    // An empty optional still stores settings, just without a choice; only skipping this call
    // leaves the account as reset() left it.
    void chooseRingtone(std::optional<QString> id) {
        SettingsEntity settings;
        settings.ringtone = std::move(id);
        m_account.setSettings(settings);
    }

private slots:
    // Qt Test runs this before each test and each data row, so counts start from zero. The clock
    // is not set back, so tests move it by steps.
    void init() {
        m_notifier.shown.clear();
        m_sounds.calls.clear();
        m_account.reset();
    }

    // Three toasts 1 s apart play one sound, 3 s after the last, with the last one's choice.
    void burstPlaysOneSound() {
        NotificationService service(m_notifier, m_sounds, m_clock);
        BuyerMessageToasts toasts(service, m_account);
        chooseRingtone(u"sound_1"_s);
        toasts.show(buyerNote(u"satu"_s));
        m_clock.advance(1s);
        toasts.show(buyerNote(u"dua"_s));
        m_clock.advance(1s);
        chooseRingtone(u"sound_3"_s);
        toasts.show(buyerNote(u"tiga"_s));
        // The last toast came at 2 s, so the sound is due at 5 s and this stops at 4.999 s; a wait
        // counted from the first toast would have ended at 3 s.
        m_clock.advance(3s - 1ms);
        QVERIFY(m_sounds.calls.isEmpty());
        m_clock.advance(1ms);
        QCOMPARE(m_sounds.calls, (QStringList{u"stop"_s, u"play:sounds/sound_3.wav"_s}));
        QCOMPARE(m_notifier.shown.size(), 3);
        m_clock.advance(1min);
        QCOMPARE(m_sounds.calls.size(), 2);
    }

    void ringtoneChoice_data() {
        QTest::addColumn<bool>("hasSettings");
        QTest::addColumn<std::optional<QString>>("ringtone");
        QTest::addColumn<QString>("played");
        QTest::newRow("sound_3") << true << std::optional<QString>(u"sound_3"_s)
                                 << u"sounds/sound_3.wav"_s;
        // An optional holding a null string is a choice, matching the id of the ringtone list's
        // first entry, whereas the "no choice" row holds nothing.
        QTest::newRow("system sound") << true << std::optional<QString>(QString()) << QString();
        QTest::newRow("unknown id") << true << std::optional<QString>(u"sound_9"_s) << QString();
        QTest::newRow("no choice") << true << std::optional<QString>() << QString();
        QTest::newRow("no settings") << false << std::optional<QString>() << QString();
    }
    void ringtoneChoice() {
        QFETCH(bool, hasSettings);
        QFETCH(std::optional<QString>, ringtone);
        QFETCH(QString, played);
        if (hasSettings)
            chooseRingtone(ringtone);
        NotificationService service(m_notifier, m_sounds, m_clock);
        BuyerMessageToasts(service, m_account).show(buyerNote(u"Halo"_s));
        m_clock.advance(3s);
        // Our own sound plays instead of the system's, never both.
        QCOMPARE(m_notifier.shown.first().silent, !played.isEmpty());
        // With played empty this looks for a bare "play:" entry, as contains() compares whole
        // strings. The count below then rules out every other call too; otherwise it expects stop
        // plus play.
        QCOMPARE(m_sounds.calls.contains(u"play:"_s + played), !played.isEmpty());
        QCOMPARE(m_sounds.calls.size(), played.isEmpty() ? 0 : 2);
    }

    void cancelledSoundNeverPlays() {
        chooseRingtone(u"sound_2"_s);
        NotificationService service(m_notifier, m_sounds, m_clock);
        BuyerMessageToasts(service, m_account).show(buyerNote(u"Halo"_s));
        service.cancelSound();
        m_clock.advance(1min);
        QVERIFY(m_sounds.calls.isEmpty());
    }

    void desktopForm_data() {
        QTest::addColumn<std::optional<QString>>("body");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text") << std::optional<QString>(u"Halo"_s) << u"Halo"_s;
        QTest::newRow("no body") << std::optional<QString>() << u"-"_s;
        QTest::newRow("empty body stays empty") << std::optional<QString>(QString()) << QString();
    }
    void desktopForm() {
        QFETCH(std::optional<QString>, body);
        QFETCH(QString, shown);
        const DesktopNotification out = BuyerMessageToasts::desktopForm(buyerNote(body));
        QCOMPARE(out.title, u"Ani - Toko A"_s);
        QCOMPARE(out.body, shown);
        // Comparing parsed objects leaves key order and spacing open but fails on an extra or
        // missing key.
        QCOMPARE(
            QJsonDocument::fromJson(out.launchPayload.toUtf8()).object(),
            (QJsonObject{{u"buyerId"_s, 42}, {u"storeId"_s, 501}, {u"buyerName"_s, u"Ani"_s}}));
    }

    void activationHandsBackThePayload() {
        NotificationService service(m_notifier, m_sounds, m_clock);
        QSignalSpy activated(&service, &NotificationService::activated);
        m_notifier.click(u"{\"buyerId\":42}"_s);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.first().first().toString(), u"{\"buyerId\":42}"_s);
    }

    // Eight choices, the system's first; every sound file is bundled.
    void ringtoneListAndFiles() {
        const QList<RingtoneEntity>& list = ringtoneList();
        QCOMPARE(list.size(), 8);
        QCOMPARE(list.first().id, QString());
        QVERIFY(!list.first().soundPath);
        // Starts at 1 because entry 0 has no sound file; from there the id follows the index,
        // sound_1 to sound_7.
        for (int i = 1; i < list.size(); ++i) {
            QCOMPARE(list[i].id, u"sound_%1"_s.arg(i));
            QCOMPARE(list[i].name, u"Sound %1"_s.arg(i));
            QVERIFY(QFile::exists(testPaths::sourceRoot() + u"/"_s + *list[i].soundPath));
        }
    }
};

PELNARI_TEST(NotificationServiceTest)
#include "test_notification_service.moc"
