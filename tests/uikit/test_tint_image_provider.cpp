#include "feature/presentation/widgets/image/image_kind.h"
#include "feature/presentation/widgets/image/tint_image_provider.h"
#include "support/test_registry.h"

#include <QImageReader>
#include <QTest>

namespace {

const QUrl logo(QStringLiteral("qrc:/assets/svg/img_pelnari_chat_dark.svg"));

// What the provider serves for a picture address made by ImageKind.
QImage served(const QUrl& address, const QSize& requested, QSize* size) {
    TintImageProvider provider;
    const QString prefix = QStringLiteral("image://kittint/");
    return provider.requestImage(address.toString().mid(prefix.size()), size, requested);
}

} // namespace

// The kit's picture provider: assets and local files recoloured, or drawn as they are.
class TintImageProviderTest : public QObject {
    Q_OBJECT
private slots:
    // Drawn as it is, at the size Qt Quick would read the file at itself: one length asked
    // for scales the other with it.
    void untintedAsTheFileReads_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("width only") << QSize(168, 0) << QSize(168, 42);
        QTest::newRow("height only") << QSize(0, 30) << QSize(120, 30);
        QTest::newRow("both, kept in proportion") << QSize(200, 200) << QSize(200, 50);
    }
    void untintedAsTheFileReads() {
        QFETCH(QSize, requested);
        QFETCH(QSize, expected);
        const QUrl address = ImageKind::create(nullptr, nullptr)->untinted(logo);
        QCOMPARE(address.scheme(), QStringLiteral("image"));
        QSize size;
        const QImage image = served(address, requested, &size);
        QCOMPARE(size, expected);
        QImageReader reader(QStringLiteral(":/assets/svg/img_pelnari_chat_dark.svg"));
        reader.setScaledSize(expected);
        QCOMPARE(image, reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // A tint paints every drawn pixel in its colour and leaves the rest clear.
    void tintedPaintsTheDrawnPixels() {
        const QColor tint(0x12, 0x34, 0x56);
        QSize size;
        const QImage image =
            served(ImageKind::create(nullptr, nullptr)->tinted(logo, tint), QSize(160, 40), &size);
        QCOMPARE(size, QSize(160, 40));
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 255) {
                    QCOMPARE(pixel.rgb(), tint.rgb());
                    ++drawn;
                }
            }
        }
        QVERIFY(drawn > 0);
    }

    // Network pictures are left to Qt Quick.
    void networkPicturesAsTheyAre() {
        const QUrl web(QStringLiteral("https://cdn.example.id/a/logo.svg"));
        ImageKind* kind = ImageKind::create(nullptr, nullptr);
        QCOMPARE(kind->untinted(web), web);
        QCOMPARE(kind->tinted(web, Qt::red), web);
    }
};

PELNARI_TEST(TintImageProviderTest)

#include "test_tint_image_provider.moc"
