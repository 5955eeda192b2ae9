#include "core/configs/qml/app_theme.h"
#include "core/utils/detached_task.h"
#include "cubits/self_update/self_update_cubit.h"
#include "prompt_tree.h"
#include "support/appear_limit.h"
#include "support/posted_events.h"
#include "support/received_replies.h"
#include "support/test_registry.h"
#include "update_world.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The prompt in the lower right corner, as the home frame places it.
const QByteArray cornerPrompt = "SelfUpdatePrompt {\n"
                                "    anchors.right: parent.right\n"
                                "    anchors.bottom: parent.bottom\n"
                                "    anchors.margins: Scaled.r(16)\n"
                                "}\n";

SelfUpdateStatus promptStatus(const PromptTree& tree) {
    return tree.find<SelfUpdateCubit>("selfUpdateHolder")->state().status;
}

void shoot(const PromptTree& tree, const QString& name) {
    tree.screenshot(u"self_update_"_s + name + u".png"_s);
    AppTheme::instance().setDark(true);
    tree.screenshot(u"self_update_"_s + name + u"_dark.png"_s);
    AppTheme::instance().setDark(false);
}

} // namespace

// The prompt on screen against the fake backend: what the button says and does in each
// status, the dialog, and a forced update.
class SelfUpdatePromptTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        AppTheme::instance().setDark(false);
        setUncaughtErrorHandler({});
    }

    // available -> dialog -> downloading -> ready -> started, and a 404 on the way: the
    // button's label and tooltip follow each status, and its press does the status's action.
    void buttonFollowsTheUpdate() {
        UpdateWorld world;
        PromptTree tree = PromptTree::load(cornerPrompt);
        QVERIFY(tree.window());
        QTRY_VERIFY(tree.shown("updateAppButton"));
        QCOMPARE(tree.text("updateAppLabel"), u"Versi terbaru tersedia"_s);
        QCOMPARE(tree.item("updateAppButton")->property("tooltip").toString(),
                 u"Perbaharui ke versi 1.1.0"_s);
        // In the corner, 16 units from the window's edges.
        QQuickItem* button = tree.item("updateAppButton");
        const QPointF corner = button->mapToScene(QPointF(button->width(), button->height()));
        QCOMPARE(qRound(corner.x()), 1280 - 16);
        QCOMPARE(qRound(corner.y()), 720 - 16);
        shoot(tree, u"available"_s);

        QVERIFY(tree.click("updateAppButton"));
        QTRY_VERIFY(tree.shown("updateAppDialog"));
        QVERIFY(tree.shown("updateLater"));
        QVERIFY(tree.shown("updateDialogChangelog"));
        QCOMPARE(tree.text("updateDialogVersion"), u"Versi terbaru: 1.1.0"_s);
        shoot(tree, u"dialog"_s);
        QVERIFY(tree.click("updateLater"));
        QTRY_VERIFY(!tree.shown("updateAppDialog"));
        QVERIFY(tree.shown("updateAppButton"));
        QCOMPARE(promptStatus(tree), SelfUpdateStatus::availableWithChangelog);

        FakeFault notFound = FakeFault::withStatus(404, "Not Found", "text/plain");
        notFound.times = 1;
        world.backend.injectFault("GET", u"downloads/{name...}"_s, notFound);
        QVERIFY(tree.click("updateAppButton"));
        QTRY_VERIFY(tree.shown("updateNow"));
        QVERIFY(tree.click("updateNow"));
        QTRY_COMPARE(tree.text("updateAppLabel"), u"Error. Coba lagi."_s);
        QCOMPARE(tree.item("updateAppButton")->property("tooltip").toString(),
                 u"Ada masalah dengan pembaruan. Silakan coba lagi."_s);
        QVERIFY(!tree.shown("updateAppDialog"));
        shoot(tree, u"error"_s);

        world.backend.injectFault("GET", u"downloads/{name...}"_s, FakeFault::hanging());
        QVERIFY(tree.click("updateAppButton"));
        QTRY_COMPARE(tree.text("updateAppLabel"), u"Mengunduh..."_s);
        QCOMPARE(tree.item("updateAppButton")->property("tooltip").toString(), u"Menunggu..."_s);
        QVERIFY(tree.shown("updateAppProgress"));
        shoot(tree, u"downloading"_s);
        {
            // The press is handled at once: a dialog would be asked for by an effect.
            QSignalSpy effects(tree.find<SelfUpdateCubit>("selfUpdateHolder"), &CubitBase::effect);
            QVERIFY(tree.click("updateAppButton")); // does nothing while downloading
            QCOMPARE(effects.size(), 0);
            QCOMPARE(promptStatus(tree), SelfUpdateStatus::downloading);
        }
        QVERIFY(!tree.shown("updateAppDialog"));
        // The button says it downloads as the request starts; the request reaches the backend
        // in its own time.
        QTRY_COMPARE_WITH_TIMEOUT(world.backend.heldRequestCount(), 1, appearLimitMs);
        world.backend.releaseHeldRequests();

        QTRY_COMPARE(tree.text("updateAppLabel"), u"Siap di Install"_s);
        QCOMPARE(tree.item("updateAppButton")->property("tooltip").toString(),
                 u"Klik untuk install versi 1.1.0"_s);
        shoot(tree, u"ready"_s);
        QVERIFY(UpdateWorld::starter().started.isEmpty());
        QVERIFY(tree.click("updateAppButton"));
        QCOMPARE(UpdateWorld::starter().started,
                 QStringList{world.downloads() + u"/Pelnari Chat-1.1.0.exe"_s});
        QCOMPARE(UpdateWorld::starter().quits, 1);
    }

    // A fresh home has no Downloads folder: "Perbaharui Sekarang" makes it and the installer
    // lands in it.
    void freshHomeGetsItsDownloadsFolder() {
        UpdateWorld world(UpdateWorld::Home::fresh);
        PromptTree tree = PromptTree::load(cornerPrompt);
        QVERIFY(tree.window());
        QTRY_VERIFY(tree.shown("updateAppButton"));
        QVERIFY(!QFileInfo::exists(world.downloads()));
        QVERIFY(tree.click("updateAppButton"));
        QTRY_VERIFY(tree.shown("updateNow"));
        QVERIFY(tree.click("updateNow"));
        QTRY_COMPARE(tree.text("updateAppLabel"), u"Siap di Install"_s);
        QVERIFY(QFileInfo(world.downloads() + u"/Pelnari Chat-1.1.0.exe"_s).isFile());
    }

    // This system starts no installer: "Perbaharui Sekarang" says so at once instead of
    // downloading one, and a press on the button downloads nothing either. Nothing is reported
    // as a crash.
    void aSystemThatStartsNoInstallerSaysSoBeforeAnyDownload() {
#ifdef Q_OS_WIN
        QSKIP("Windows starts signed installers");
#endif
        UpdateWorld world;
        UpdateWorld::starter().answerAsThisSystem();
        int reported = 0;
        setUncaughtErrorHandler([&reported](std::exception_ptr) { ++reported; });
        const auto downloads = [&world] {
            int count = 0;
            for (const RecordedRequest& request : world.backend.requests())
                count += request.path.contains("downloads/"_L1);
            return count;
        };
        PromptTree tree = PromptTree::load(cornerPrompt);
        QVERIFY(tree.window());
        QTRY_VERIFY(tree.shown("updateAppButton"));
        QVERIFY(tree.click("updateAppButton"));
        QTRY_VERIFY(tree.shown("updateNow"));
        QVERIFY(tree.click("updateNow"));
        QTRY_COMPARE(tree.text("updateAppLabel"), u"Install hanya di Windows"_s);
        QCOMPARE(tree.item("updateAppButton")->property("tooltip").toString(),
                 u"Pembaruan otomatis hanya dapat di install di Windows."_s);
        shoot(tree, u"unsupported"_s);

        QVERIFY(tree.click("updateAppButton"));
        QCOMPARE(promptStatus(tree), SelfUpdateStatus::error); // a download would show at once
        QCOMPARE(tree.text("updateAppLabel"), u"Install hanya di Windows"_s);
        QCOMPARE(downloads(), 0);
        QVERIFY(QDir(world.downloads()).isEmpty());
        QCOMPARE(UpdateWorld::starter().quits, 0);
        QCOMPARE(reported, 0);
    }

    // A forced update opens its dialog by itself, without "Later"; an empty changelog hides
    // its heading and text; in English the texts follow.
    void forcedDialogWithoutLater() {
        UpdateWorld world;
        world.publishInstaller(u"PelnariChat-1.1.0.exe"_s, true, QString());
        PromptTree tree = PromptTree::load(cornerPrompt, 1280, 720, "en");
        QTRY_VERIFY(tree.shown("updateAppDialog"));
        QVERIFY(tree.shown("updateNow"));
        QVERIFY(!tree.shown("updateLater"));
        QVERIFY(!tree.shown("updateDialogChangelogTitle"));
        QVERIFY(!tree.shown("updateDialogChangelog"));
        QCOMPARE(tree.text("updateDialogTitle"), u"Update available"_s);
        QCOMPARE(tree.text("updateNow"), u"Update Now"_s);
        shoot(tree, u"forced_dialog"_s);
        QVERIFY(tree.click("updateNow"));
        QTRY_COMPARE(tree.text("updateAppLabel"), u"Ready to Install"_s);
    }

    // An installed version as new as the published one, or no published record: nothing.
    void nothingToOffer() {
        UpdateWorld world;
        world.backend.world().changelogs = QJsonArray();
        const ReceivedReplies replies;
        PromptTree tree = PromptTree::load(cornerPrompt);
        // An answer without a record leaves no trace in the prompt: its arrival is awaited.
        QTRY_VERIFY(replies.to(u"changelogs"_s) > 0);
        QVERIFY(postedEventsDelivered());
        QVERIFY(!tree.shown("selfUpdatePrompt"));
        QVERIFY(!tree.shown("updateAppButton"));

        PromptTree current =
            PromptTree::load("SelfUpdatePrompt {\n"
                             "    objectName: \"currentPrompt\"\n"
                             "    version: ({ version: \"1.0.0\", changelogs: \"x\",\n"
                             "                binary_url: \"https://a.example/x.exe\" })\n"
                             "}\n");
        QVERIFY(current.find("currentPrompt"));
        QTRY_COMPARE(promptStatus(current), SelfUpdateStatus::upToDate);
        QVERIFY(!current.shown("updateAppButton"));
        // A newer record handed over later is checked again.
        current.find("currentPrompt")
            ->setProperty("version", QVariantMap{{u"version"_s, u"1.2.0"_s},
                                                 {u"binary_url"_s, u"https://a.example/x.exe"_s}});
        QTRY_VERIFY(current.shown("updateAppButton"));
        QCOMPARE(current.item("updateAppButton")->property("tooltip").toString(),
                 u"Perbaharui ke versi 1.2.0"_s);
    }
};

PELNARI_TEST(SelfUpdatePromptTest)
#include "test_self_update_prompt.moc"
