/*
 * Feeds window sizes to the shared LayoutScale and checks the design size it picks, the factors
 * that follow from it and when it signals a change. A width below 600 takes the narrow design. The
 * instance keeps its last size from one test to the next, so each test sets its own first.
 */
#include "core/configs/qml/layout_scale.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

class LayoutScaleTest : public QObject {
    Q_OBJECT
private slots:
    void designSizeAndFactors_data() {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QSizeF>("design");
        QTest::addColumn<qreal>("widthFactor");
        QTest::addColumn<qreal>("heightFactor");
        QTest::addColumn<bool>("mobile");
        // The width factor is window over design, 1000 / 1280 = 0.78125, and the height factor is
        // 600 / 720, about 0.833.
        QTest::newRow("1000x600 shrinks")
            << QSizeF(1000, 600) << QSizeF(1280, 720) << 0.78125 << 600.0 / 720 << false;
        QTest::newRow("1600x900 nominal")
            << QSizeF(1600, 900) << QSizeF(1600, 900) << 1.0 << 1.0 << false;
        QTest::newRow("2560x1440 grows")
            << QSizeF(2560, 1440) << QSizeF(1920, 1080) << 2560.0 / 1920 << 1440.0 / 1080 << false;
        QTest::newRow("500x800 narrow")
            << QSizeF(500, 800) << QSizeF(360, 720) << 500.0 / 360 << 800.0 / 720 << true;
        QTest::newRow("exactly 600 is wide")
            << QSizeF(600, 700) << QSizeF(1280, 720) << 600.0 / 1280 << 700.0 / 720 << false;
        // The limit is compared without rounding: 599.5 rounded up would be 600 and take the wide
        // design.
        QTest::newRow("599.5 is narrow")
            << QSizeF(599.5, 700) << QSizeF(360, 720) << 599.5 / 360 << 700.0 / 720 << true;
    }
    void designSizeAndFactors() {
        QFETCH(QSizeF, window);
        QFETCH(QSizeF, design);
        QFETCH(qreal, widthFactor);
        QFETCH(qreal, heightFactor);
        QFETCH(bool, mobile);
        LayoutScale& scale = LayoutScale::instance();
        scale.setWindowSize(window.width(), window.height());
        QCOMPARE(QSizeF(scale.designWidth(), scale.designHeight()), design);
        QCOMPARE(scale.widthFactor(), widthFactor);
        QCOMPARE(scale.heightFactor(), heightFactor);
        QCOMPARE(scale.fontFactor(), widthFactor);
        // For 500x800 the factors are about 1.39 and 1.11, so corners scale by 1.11 while fonts
        // follow the width.
        QCOMPARE(scale.radiusFactor(), std::min(widthFactor, heightFactor));
        QCOMPARE(scale.isMobile(), mobile);
        QCOMPARE(scale.w(10), 10 * widthFactor);
        QCOMPARE(scale.sp(14), 14 * widthFactor);
    }

    void resizingAcross600SwitchesLayoutAndDesignSize() {
        LayoutScale& scale = LayoutScale::instance();
        scale.setWindowSize(1400, 800);
        QSignalSpy spy(&scale, &LayoutScale::changed);
        scale.setWindowSize(580, 800);
        QVERIFY(scale.isMobile());
        QCOMPARE(scale.designWidth(), 360.0);
        scale.setWindowSize(640, 800);
        QVERIFY(scale.isTablet());
        QCOMPARE(scale.designWidth(), 1280.0);
        // The height of the wide design follows the window here, 800, where the 700 high window
        // above got 720.
        QCOMPARE(scale.designHeight(), 800.0);
        QCOMPARE(spy.size(), 2);
        // The same size again must not signal, so the count stays at 2.
        scale.setWindowSize(640, 800);
        QCOMPARE(spy.size(), 2);
    }

    void nothingIsReadyBeforeTheWindowHasASize() {
        LayoutScale& scale = LayoutScale::instance();
        scale.setWindowSize(0, 0);
        QVERIFY(!scale.ready());
        // With no size yet the factor is 1 and not 0, so lengths keep their design values. Both
        // sides must be above zero before the scale is ready.
        QCOMPARE(scale.widthFactor(), 1.0);
        scale.setWindowSize(800, 0);
        QVERIFY(!scale.ready());
        scale.setWindowSize(800, 600);
        QVERIFY(scale.ready());
    }
};

PELNARI_TEST(LayoutScaleTest)

#include "test_layout_scale.moc"
