/*
 * Tests saving a chat video to disk, which addresses may be played, the playback time texts, and
 * the dialog and save picker around them. The download tests drive a SaveVideoCubit directly and
 * wait on its state, while the dialog tests load QML windows and read their items by object name.
 * Objects the QML needs come from the service locator, so initTestCase() has to register the
 * recording doubles before a window is loaded. Those doubles and the toast outlive a single test
 * row, so the picker test resets them itself.
 */
#include "core/services/http/network_access.h"
#include "core/utils/file_utils.h"
#include "cubits/save_video/save_video_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "injection/service_locator.h"
#include "qml_plugin_imports.h"
#include "support/http_fixture.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_file_dialogs.h"
#include "support/test_registry.h"
#include "thread/attachment_rules.h"
#include "ui_support/kit_window.h"
#include "video/video_address.h"
#include "video/video_progress.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// A file that cannot be opened reads as empty, so a missing file fails a comparison with non-empty
// content instead of stopping the test.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Has to equal, byte for byte, what the fake backend serves for videos/clip.mp4. The pattern
// repeats every 251 bytes: byte 250 is 250, byte 251 is 0 again and the last one, 299,999, is 54.
// Because 251 does not divide the usual block sizes, a lost or doubled block shifts the pattern
// (4096 % 251 is 80) and shows up in the comparison.
QByteArray expectedVideo() {
    QByteArray body(300 * 1000, '\0');
    for (int i = 0; i < body.size(); ++i)
        body[i] = char(i % 251);
    return body;
}

// The video save holder over the shared network manager, as the dialog makes it.
struct VideoSaver {
    // Members are built in declaration order and destroyed in reverse, so the two recorders have
    // to stay above files and cubit, which are constructed from them.
    RecordingFileDialogs dialogs;
    RecordingCrashReporter crashReporter;
    FileUtils files{dialogs, sharedNetworkAccessManager(), crashReporter};
    SaveVideoCubit cubit{files, crashReporter};
};

// The expected texts in the tests are Indonesian, so they depend on the languageCode set here, and
// kit.find() reaches the dialog through its objectName.
const char* dialogQml = R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    width: 1280; height: 720; visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    DialogDownloadVideo { objectName: "videoDialog" }
}
)";

} // namespace

