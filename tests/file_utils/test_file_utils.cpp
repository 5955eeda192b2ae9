/*
 * Tests how FileUtils picks, saves and downloads files, against a local backend and file dialogs
 * that give preset answers and record what they were asked. A test builds its own
 * FileUtilsFixture, sets the dialog's answer or a backend fault, runs the task to its end with
 * awaitTask, and then checks the files in the temporary folder and the recorded questions. A
 * dialog answer left unset plays the user who cancels, and failed downloads are expected as
 * exceptions that come out of awaitTask.
 */
#include "core/exceptions/download_error.h"
#include "core/utils/file_utils.h"
#include "download_fixture.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_file_dialogs.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "world/image_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A file that cannot be opened reads as empty, so a comparison with expected content fails for a
// missing file too.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from this helper only: after a failed write the calling test is
// marked as failed but still runs on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A server on 127.0.0.1 that promises a long video and hangs up after its first part: the
// fake backend always sends whole replies.
class CutOffServer : public QTcpServer {
public:
    // Whatever the request asks, the answer is a 200 that promises 100000 bytes and carries 5000.
    // disconnectFromHost closes only after the written bytes have gone out, so the client does
    // receive a good status and a first part before the connection ends.
    CutOffServer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp4\r\n"
                              "Content-Length: 100000\r\n\r\n");
                socket->write(QByteArray(5000, 'v'));
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
        // No port is given, so the system picks a free one; url() has to be asked after this, when
        // serverPort() is known.
        listen(QHostAddress::LocalHost);
    }

    QString url() const {
        return QStringLiteral("http://127.0.0.1:%1/video.mp4").arg(serverPort());
    }
};

// `utils` stays last: it is built from the dialogs, the reporter and the base's network manager,
// and members are initialised in the order they are declared.
struct FileUtilsFixture : DownloadFixture {
    RecordingFileDialogs dialogs;
    RecordingCrashReporter crashReporter;
    FileUtils utils{dialogs, network, crashReporter};
};

} // namespace

