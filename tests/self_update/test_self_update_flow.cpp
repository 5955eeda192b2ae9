#include "core/services/http/network_access.h"
#include "core/utils/detached_task.h"
#include "cubits/self_update/self_update_cubit.h"
#include "feature/domain/usecases/changelog/get_latest_app_version_use_case.h"
#include "injection/service_locator.h"
#include "support/appear_limit.h"
#include "support/captured_messages.h"
#include "support/posted_events.h"
#include "support/received_replies.h"
#include "support/test_registry.h"
#include "update_world.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(SelfUpdateStatus)

namespace {

std::unique_ptr<SelfUpdateCubit> updaterFor(const UpdateWorld& world,
                                            const QString& installed = u"1.0.0"_s) {
    SelfUpdateCubit::Settings settings{installed, world.downloads(),
                                       QString::fromUtf8(fake_installers::publisher()), true};
    return std::make_unique<SelfUpdateCubit>(di().get<GetLatestAppVersionUseCase>(),
                                             UpdateWorld::starter(), sharedNetworkAccessManager(),
                                             settings);
}

SelfUpdateStatus statusOf(const SelfUpdateCubit& updater) {
    return updater.state().status;
}

qsizetype installerRequests(const FakeBackend& backend) {
    qsizetype count = 0;
    for (const RecordedRequest& request : backend.requests())
        count += request.path.contains("downloads/"_L1);
    return count;
}

} // namespace