// Saving a chat video into the chosen file against the fake backend, the addresses that may be
// played or saved, and the dialog's states.
class VideoDownloadTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test function.
    void initTestCase() {
        useIsolatedSettings();
        // The dialog's holder takes these from the locator, as in the app.
        di().registerLazySingleton<FileDialogs>(
            [] { return std::make_unique<RecordingFileDialogs>(); });
        di().registerLazySingleton<CrashReporter>(
            [] { return std::make_unique<RecordingCrashReporter>(); });
        // The factory runs at the first request for FileUtils and then asks the locator for the
        // other two, so all that matters is that they are registered by that time.
        di().registerLazySingleton<FileUtils>([] {
            return std::make_unique<FileUtils>(
                di().get<FileDialogs>(), sharedNetworkAccessManager(), di().get<CrashReporter>());
        });
    }

    // The whole video lands in the chosen file, replacing what was there.
    void savesIntoTheChosenFile() {
        HttpFixture http;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"video.mp4"_s);
        // Starting with content in place tells replacing from appending: an append would leave
        // "old" in front of the video.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        VideoSaver saver;
        saver.cubit.save(path,
                         http.backend.baseUrl().resolved(QUrl(u"videos/clip.mp4"_s)).toString());
        // The event loop has not run since save(), so this holds only if the cubit enters its
        // loading state before save() returns.
        QVERIFY(saver.cubit.state().loading());
        QTRY_VERIFY(saver.cubit.state().success());
        QCOMPARE(contentOf(path), expectedVideo());
        QCOMPARE(saver.crashReporter.captured, 0);
    }

    // A refused video or an address that is not http(s): the failure text, and the chosen
    // file stays as it was. Nothing is fetched for a refused scheme.
    void failureKeepsTheFile_data() {
        // The address is resolved against the backend's base URL. A relative one becomes an http
        // address on the fake backend, while one with its own scheme comes through resolved()
        // unchanged, so file: and ftp: reach the cubit as written.
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("requests");
        QTest::newRow("server refuses") << u"videos/missing.mp4"_s << 1;
        QTest::newRow("local file") << u"file:///videos/missing.mp4"_s << 0;
        QTest::newRow("other scheme") << u"ftp://127.0.0.1/videos/missing.mp4"_s << 0;
    }
    void failureKeepsTheFile() {
        QFETCH(QString, address);
        QFETCH(int, requests);
        HttpFixture http;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"video.mp4"_s);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        VideoSaver saver;
        saver.cubit.save(path, http.backend.baseUrl().resolved(QUrl(address)).toString());
        QTRY_VERIFY(saver.cubit.state().failed());
        QVERIFY(!saver.cubit.state().message.isEmpty());
        QCOMPARE(contentOf(path), QByteArray("old"));
        // Counted after the failed state is reached, when a request belonging to this save would
        // already have been recorded.
        QCOMPARE(http.backend.requestsTo(u"videos/missing.mp4"_s).size(), requests);
    }

    void onlyHttpAddressesArePlayed_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << u"https://cdn.example.com/v.mp4"_s << true;
        QTest::newRow("http") << u"http://127.0.0.1:8080/v.mp4"_s << true;
        QTest::newRow("upper-case scheme") << u"HTTPS://cdn.example.com/v.mp4"_s << true;
        QTest::newRow("file") << u"file:///home/user/v.mp4"_s << false;
        QTest::newRow("qrc") << u"qrc:/v.mp4"_s << false;
        QTest::newRow("no host") << u"http:///v.mp4"_s << false;
        QTest::newRow("plain path") << u"/tmp/v.mp4"_s << false;
    }
    void onlyHttpAddressesArePlayed() {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        VideoAddress addresses;
        QCOMPARE(addresses.allowed(address), allowed);
        // playable() signals a refusal with an empty result, and has to agree with allowed() on
        // every row.
        QCOMPARE(addresses.playable(address).isEmpty(), !allowed);
    }

    // Part seconds are cut, not rounded: 9,999 ms gives 0:09. 754 s is 12 * 60 + 34, and 3,725 s
    // is 3600 + 2 * 60 + 5. Minutes get a leading zero only behind an hours part.
    void timeTexts_data() {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << u"0:00"_s;
        QTest::newRow("seconds") << qint64(9'999) << u"0:09"_s;
        QTest::newRow("minutes") << qint64(754'000) << u"12:34"_s;
        QTest::newRow("hours") << qint64(3'725'000) << u"1:02:05"_s;
    }
    void timeTexts() {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(VideoProgress::timeText(milliseconds), text);
    }

    // The dialog: downloading, then the success text; a refused video shows the failure text.
    void dialogStates() {
        HttpFixture http;
        QTemporaryDir dir;
        KitWindow kit = loadKitWindow(dialogQml);
        QVERIFY2(kit.window, qPrintable(kit.errors));
        QVERIFY(QTest::qWaitForWindowExposed(kit.window.get()));
        QObject* dialog = kit.find("videoDialog");
        // show() is looked up by name and argument types at run time, so a change to its QML
        // signature appears here as a wait that times out, not as a compile error.
        QMetaObject::invokeMethod(
            dialog, "show",
            Q_ARG(QString, http.backend.baseUrl().resolved(QUrl(u"videos/a.mp4"_s)).toString()),
            Q_ARG(QString, dir.filePath(u"a.mp4"_s)), Q_ARG(QString, u"a"_s));
        QTRY_VERIFY(kit.shown("videoStatusText"));
        QTRY_COMPARE(kit.find("videoStatusText")->property("text").toString(),
                     u"Berhasil Mengunduh Video"_s);
        QVERIFY(kit.shown("videoOutcomeIcon"));
        QVERIFY(!kit.shown("videoDownloading"));
        saveKitScreenshots(kit.window.get(), u"video_download_success"_s);
        QVERIFY(kit.click("videoDialogClose"));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // A second window gives the failure run a fresh dialog, with no outcome left over from the
        // download above.
        KitWindow failing = loadKitWindow(dialogQml);
        QVERIFY(QTest::qWaitForWindowExposed(failing.window.get()));
        QMetaObject::invokeMethod(
            failing.find("videoDialog"), "show",
            Q_ARG(QString,
                  http.backend.baseUrl().resolved(QUrl(u"videos/missing.mp4"_s)).toString()),
            Q_ARG(QString, dir.filePath(u"b.mp4"_s)), Q_ARG(QString, u"b"_s));
        QTRY_COMPARE(failing.find("videoStatusText")->property("text").toString(),
                     u"Gagal menyimpan video"_s);
        saveKitScreenshots(failing.window.get(), u"video_download_failed"_s);
    }

    // The video player's save: the chosen place is handed on; a cancel says nothing; where no
    // file dialog can be shown the user is told, never nothing.
    void saveLocationOfAVideo_data() {
        QTest::addColumn<bool>("unavailable");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen") << false << true;
        QTest::newRow("cancelled") << false << false;
        QTest::newRow("no file dialog") << true << false;
    }
    void saveLocationOfAVideo() {
        QFETCH(bool, unavailable);
        QFETCH(bool, chosen);
        KitWindow kit = loadKitWindow(dialogQml); // the screen's language
        QVERIFY2(kit.window, qPrintable(kit.errors));
        // The cast holds because initTestCase() registered a RecordingFileDialogs under the
        // FileDialogs type.
        auto& dialogs = static_cast<RecordingFileDialogs&>(di().get<FileDialogs>());
        dialogs.unavailable = unavailable;
        dialogs.saveAnswer = chosen ? std::optional(u"/tmp/video.mp4"_s) : std::nullopt;
        // The same dialogs object serves all rows, so requests recorded by an earlier row would
        // spoil the count of one below.
        dialogs.saves.clear();
        CustomToast::instance().dismiss();
        AttachmentRules rules;
        QSignalSpy picked(&rules, &AttachmentRules::videoSaveLocationPicked);
        rules.pickVideoSaveLocation(u"Budi"_s);
        // Waiting for the dialog request comes first because the next check passes at once when
        // zero signals are expected. Without it, the cancelled row could succeed before the picker
        // had been asked.
        QTRY_COMPARE(dialogs.saves.size(), 1);
        QTRY_COMPARE(picked.size(), chosen ? 1 : 0);
        QCOMPARE(CustomToast::instance().showing(), unavailable);
        if (unavailable)
            QCOMPARE(CustomToast::instance().message(), u"Jendela pilih file tidak dapat dibuka"_s);
        dialogs.unavailable = false;
        CustomToast::instance().dismiss();
    }
};

PELNARI_TEST(VideoDownloadTest)
#include "test_video_download.moc"
