/*
 * Drives the sound player and the cameras through a media library that is loaded at run time,
 * first with the one from the build and then with a missing file, a text file and an unrelated
 * library. Both users share one MediaLibrary, so a failed load caused by a sound also decides what
 * the cameras answer. The checks follow that path: nothing is loaded by stop or close, the first
 * sound brings one warning, and later calls reuse the stored reason.
 */
#include "core/platform/media_camera_platform.h"
#include "core/platform/media_library.h"
#include "core/services/notifications/media_sound_player.h"
#include "support/captured_messages.h"
#include "support/test_paths.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QFile>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString mediaUnavailableWarning = u"media library unavailable"_s;

// The two lists run in parallel: the kind and the text at one index belong to the same message.
qsizetype mediaWarnings(const CapturedMessages& messages) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < messages.texts.size(); ++i) {
        if (messages.kinds.at(i) == QtWarningMsg &&
            messages.texts.at(i).contains(mediaUnavailableWarning))
            ++count;
    }
    return count;
}

// A CameraError thrown by `task`, or none.
template <typename T>
std::optional<CameraError> cameraErrorOf(QCoro::Task<T> task) {
    // Turns a CameraError into a value the test can look into. An exception of another type passes
    // through to the caller, and a result of the task is dropped.
    try {
        awaitTask(std::move(task));
    } catch (const CameraError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

// The media library loaded on first use: from the build tree, and its failure paths.
class MediaLibraryTest : public QObject {
    Q_OBJECT
private:
    // Given without prefix and suffix; the test below uses the same form for a file named
    // libapp_media.so.
    QString builtLibrary() const { return testPaths::binaries() + u"/data/app_media"_s; }

private slots:
    // The library the build put beside the application library loads, and its objects work
    // through the application's interfaces, CameraError included.
    void loadsFromTheBuildTree() {
        MediaLibrary library(builtLibrary());
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        QVERIFY(library.errorString().isEmpty());

        MediaSoundPlayer sounds(library);
        sounds.play(u"sounds/sound_1.wav"_s); // silent without an audio device
        sounds.stop();

        MediaCameraPlatform cameras(library);
        const QList<CameraDescription> found = awaitTask(cameras.availableCameras());
        // The made-up id keeps the test independent of the cameras the machine has, including
        // none.
        QVERIFY(!found.contains(CameraDescription{u"pelnari-no-such-camera"_s, u"Nope"_s}));
        // Thrown inside the library, caught here as the application's type.
        const auto notFound = cameraErrorOf(cameras.open({u"pelnari-no-such-camera"_s, u"Nope"_s}));
        QVERIFY(notFound);
        QCOMPARE(notFound->code, u"not_found"_s);
        QCOMPARE(notFound->description, u"Nope"_s);
        // The failed open() left no camera open, so taking a picture is refused with its own code.
        const auto notOpen = cameraErrorOf(cameras.takePicture());
        QVERIFY(notOpen);
        QCOMPARE(notOpen->code, u"not_open"_s);
        // Closing with nothing open and clearing the preview must both pass without an exception.
        awaitTask(cameras.close());
        cameras.setPreviewSink(nullptr);
    }

    void unusableLibraryFailsClearly_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("reason");
        // "link:" makes the library file a link to that file.
        QTest::newRow("missing") << QString() << u"app_media"_s;
        QTest::newRow("not a library") << u"not an ELF file"_s << u"app_media"_s;
        // A real library that loads but lacks the media functions. The failure then comes from the
        // symbol lookup, so the reason names the missing symbol instead of the file.
        QTest::newRow("no entry points")
            << u"link:"_s + QLibraryInfo::path(QLibraryInfo::LibrariesPath) + u"/libQt6Core.so.6"_s
            << u"pelnari_media_interface_version"_s;
    }

    // Nothing loads before the first sound or camera call; then the reason is logged once, no
    // sound plays and the cameras report themselves unavailable with that reason.
    void unusableLibraryFailsClearly() {
        QFETCH(QString, content);
        QFETCH(QString, reason);
#ifndef Q_OS_LINUX
        if (content.startsWith(u"link:"_s))
            QSKIP("the link case names a Linux library");
#endif
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(u"libapp_media.so"_s);
        if (content.startsWith(u"link:"_s)) {
            // "link:" has 5 characters, so the rest is the target's path.
            QVERIFY(QFile::link(content.mid(5), file));
        } else if (!content.isEmpty()) {
            // Lives in this block only, so the text is flushed and the file closed before the
            // library is tried.
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(content.toUtf8());
        }

        // Set up before the library and its users, so their first warning is counted.
        CapturedMessages messages;
        MediaLibrary library(folder.filePath(u"app_media"_s));
        MediaSoundPlayer sounds(library);
        MediaCameraPlatform cameras(library);
        // Stopping and closing have nothing to undo yet, so they must not cause a load: no warning
        // and no error text.
        sounds.stop();
        awaitTask(cameras.close());
        QCOMPARE(mediaWarnings(messages), 0);
        QVERIFY(library.errorString().isEmpty());

        sounds.play(u"sounds/sound_1.wav"_s);
        QCOMPARE(mediaWarnings(messages), 1);
        QVERIFY2(library.errorString().contains(reason), qPrintable(library.errorString()));
        sounds.play(u"sounds/sound_2.wav"_s);
        sounds.stop();

        // Camera failures are expected as exceptions from the awaited tasks; the signal must stay
        // silent throughout.
        QSignalSpy failed(&cameras, &CameraPlatform::cameraFailed);
        const auto listing = cameraErrorOf(cameras.availableCameras());
        QVERIFY(listing);
        QCOMPARE(listing->code, u"unavailable"_s);
        QCOMPARE(listing->description, library.errorString());
        // The code is "unavailable" and not "not_found": without the library no camera can be
        // looked up.
        const auto opening = cameraErrorOf(cameras.open({u"0"_s, u"Camera"_s}));
        QVERIFY(opening);
        QCOMPARE(opening->code, u"unavailable"_s);
        QVERIFY(cameraErrorOf(cameras.takePicture()));
        cameras.setPreviewSink(nullptr);
        awaitTask(cameras.close());
        QCOMPARE(failed.size(), 0);

        // Asking directly gives false and null pointers, so callers must test what they get. After
        // two sounds, three camera requests and these three calls the count is still 1.
        QVERIFY(!library.load());
        QVERIFY(!library.makeSoundPlayer());
        QVERIFY(!library.makeCamera());
        QCOMPARE(mediaWarnings(messages), 1);
    }
};

PELNARI_TEST(MediaLibraryTest)
#include "test_media_library.moc"