// The self-update of one screen against the fake backend's changelog and installers over
// real HTTP, with the system's installer start recorded.
class SelfUpdateFlowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setUncaughtErrorHandler({}); }

    // The seeded newer version: available, then downloading, then ready with the file in the
    // Downloads folder under the app's name and version; starting it checks and starts exactly
    // that file and ends the application.
    void seededUpdateDownloadsAndStarts() {
        UpdateWorld world;
        auto updater = updaterFor(world);
        updater->startWithLatest();
        QTRY_COMPARE(statusOf(*updater), SelfUpdateStatus::availableWithChangelog);
        QCOMPARE(updater->state().latestVersion, u"1.1.0"_s);
        QVERIFY(updater->state().showChangelog());

        world.backend.injectFault("GET", u"downloads/{name...}"_s, FakeFault::hanging());
        updater->startUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(world.backend.heldRequestCount(), 1, appearLimitMs);
        QCOMPARE(statusOf(*updater), SelfUpdateStatus::downloading);
        updater->startUpdate(); // pressing while downloading does nothing
        updater->launchInstaller();
        QCOMPARE(world.backend.heldRequestCount(), 1);
        QCOMPARE(statusOf(*updater), SelfUpdateStatus::downloading);
        world.backend.releaseHeldRequests();

        QTRY_COMPARE(statusOf(*updater), SelfUpdateStatus::readyToInstall);
        const QString file = world.downloads() + u"/Pelnari Chat-1.1.0.exe"_s;
        QVERIFY(QFile::exists(file));
        QVERIFY(UpdateWorld::starter().checked.isEmpty()); // not started by itself

        updater->startUpdate(); // in readyToInstall: starts it
        QCOMPARE(UpdateWorld::starter().checked, QStringList{file});
        QCOMPARE(UpdateWorld::starter().started, QStringList{file});
        QCOMPARE(UpdateWorld::starter().quits, 1);
    }

    // Each served installer and where it ends: the program started (relative to Downloads), or
    // the error status with nothing started.
    void installers_data() {
        QTest::addColumn<QString>("served");
        QTest::addColumn<QString>("started");
        QTest::addColumn<bool>("downloaded");
        QTest::newRow("signed exe") << "PelnariChat-1.1.0.exe"
                                    << "Pelnari Chat-1.1.0.exe" << true;
        QTest::newRow("zip: its first exe") << "PelnariChat-1.1.0.zip"
                                            << "Pelnari Chat/setup/PelnariChat-Setup.exe" << true;
        QTest::newRow("unsigned") << "PelnariChat-1.1.0-unsigned.exe"
                                  << "" << true;
        QTest::newRow("tampered") << "PelnariChat-1.1.0-tampered.exe"
                                  << "" << true;
        QTest::newRow("zip reaching outside its folder") << "PelnariChat-1.1.0-slip.zip"
                                                         << "" << false;
        QTest::newRow("not found") << "PelnariChat-missing.exe"
                                   << "" << false;
        QTest::newRow("neither exe nor zip") << "PelnariChat-1.1.0.msi"
                                             << "" << false;
    }
    void installers() {
        QFETCH(QString, served);
        QFETCH(QString, started);
        QFETCH(bool, downloaded);
        UpdateWorld world;
        world.publishInstaller(served);
        auto updater = updaterFor(world);
        updater->startWithLatest();
        QTRY_COMPARE(statusOf(*updater), SelfUpdateStatus::availableWithChangelog);
        updater->startUpdate();
        QTRY_VERIFY(statusOf(*updater) != SelfUpdateStatus::downloading);
        QCOMPARE(statusOf(*updater),
                 downloaded ? SelfUpdateStatus::readyToInstall : SelfUpdateStatus::error);
        updater->launchInstaller();
        if (started.isEmpty()) {
            QCOMPARE(statusOf(*updater), SelfUpdateStatus::error);
            QVERIFY(UpdateWorld::starter().started.isEmpty());
            QCOMPARE(UpdateWorld::starter().quits, 0);
        } else {
            QCOMPARE(UpdateWorld::starter().started,
                     QStringList{QDir(world.downloads()).filePath(started)});
            QCOMPARE(UpdateWorld::starter().quits, 1);
        }
        // Nothing is ever written beside the Downloads folder.
        QVERIFY(!QFile::exists(world.downloads() + u"/../PelnariChat-Setup.exe"_s));
    }

    // The file is checked when it is started, not when it arrived: a file changed in between
    // is refused.
    void changedAfterDownloadIsRefused() {
        UpdateWorld world;
        auto updater = updaterFor(world);
        updater->startWithLatest();
        QTRY_COMPARE(statusOf(*updater), SelfUpdateStatus::availableWithChangelog);
        updater->startUpdate();
        QTRY_COMPARE(statusOf(*updater), SelfUpdateStatus::readyToInstall);
        QFile file(updater->state().program);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.seek(3);
        file.write("Y");
        file.close();
        updater->launchInstaller();
        QCOMPARE(statusOf(*updater), SelfUpdateStatus::error);
        QVERIFY(UpdateWorld::starter().started.isEmpty());

        QFile::remove(updater->state().program);
        updater->startUpdate(); // error: download again, the file is whole once more
        QTRY_COMPARE(statusOf(*updater), SelfUpdateStatus::readyToInstall);
        updater->launchInstaller();
        QCOMPARE(UpdateWorld::starter().quits, 1);
    }

    // A 404 ends in the error status; the error button's press downloads again.
    void failedDownloadRetries() {
        UpdateWorld world;
        auto updater = updaterFor(world);
        updater->startWithLatest();
        QTRY_COMPARE(statusOf(*updater), SelfUpdateStatus::availableWithChangelog);
        FakeFault notFound = FakeFault::withStatus(404, "Not Found", "text/plain");
        notFound.times = 1;
        world.backend.injectFault("GET", u"downloads/{name...}"_s, notFound);
        updater->startUpdate();
        QTRY_COMPARE(statusOf(*updater), SelfUpdateStatus::error);
        QVERIFY(!QFile::exists(world.downloads() + u"/Pelnari Chat-1.1.0.exe"_s));
        updater->startUpdate();
        QTRY_COMPARE(statusOf(*updater), SelfUpdateStatus::readyToInstall);
        QCOMPARE(installerRequests(world.backend), 2);
    }

    // Ordinary failures end in the error status with their reason in the log, never reported
    // as a crash: a Downloads folder that cannot be made, a captive portal's page.
    void ordinaryFailuresAreLoggedWithTheirReason_data() {
        QTest::addColumn<bool>("folderBlocked");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Downloads cannot be made") << true << 0 << "cannot create the Downloads";
        QTest::newRow("captive portal") << false << 511 << "answered 511";
    }
    void ordinaryFailuresAreLoggedWithTheirReason() {
        QFETCH(bool, folderBlocked);
        QFETCH(int, status);
        QFETCH(QString, reason);
        UpdateWorld world(UpdateWorld::Home::fresh);
        if (folderBlocked) {
            QFile inTheWay(world.downloads());
            QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        }
        if (status)
            world.backend.injectFault(
                "GET", u"downloads/{name...}"_s,
                FakeFault::withStatus(status, "<html>Masuk ke Wi-Fi</html>", "text/html"));
        int reported = 0;
        setUncaughtErrorHandler([&reported](std::exception_ptr) { ++reported; });
        CapturedMessages messages;
        auto updater = updaterFor(world);
        updater->startWithLatest();
        QTRY_COMPARE(statusOf(*updater), SelfUpdateStatus::availableWithChangelog);
        updater->startUpdate();
        QTRY_COMPARE(statusOf(*updater), SelfUpdateStatus::error);
        QVERIFY2(messages.contains(QtWarningMsg, reason), qPrintable(messages.texts.join(u'\n')));
        QCOMPARE(reported, 0);
    }

    // The published version against the installed one; an unreadable version is an error
    // whose button checks again instead of downloading.
    void versionCheck_data() {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<SelfUpdateStatus>("status");
        QTest::newRow("older installed") << "1.0.0" << SelfUpdateStatus::availableWithChangelog;
        QTest::newRow("same") << "1.1.0" << SelfUpdateStatus::upToDate;
        QTest::newRow("newer installed") << "1.2.0" << SelfUpdateStatus::upToDate;
        QTest::newRow("unreadable installed") << "1.0" << SelfUpdateStatus::error;
    }
    void versionCheck() {
        QFETCH(QString, installed);
        QFETCH(SelfUpdateStatus, status);
        UpdateWorld world;
        auto updater = updaterFor(world, installed);
        QSignalSpy effects(updater.get(), &CubitBase::effect);
        updater->startWithLatest();
        QTRY_VERIFY(updater->state().placed);
        QCOMPARE(statusOf(*updater), status);
        QVERIFY(effects.isEmpty()); // not forced: no dialog by itself
        updater->startUpdate();
        // A newer version downloads; otherwise the button checks again at once, and a download
        // would have shown itself in the state.
        if (status == SelfUpdateStatus::availableWithChangelog)
            QTRY_COMPARE(installerRequests(world.backend), 1);
        else
            QCOMPARE(statusOf(*updater), status);
        QCOMPARE(installerRequests(world.backend),
                 status == SelfUpdateStatus::availableWithChangelog ? 1 : 0);
    }

    // A forced update opens the dialog by itself; without a published record nothing is
    // placed at all.
    void forcedAndAbsent() {
        UpdateWorld world;
        world.publishInstaller(u"PelnariChat-1.1.0.exe"_s, true);
        auto forced = updaterFor(world);
        QSignalSpy effects(forced.get(), &CubitBase::effect);
        forced->startWithLatest();
        QTRY_COMPARE(effects.size(), 1);
        QCOMPARE(effects.first().first().value<Effect>().kind, Effect::Dialog);
        QVERIFY(forced->state().forceUpdate);

        world.backend.world().changelogs = QJsonArray();
        const ReceivedReplies replies;
        auto absent = updaterFor(world);
        absent->startWithLatest();
        // An answer without a record leaves no trace in the holder: its arrival is awaited.
        QTRY_COMPARE(replies.to(u"changelogs"_s), 1);
        QVERIFY(postedEventsDelivered());
        QVERIFY(!absent->state().placed);
        QCOMPARE(absent->state().button(), SelfUpdateButton::none);
    }
};

PELNARI_TEST(SelfUpdateFlowTest)
#include "test_self_update_flow.moc"
