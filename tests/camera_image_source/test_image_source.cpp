/*
 * Tests the choice of an image at two levels. Two tests build an ImageSourceChoice on their own
 * recording dialogs and spy on its signals. Two others load a QML window, click through the real
 * dialogs by object name and read the outcome from the window's result property. The window tests
 * share the services that initTestCase registers in the locator, so state recorded there carries
 * over from one to the next.
 */
#include "camera/camera_capture.h"
#include "core/configs/qml/layout_scale.h"
#include "core/services/http/network_access.h"
#include "core/utils/file_utils.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "image_source/image_source_choice.h"
#include "injection/service_locator.h"
#include "qml_plugin_imports.h"
#include "support/recording_camera_platform.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_file_dialogs.h"
#include "support/test_registry.h"
#include "ui_support/kit_window.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

const char* dialogQml = R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    width: 1280; height: 720; visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    property string result: "<none>"
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    PickImageDialog { objectName: "pickImage"; onFinished: path => window.result = path }
    CustomToastHost { anchors.fill: parent }
}
)";

// A QVERIFY that fails in here returns from this helper only, so the calling test is marked as
// failed but runs on. The content is no picture, so this suits only a test where the size alone
// decides.
void writeBytes(const QString& path, qint64 size) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

} // namespace

// The image source choice: the library path through the platform picker and the camera path
// through the camera capture, each under the 2 MiB rule; the dialogs' screenshots.
class ImageSourceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        useIsolatedSettings();
        // The dialogs take these from the locator, as in the app.
        di().registerLazySingleton<CameraPlatform>(
            [] { return std::make_unique<RecordingCameraPlatform>(); });
        // The window tests static_cast what the locator returns to the recording types, so these
        // two registrations must keep creating exactly those types.
        di().registerLazySingleton<FileDialogs>(
            [] { return std::make_unique<RecordingFileDialogs>(); });
        di().registerLazySingleton<CrashReporter>(
            [] { return std::make_unique<RecordingCrashReporter>(); });
        // Built from the locator's own FileDialogs, so a pick made through the QML dialogs shows
        // up in the same recording object that the window tests read.
        di().registerLazySingleton<FileUtils>([] {
            return std::make_unique<FileUtils>(
                di().get<FileDialogs>(), sharedNetworkAccessManager(), di().get<CrashReporter>());
        });
    }
    // Runs after each data row too. Without it the toast of the "3 MB" row would still be showing
    // in the "cancelled" row, which expects none.
    void cleanup() { CustomToast::instance().dismiss(); }

    // The library path: quality 25, and exactly 2 MiB passes while one byte more is refused
    // with the size toast.
    void libraryPathKeepsTheLimit_data() {
        // A size of -1 stands for a picker closed without an answer. kept is false for a refused
        // file and for a cancelled pick alike; the toast check tells them apart.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("kept");
        QTest::newRow("exactly 2 MiB") << qint64(2 * 1024 * 1024) << true;
        QTest::newRow("3 MB") << qint64(3'000'000) << false;
        QTest::newRow("cancelled") << qint64(-1) << false;
    }
    void libraryPathKeepsTheLimit() {
        QFETCH(qint64, bytes);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        RecordingFileDialogs dialogs;
        RecordingCrashReporter reporter;
        FileUtils files(dialogs, sharedNetworkAccessManager(), reporter);
        // For -1 pickAnswer stays unset. The comparison of the path below dereferences it only
        // when kept is true, so the unset case is not read.
        if (bytes >= 0) {
            dialogs.pickAnswer = dir.filePath(u"picked.jpg"_s);
            writeBytes(*dialogs.pickAnswer, bytes);
        }
        ImageSourceChoice choice(files);
        // The toast check at the end depends on this connection, which carries the choice's
        // effects to the toast.
        connect(&choice, &ImageSourceChoice::effect, &CustomToast::instance(),
                &CustomToast::showEffect);
        QSignalSpy picked(&choice, &ImageSourceChoice::picked);
        choice.pickFromGallery();
        // picked comes exactly once whatever the outcome, with an empty path when the file is
        // refused or the pick is cancelled.
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(picked.first().first().toString(), kept ? *dialogs.pickAnswer : QString());
        QCOMPARE(dialogs.picks.size(), 1);
        QCOMPARE(dialogs.picks.first().first, ImageSource::gallery);
        QCOMPARE(dialogs.picks.first().second, std::optional<int>(25));
        // The limit is 2097152 bytes: 3000000 is above it and shows the toast, 2097152 itself and
        // -1 do not, so a cancelled pick stays silent.
        QCOMPARE(CustomToast::instance().showing(), bytes > 2 * 1024 * 1024);
    }

    // A picked file that is no readable image fails in the picker's re-encoding: failed(),
    // then nothing picked, and the choice is free for the next pick.
    void brokenPictureFails_data() {
        // Empty content means that no file is written at all, so the "missing file" row picks a
        // path that does not exist.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("fails");
        QTest::newRow("broken") << QByteArray("not a picture at all") << true;
        QTest::newRow("missing file") << QByteArray() << true;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        QTest::newRow("a real picture") << png << false;
    }
    void brokenPictureFails() {
        QFETCH(QByteArray, content);
        QFETCH(bool, fails);
        QTemporaryDir dir;
        RecordingFileDialogs dialogs;
        RecordingCrashReporter reporter;
        FileUtils files(dialogs, sharedNetworkAccessManager(), reporter);
        dialogs.reencode = true;
        dialogs.pickAnswer = dir.filePath(u"picked.png"_s);
        if (!content.isEmpty()) {
            // The file is closed, and its data flushed, at the end of this block, before the pick
            // reads it.
            QFile file(*dialogs.pickAnswer);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        ImageSourceChoice choice(files);
        connect(&choice, &ImageSourceChoice::effect, &CustomToast::instance(),
                &CustomToast::showEffect);
        QSignalSpy picked(&choice, &ImageSourceChoice::picked);
        QSignalSpy failed(&choice, &ImageSourceChoice::failed);
        choice.pickFromGallery();
        QTRY_COMPARE(picked.size(), 1);
        // Compared without waiting, so failed must have been emitted by the time picked arrives.
        QCOMPARE(failed.size(), fails ? 1 : 0);
        QCOMPARE(picked.first().first().toString().isEmpty(), fails);
        QVERIFY(!choice.busy());
        // Nothing here requires the returned path to lie inside dir, and QTemporaryDir removes
        // only its own contents, so the result is deleted by hand.
        if (!fails)
            QFile::remove(picked.first().first().toString());
    }

    // Phones: the chooser is a sheet at the bottom with outline buttons; closing it gives
    // nothing and opens no picker.
    void phoneSheetClosedGivesNothing() {
        KitWindow kit = loadKitWindow(dialogQml);
        QVERIFY2(kit.window, qPrintable(kit.errors));
        // The window and the LayoutScale singleton are given the same phone size, before the
        // dialog opens.
        kit.window->resize(400, 720);
        LayoutScale::instance().setWindowSize(400, 720);
        QVERIFY(QTest::qWaitForWindowExposed(kit.window.get()));
        QMetaObject::invokeMethod(kit.find("pickImage"), "open");
        QTRY_VERIFY(kit.shown("imageSourceGallery"));
        QVERIFY(kit.find("imageSourceView")->property("outlined").toBool());
        QQuickItem* sheet = kit.item("imageSourceView");
        // The lower edge of the sheet in scene coordinates. In a window 720 high, a centred dialog
        // of height 400 would end at 560 and fail this.
        QVERIFY(sheet->mapToScene(QPointF(0, sheet->height())).y() > 600);
        saveKitScreenshots(kit.window.get(), u"image_source_sheet_phone"_s);
        auto& dialogs = static_cast<RecordingFileDialogs&>(di().get<FileDialogs>());
        // The dialogs object is shared through the locator, so the test compares with the count
        // before the click and not with zero.
        const qsizetype picks = dialogs.picks.size();
        QVERIFY(kit.click("imageSourceClose"));
        QTRY_COMPARE(kit.window->property("result").toString(), QString());
        QCOMPARE(dialogs.picks.size(), picks);
        // The singleton outlives this window, and the next test expects the desktop size again.
        LayoutScale::instance().setWindowSize(1280, 720);
    }

    // The chooser, then the camera: no camera says so and offers nothing to take; with a
    // camera a picture is taken and "Select" hands it over.
    void cameraPathThroughTheDialog() {
        // The first half relies on the platform listing no cameras yet; the list is filled between
        // the two openings of the dialog.
        auto& platform = static_cast<RecordingCameraPlatform&>(di().get<CameraPlatform>());
        KitWindow kit = loadKitWindow(dialogQml);
        QVERIFY2(kit.window, qPrintable(kit.errors));
        QVERIFY(QTest::qWaitForWindowExposed(kit.window.get()));
        QMetaObject::invokeMethod(kit.find("pickImage"), "open");
        QTRY_VERIFY(kit.shown("imageSourceGallery"));
        saveKitScreenshots(kit.window.get(), u"image_source_dialog"_s);

        QVERIFY(kit.click("imageSourceCamera"));
        QTRY_VERIFY(kit.shown("cameraNotFound"));
        QVERIFY(!kit.shown("cameraTake"));
        QVERIFY(!kit.shown("cameraSend"));
        saveKitScreenshots(kit.window.get(), u"camera_capture_no_camera"_s);
        QVERIFY(kit.click("cameraClose"));
        QTRY_COMPARE(kit.window->property("result").toString(), QString());

        // Filled before the dialog opens again, in the same window, so that the second pass finds
        // a camera.
        platform.cameras = {{u"cam0"_s, u"Front Camera"_s}, {u"cam1"_s, u"USB Camera"_s}};
        kit.window->setProperty("result", u"<none>"_s);
        QMetaObject::invokeMethod(kit.find("pickImage"), "open");
        QTRY_VERIFY(kit.shown("imageSourceCamera"));
        QVERIFY(kit.click("imageSourceCamera"));
        QTRY_VERIFY(kit.shown("cameraTake"));
        QVERIFY(!kit.shown("cameraNotFound"));
        QVERIFY(kit.click("cameraTake"));
        QTRY_VERIFY(kit.shown("cameraSend"));
        QVERIFY(kit.shown("cameraDelete"));
        QCOMPARE(kit.item("cameraSend")->property("text").toString(), u"Pilih"_s);
        saveKitScreenshots(kit.window.get(), u"camera_capture_picture"_s);
        // Read before the click, so the path that the dialog hands over is compared with the one
        // the platform recorded.
        const QString picture = platform.pictures.last();
        QVERIFY(kit.click("cameraSend"));
        QTRY_COMPARE(kit.window->property("result").toString(), picture);
        // The receiver gets only a path, so closing the dialog must leave the file in place.
        QVERIFY(QFile::exists(picture));
    }
};

PELNARI_TEST(ImageSourceTest)
#include "test_image_source.moc"
