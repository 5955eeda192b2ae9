/*
 * Checks that QML lengths bound through Scaled are recomputed when the window changes size. The
 * window opens at 1280x720, AppRoot ties it to the layout scale, and the test resizes it and reads
 * the probe item's width, height, radius and font size. Each row spells its expected lengths as
 * base length times window size over reference size, and the reference differs between the rows.
 */
#include "core/configs/qml/layout_scale.h"
#include "kit_qml.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

// A window whose size feeds the layout scale, and one item with a length of each kind.
const char* scaledQml = R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main

Window {
    id: window
    width: 1280; height: 720; visible: true
    AppRoot { window: window }
    Rectangle {
        objectName: "probe"
        width: Scaled.w(120)
        height: Scaled.h(60)
        radius: Scaled.r(8)
        property real fontSize: Scaled.sp(14)
    }
}
)";

} // namespace

class ScaledTest : public QObject {
    Q_OBJECT
private slots:
    // Lengths bound through Scaled follow every resize of the window.
    void scaledLengthsFollowTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("fontSize");
        QTest::newRow("1920x1080 design size") << QSize(1920, 1080) << 120.0 << 60.0 << 8.0 << 14.0;
        // Measured against 1280x720: the width is 120 * 1000 / 1280 = 93.75 and the height 60 *
        // 600 / 720 = 50. The radius takes the smaller factor, 0.78125 rather than 0.833, giving
        // 6.25; the font follows the width.
        QTest::newRow("1000x600 below design")
            << QSize(1000, 600) << 120 * 1000 / 1280.0 << 60 * 600 / 720.0
            << 8 * std::min(1000 / 1280.0, 600 / 720.0) << 14 * 1000 / 1280.0;
        QTest::newRow("2560x1440 above design")
            << QSize(2560, 1440) << 160.0 << 80.0 << 8 * 2560 / 1920.0 << 14 * 2560 / 1920.0;
        // Measured against 360x720: the width factor is about 1.39 and the height factor about
        // 1.11, so the radius takes the height's, 8 * 800 / 720 = 8.89, while the font still
        // follows the width.
        QTest::newRow("500x800 phone") << QSize(500, 800) << 120 * 500 / 360.0 << 60 * 800 / 720.0
                                       << 8 * 800 / 720.0 << 14 * 500 / 360.0;
    }
    void scaledLengthsFollowTheWindow() {
        QFETCH(QSize, size);
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        QFETCH(qreal, radius);
        QFETCH(qreal, fontSize);
        QString errors;
        KitTree tree = loadTree(scaledQml, &errors);
        QVERIFY2(tree.window(), qPrintable(errors));
        auto* probe = tree.find<QQuickItem>("probe");
        QVERIFY(probe);
        // At the opening width of 1280 the factor is 1. This is checked before the resize, so that
        // the later values are known to come from it.
        QCOMPARE(probe->width(), 120.0 * 1280 / 1280);

        tree.window()->resize(size);
        // The resize reaches the scale through the window's events, so the scale is what gets
        // polled. Once it has the new width, the bound lengths are compared directly.
        QTRY_COMPARE(LayoutScale::instance().windowWidth(), qreal(size.width()));
        QCOMPARE(probe->width(), width);
        QCOMPARE(probe->height(), height);
        QCOMPARE(probe->property("radius").toReal(), radius);
        QCOMPARE(probe->property("fontSize").toReal(), fontSize);
    }
};

PELNARI_TEST(ScaledTest)

#include "test_scaled.moc"
