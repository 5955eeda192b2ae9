#include "camera/camera_capture.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "l10n/app_localizations.h"
#include "support/appear_limit.h"
#include "support/posted_events.h"
#include "support/recording_camera_platform.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Rig {
    RecordingCameraPlatform platform;
    std::unique_ptr<CameraCapture> capture;

    explicit Rig(int cameras = 2) {
        for (int i = 0; i < cameras; ++i)
            platform.cameras.append({u"cam%1"_s.arg(i), u"Camera %1"_s.arg(i)});
        capture = std::make_unique<CameraCapture>(platform);
        // As the dialog's EffectToasts does.
        QObject::connect(capture.get(), &CameraCapture::effect, &CustomToast::instance(),
                         &CustomToast::showEffect);
    }
    bool started() {
        capture->start();
        return QTest::qWaitFor([this] { return capture->ready(); }, appearLimitMs);
    }
    bool took() {
        capture->takePicture();
        return QTest::qWaitFor([this] { return capture->hasPicture(); }, appearLimitMs);
    }
};

} // namespace

// The camera dialog's state machine against a recording camera platform.
class CameraCaptureTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_texts = AppLocalizations::lookup(u"en"_s);
        QCoreApplication::installTranslator(&m_texts->translator());
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_texts->translator()); }
    void cleanup() { CustomToast::instance().dismiss(); }

    void opensTheFirstCamera() {
        Rig rig;
        QVERIFY(rig.started());
        QCOMPARE(rig.platform.calls, (QStringList{u"list"_s, u"open cam0"_s}));
        QCOMPARE(rig.capture->selectedIndex(), 0);
        QCOMPARE(rig.capture->cameraNames(), (QStringList{u"Camera 0"_s, u"Camera 1"_s}));
        QCOMPARE(rig.capture->previewAspect(), 1280.0 / 720.0);
    }

    // With no camera nothing opens, no toast, and nothing can be taken.
    void noCameraOffersNothing() {
        Rig rig(0);
        rig.capture->start();
        // The recording platform answers at once: what follows is done with the posted events.
        QVERIFY(postedEventsDelivered());
        QCOMPARE(rig.platform.calls, QStringList{u"list"_s});
        QVERIFY(!rig.capture->ready());
        QVERIFY(!CustomToast::instance().showing());
        rig.capture->takePicture();
        QVERIFY(postedEventsDelivered());
        QCOMPARE(rig.platform.calls, QStringList{u"list"_s});
    }

    // Choosing another camera closes the first, deletes the held picture's file and opens
    // the chosen one.
    void switchDiscardsThePicture() {
        Rig rig;
        QVERIFY(rig.started());
        QVERIFY(rig.took());
        const QString picture = rig.capture->picturePath();
        QVERIFY(QFile::exists(picture));
        rig.capture->selectCamera(1);
        QTRY_COMPARE(rig.capture->selectedIndex(), 1);
        QTRY_VERIFY(rig.capture->ready());
        QVERIFY(!rig.capture->hasPicture());
        QVERIFY(!QFile::exists(picture));
        QCOMPARE(rig.platform.calls.mid(2),
                 (QStringList{u"take cam0"_s, u"close cam0"_s, u"open cam1"_s}));
    }

    // A running camera's error: the error toast, the camera closed and the first reopened.
    void errorReopensTheFirstCamera() {
        Rig rig;
        QVERIFY(rig.started());
        rig.capture->selectCamera(1);
        QTRY_COMPARE(rig.platform.calls.last(), u"open cam1"_s);
        QTRY_VERIFY(rig.capture->ready());
        rig.platform.calls.clear();
        rig.platform.fail(u"unplugged"_s);
        QTRY_COMPARE(rig.platform.calls, (QStringList{u"close cam1"_s, u"list"_s, u"open cam0"_s}));
        QTRY_VERIFY(rig.capture->ready());
        QCOMPARE(rig.capture->selectedIndex(), 0);
        QVERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(), u"Error: unplugged"_s);
    }

    // An open that fails: the toast with code and description, and the not-found state.
    void failedOpenLeavesNoCamera() {
        Rig rig;
        rig.platform.failOpen = u"cam0"_s;
        rig.capture->start();
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(), u"Failed initialize camera: busy: in use"_s);
        QVERIFY(!rig.capture->ready());
    }

    void deleteRemovesTheFile() {
        Rig rig;
        QVERIFY(rig.started());
        QVERIFY(rig.took());
        const QString picture = rig.capture->picturePath();
        rig.capture->deletePicture();
        QVERIFY(!rig.capture->hasPicture());
        QVERIFY(!QFile::exists(picture));
        QVERIFY(rig.capture->ready()); // the live preview returns
    }

    // The header close: the picture's file removed, the camera closed, nothing handed over.
    void dismissRemovesThePictureAndGivesNothing() {
        Rig rig;
        QVERIFY(rig.started());
        QVERIFY(rig.took());
        const QString picture = rig.capture->picturePath();
        QSignalSpy finished(rig.capture.get(), &CameraCapture::finished);
        rig.capture->dismiss();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toString(), QString());
        QVERIFY(!QFile::exists(picture));
        QTRY_COMPARE(rig.platform.calls.last(), u"close cam0"_s);
    }

    // Sending applies the 2 MiB rule of the library path: exactly 2 MiB is handed over and
    // stays on disk; one byte more is refused with the size toast and kept for a retake.
    void sendAppliesTheImageLimit_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("exactly 2 MiB") << qint64(2 * 1024 * 1024) << true;
        QTest::newRow("one byte over") << qint64(2 * 1024 * 1024 + 1) << false;
        QTest::newRow("5 MB") << qint64(5'000'000) << false;
    }
    void sendAppliesTheImageLimit() {
        QFETCH(qint64, bytes);
        QFETCH(bool, handedOver);
        Rig rig;
        rig.platform.pictureBytes = bytes;
        QVERIFY(rig.started());
        QVERIFY(rig.took());
        const QString picture = rig.capture->picturePath();
        QSignalSpy finished(rig.capture.get(), &CameraCapture::finished);
        rig.capture->send();
        QVERIFY(QFile::exists(picture));
        if (handedOver) {
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.first().first().toString(), picture);
            QTRY_COMPARE(rig.platform.calls.last(), u"close cam0"_s);
            QFile::remove(picture);
        } else {
            QCOMPARE(finished.size(), 0);
            QVERIFY(rig.capture->hasPicture());
            QVERIFY(CustomToast::instance().showing());
            QCOMPARE(CustomToast::instance().message(), u"Image size must not exceed 2MB"_s);
        }
    }

private:
    std::unique_ptr<AppLocalizations> m_texts;
};

PELNARI_TEST(CameraCaptureTest)
#include "test_camera_capture.moc"