class FileUtilsTest : public QObject {
    Q_OBJECT
private slots:
    void getImageKeepsImagesUpToTwoMegabytes_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("kept");
        // 2 * 1024 * 1024 = 2097152 bytes: the limit itself is still kept, and 2097153 is the
        // first size refused.
        QTest::newRow("exactly 2 MB") << qint64(2097152) << true;
        QTest::newRow("one byte over") << qint64(2097153) << false;
        QTest::newRow("small") << qint64(10) << true;
        // The size -1 stands for no file at all: the test then writes nothing and leaves
        // pickAnswer unset.
        QTest::newRow("cancelled") << qint64(-1) << false;
    }

    void getImageKeepsImagesUpToTwoMegabytes() {
        QFETCH(qint64, size);
        QFETCH(bool, kept);
        FileUtilsFixture fixture;
        if (size >= 0) {
            fixture.dialogs.pickAnswer = fixture.path(QStringLiteral("picked.jpg"));
            // The content is just repeated 'x' bytes and no real picture, so the size alone
            // decides between the rows.
            writeBytes(*fixture.dialogs.pickAnswer, QByteArray(size, 'x'));
        }

        const PickedImage picked = awaitTask(fixture.utils.getImage(ImageSource::gallery, 25));
        const std::optional<QString>& image = picked.path;

        QCOMPARE(image.has_value(), kept);
        if (kept)
            QCOMPARE(*image, *fixture.dialogs.pickAnswer);
        QCOMPARE(fixture.dialogs.picks.size(), 1);
        // The 25 given to getImage must reach the dialog unchanged.
        QCOMPARE(fixture.dialogs.picks.first().second, std::optional<int>(25));
        // A missing path has two causes, and this flag tells them apart: the row one byte over
        // expects true, the cancelled row (-1) expects false.
        QCOMPARE(picked.tooLarge, size > FileUtils::maxImageBytes);
    }

    // The proposed name's extension is the one of the picture that was downloaded, whatever
    // the address says; bytes of no picture format keep ".jpg".
    void saveImageDownloadsThenAsksWhereWithATimeName_data() {
        QTest::addColumn<QByteArray>("format"); // the picture the backend answers; "" its own PNG
        QTest::addColumn<QString>("extension");
        QTest::newRow("PNG") << QByteArray() << u"png"_s;
        QTest::newRow("JPEG") << QByteArray("JPEG") << u"jpg"_s;
        QTest::newRow("BMP") << QByteArray("BMP") << u"bmp"_s;
        QTest::newRow("no picture") << QByteArray("text") << u"jpg"_s;
    }
    // The row's format decides what the backend serves: its own PNG when empty, plain text for
    // "text", otherwise a small picture encoded in that format. The saved file must hold exactly
    // those bytes, so a picture encoded again on the way would fail.
    void saveImageDownloadsThenAsksWhereWithATimeName() {
        QFETCH(QByteArray, format);
        QFETCH(QString, extension);
        FileUtilsFixture fixture;
        fixture.dialogs.saveAnswer = fixture.path(u"saved"_s);
        // The target already exists, so the test also covers replacing a file; any rest of the old
        // content would break the comparison below.
        writeBytes(*fixture.dialogs.saveAnswer, "older picture");
        QByteArray served = ImageFiles::generatedPng(u"kucing.png"_s);
        if (!format.isEmpty()) {
            served = "bukan gambar";
            if (format != "text") {
                QImage image(8, 8, QImage::Format_RGB32);
                image.fill(Qt::darkCyan);
                served.clear();
                QBuffer buffer(&served);
                QVERIFY(buffer.open(QIODevice::WriteOnly) &&
                        image.save(&buffer, format.constData()));
            }
            // The fault is used here to swap the body of a good reply. The address still ends in
            // .png and the type still says image/png, so "jpg" or "bmp" can only come from the
            // bytes themselves.
            fixture.backend.injectFault(u"files/kucing.png"_s,
                                        FakeFault::withStatus(200, served, "image/png"));
        }

        QVERIFY(awaitTask(fixture.utils.saveImage(fixture.url(u"files/kucing.png"_s))));

        QCOMPARE(contentOf(*fixture.dialogs.saveAnswer), served);
        QCOMPARE(fixture.dialogs.saves.size(), 1);
        const QString asked = fixture.dialogs.saves.first().suggestedName;
        // The pattern is anchored at both ends: for the BMP row the name must be thirteen digits
        // followed by ".bmp" and nothing else.
        QVERIFY2(QRegularExpression(u"^\\d{13}\\."_s + extension + u"$"_s).match(asked).hasMatch(),
                 qPrintable(asked));
        QCOMPARE(fixture.dialogs.saves.first().kind, SavedFileKind::image);
    }

    // saveAnswer is left unset, which is the cancel. The picture has been downloaded by then, so
    // the dialog was still offered the caller's name with the extension found, "foto-produk.png".
    void saveImageCancelledWritesNothing() {
        FileUtilsFixture fixture;
        const bool saved = awaitTask(fixture.utils.saveImage(
            fixture.url(QStringLiteral("files/kucing.png")), QStringLiteral("foto-produk")));
        QVERIFY(!saved);
        QCOMPARE(fixture.dialogs.saves.first().suggestedName, QStringLiteral("foto-produk.png"));
        QVERIFY(QDir(fixture.folder.path()).isEmpty());
    }

    // The download comes before the dialog: a missing picture never asks the user.
    void saveImageOfAMissingPictureFailsBeforeTheDialog() {
        FileUtilsFixture fixture;
        fixture.backend.injectFault(QStringLiteral("files/hilang.png"),
                                    FakeFault::withStatus(404, "{\"message\":\"Not Found\"}"));
        // The macro fails when nothing is thrown as well as when another type is, so the 404 has
        // to surface as a DownloadError.
        QVERIFY_THROWS_EXCEPTION(
            DownloadError,
            awaitTask(fixture.utils.saveImage(fixture.url(QStringLiteral("files/hilang.png")))));
        QVERIFY(fixture.dialogs.saves.isEmpty());
    }

    // Without any dialog the caller hears so (its screen tells the user); that is no fault.
    void pickVideoSaveLocationProposesMp4() {
        FileUtilsFixture fixture;
        fixture.dialogs.saveAnswer = fixture.path(QStringLiteral("video.mp4"));
        QCOMPARE(awaitTask(fixture.utils.pickVideoSaveLocation(QStringLiteral("video-pembeli"))),
                 fixture.dialogs.saveAnswer);
        QCOMPARE(fixture.dialogs.saves.first().suggestedName, QStringLiteral("video-pembeli.mp4"));
        QCOMPARE(fixture.dialogs.saves.first().kind, SavedFileKind::video);

        // saveAnswer is still set from the first call, so the exception comes from the unavailable
        // dialog and not from a missing answer.
        fixture.dialogs.unavailable = true;
        QVERIFY_THROWS_EXCEPTION(
            FileDialogUnavailable,
            awaitTask(fixture.utils.pickVideoSaveLocation(QStringLiteral("lagi"))));
        QCOMPARE(fixture.crashReporter.captured, 0);
    }

    // The old file stays whole unless the new one arrived completely; an error page is never
    // written and no temporary file is left behind.
    void downloadVideoReplacesTheFileOnlyWhenComplete_data() {
        // An invalid QVariant means no fault; the test asks isValid() before it unpacks a
        // FakeFault.
        QTest::addColumn<QVariant>("fault");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("complete") << QVariant() << true;
        QTest::newRow("not found") << QVariant::fromValue(FakeFault::withStatus(
                                          404, "<html>not found</html>", "text/html"))
                                   << false;
        QTest::newRow("server error")
            << QVariant::fromValue(FakeFault::withStatus(500, "{\"message\":\"boom\"}")) << false;
        QTest::newRow("connection dropped") << QVariant::fromValue(FakeFault::dropped()) << false;
    }

    // An older file is put at the target first. After a good download it must hold the new bytes,
    // after a failed one the old text, and in both cases it must be the only file in the folder.
    void downloadVideoReplacesTheFileOnlyWhenComplete() {
        QFETCH(QVariant, fault);
        QFETCH(bool, replaced);
        FileUtilsFixture fixture;
        const QString target = fixture.path(QStringLiteral("video.mp4"));
        writeBytes(target, "the video saved before");
        if (fault.isValid())
            fixture.backend.injectFault(QStringLiteral("files/video-baru.mp4"),
                                        fault.value<FakeFault>());

        const QString url = fixture.url(QStringLiteral("files/video-baru.mp4"));
        if (replaced) {
            awaitTask(fixture.utils.downloadVideoToFile(url, target));
            // The backend makes its bytes from the file name, here a PNG even for an .mp4 address,
            // so the expected content can be built again for the comparison.
            QCOMPARE(contentOf(target), ImageFiles::generatedPng(QStringLiteral("video-baru.mp4")));
        } else {
            QVERIFY_THROWS_EXCEPTION(DownloadError,
                                     awaitTask(fixture.utils.downloadVideoToFile(url, target)));
            QCOMPARE(contentOf(target), QByteArray("the video saved before"));
        }
        // Hidden files are listed too, so a leftover temporary file whose name starts with a dot
        // would also be found.
        QCOMPARE(QDir(fixture.folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("video.mp4")});
    }

    // Unlike the faults above, this reply starts well, with status 200 and 5000 of 100000 bytes. A
    // download that trusted the status alone would replace the old video with a fragment.
    void aVideoCutOffMidwayKeepsTheOldFile() {
        FileUtilsFixture fixture;
        CutOffServer server;
        const QString target = fixture.path(QStringLiteral("video.mp4"));
        writeBytes(target, "the video saved before");
        QVERIFY_THROWS_EXCEPTION(
            DownloadError, awaitTask(fixture.utils.downloadVideoToFile(server.url(), target)));
        QCOMPARE(contentOf(target), QByteArray("the video saved before"));
        QCOMPARE(QDir(fixture.folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("video.mp4")});
    }

    void getFileSizeInMbDividesTwice() {
        FileUtilsFixture fixture;
        const QString path = fixture.path(QStringLiteral("a.bin"));
        writeBytes(path, QByteArray(3 * 1024 * 1024 / 2, 'x'));
        // 3 * 1024 * 1024 / 2 = 1572864 bytes; divided by 1024 that is 1536, and again by 1024 it
        // is 1.5. Whole-number division would lose the half and give 1.
        QCOMPARE(FileUtils::getFileSizeInMb(path), 1.5);
    }
};

PELNARI_TEST(FileUtilsTest)
#include "test_file_utils.moc"
