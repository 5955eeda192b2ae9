#include "support/test_registry.h"

#include <QImageReader>
#include <QTest>

namespace {

constexpr int side = 48;

// The picture's coverage, pixel by pixel (0 to 1), at the size the test compares at.
QList<double> coverage(const QString& asset) {
    QImageReader reader(asset);
    reader.setScaledSize(QSize(side, side));
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    QList<double> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.append(qAlpha(image.pixel(x, y)) / 255.0);
    return out;
}

// The share of the drawing where two pictures differ: 0 for the same shape, 1 for shapes
// that never meet.
double shapeDifference(const QString& a, const QString& b) {
    const QList<double> first = coverage(a);
    const QList<double> second = coverage(b);
    double differing = 0;
    double drawn = 0;
    for (qsizetype i = 0; i < first.size() && i < second.size(); ++i) {
        differing += std::abs(first[i] - second[i]);
        drawn += std::max(first[i], second[i]);
    }
    return drawn > 0 ? differing / drawn : 1;
}

} // namespace

// Icons that must not be taken for one another, or must be the same drawing.
class IconDrawingsTest : public QObject {
    Q_OBJECT
private slots:
    void drawings_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("the emoji button is no sticker") << ":/assets/svg/add_sticker_mobile.svg"
                                                        << ":/assets/svg/ic_sticker.svg" << false;
        QTest::newRow("the tables' delete is the agent table's trash can")
            << ":/assets/images/delete1.png"
            << ":/assets/svg/ic_delete_red.svg" << true;
    }
    void drawings() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        QVERIFY(QFile::exists(first) && QFile::exists(second));
        const double difference = shapeDifference(first, second);
        if (same)
            QVERIFY2(difference < 0.15, qPrintable(QString::number(difference)));
        else
            QVERIFY2(difference > 0.5, qPrintable(QString::number(difference)));
    }
};

PELNARI_TEST(IconDrawingsTest)
#include "test_icon_drawings.moc"
