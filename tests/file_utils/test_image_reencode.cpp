/*
 * Feeds reencodeAsJpeg two inputs, a generated picture and a text file with a picture's name, each
 * in a temporary folder of its own. The good input is encoded at two qualities and the returned
 * paths are compared by format, dimensions and file size. The bad input has to end in
 * std::runtime_error.
 */
#include "core/utils/image_reencode.h"
#include "support/test_registry.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

// The picker's quality setting: a new JPEG file, smaller at a lower quality, the original
// untouched.
class ImageReencodeTest : public QObject {
    Q_OBJECT
private slots:
    void aLowerQualityGivesASmallerJpeg() {
        QTemporaryDir dir;
        QImage image(400, 300, QImage::Format_RGB32);
        // Busy pixels give the quality setting detail to discard; a flat picture could come out
        // about the same size at 25 and 95. Pixel (40, 20) becomes (24, 4, 32), from 280, 260 and
        // 800 modulo 256.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
        const QString source = dir.filePath(QStringLiteral("foto.png"));
        QVERIFY(image.save(source));
        const QByteArray original = [&] {
            QFile file(source);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        const QString low = reencodeAsJpeg(source, 25);
        const QString high = reencodeAsJpeg(source, 95);

        QCOMPARE(QImageReader(low).format(), QByteArray("jpeg"));
        QCOMPARE(QImage(low).size(), image.size());
        QVERIFY(QFileInfo(low).size() < QFileInfo(high).size());
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), original);
        // The results are removed by hand, since only what lies inside dir goes away with it.
        QFile::remove(low);
        QFile::remove(high);
    }

    void aFileThatIsNoImageFails() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("catatan.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name promises a JPEG and the bytes are plain text, so the refusal has to come from
        // the content.
        file.write("bukan gambar");
        file.close();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, reencodeAsJpeg(path, 25));
    }
};

PELNARI_TEST(ImageReencodeTest)
#include "test_image_reencode.moc"
