#include "support/test_registry.h"
#include "ui_support/kit_window.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// One 40 x 40 glyph on white at the window's corner, with the given properties; and a second
// one in a popup, opened and closed again and again.
QByteArray glyphWindow(const QByteArray& glyphProperties) {
    return R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Widgets
Window {
    width: 200
    height: 200
    visible: true
    color: "white"
    PathGlyph {
        objectName: "glyph"
        width: 40
        height: 40
        )" +
           glyphProperties + R"(
    }
    Popup {
        objectName: "popup"
        x: 100
        y: 100
        padding: 0
        background: Item {}
        PathGlyph {
            objectName: "popupGlyph"
            width: 40
            height: 40
            strokeColor: "red"
            strokeWidth: 4
            path: "M 0 " + height / 2 + " L " + width + " " + height / 2
        }
    }
}
)";
}

QColor pixel(QQuickWindow* window, QPoint point) {
    return window->grabWindow().pixelColor(point);
}

} // namespace

// The kit's path glyph: SVG path data stroked and filled, in item units or scaled from a view.
class PathGlyphTest : public QObject {
    Q_OBJECT

private slots:
    void draws_data() {
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("expected");

        const QByteArray line = R"(strokeColor: "red"; strokeWidth: 4; path: "M 0 20 L 40 20")";
        QTest::newRow("on the line") << line << QPoint(20, 20) << QColor(Qt::red);
        QTest::newRow("beside the line") << line << QPoint(20, 8) << QColor(Qt::white);

        const QByteArray square =
            R"(viewSize: 10; strokeColor: "transparent"; fillColor: "blue";
               path: "M 2 2 L 8 2 L 8 8 L 2 8 Z")";
        QTest::newRow("filled, scaled from its view")
            << square << QPoint(20, 20) << QColor(Qt::blue);
        QTest::newRow("outside the scaled fill") << square << QPoint(4, 4) << QColor(Qt::white);

        // A 4-pixel stroke in a view scaled four times stays 4 pixels wide.
        const QByteArray scaledLine =
            R"(viewSize: 10; strokeColor: "red"; strokeWidth: 4; path: "M 0 5 L 10 5")";
        QTest::newRow("scaled line") << scaledLine << QPoint(20, 19) << QColor(Qt::red);
        QTest::newRow("stroke not scaled") << scaledLine << QPoint(20, 26) << QColor(Qt::white);

        // Half a turn about the centre takes the upper half of the line to the lower one.
        const QByteArray turned =
            R"(strokeColor: "red"; strokeWidth: 4; turn: 180; path: "M 20 0 L 20 18")";
        QTest::newRow("turned: drawn") << turned << QPoint(20, 30) << QColor(Qt::red);
        QTest::newRow("turned: left") << turned << QPoint(20, 8) << QColor(Qt::white);

        QTest::newRow("no path") << QByteArray(R"(strokeColor: "red"; path: "")") << QPoint(20, 20)
                                 << QColor(Qt::white);
    }
    void draws() {
        QFETCH(QByteArray, properties);
        QFETCH(QPoint, point);
        QFETCH(QColor, expected);
        const KitWindow kit = loadKitWindow(glyphWindow(properties));
        QVERIFY2(kit.window, qPrintable(kit.errors));
        QVERIFY(QTest::qWaitForWindowExposed(kit.window.get()));
        QTRY_COMPARE(pixel(kit.window.get(), point), expected);
    }

    // A spinner turns a glyph already drawn: each new turn is drawn, not the first one kept.
    void turnedAfterDrawn() {
        const KitWindow kit = loadKitWindow(
            glyphWindow(R"(strokeColor: "red"; strokeWidth: 4; path: "M 20 0 L 20 18")"));
        QVERIFY2(kit.window, qPrintable(kit.errors));
        QVERIFY(QTest::qWaitForWindowExposed(kit.window.get()));
        QQuickItem* glyph = kit.item("glyph");
        QVERIFY(glyph);
        QTRY_COMPARE(pixel(kit.window.get(), QPoint(20, 8)), QColor(Qt::red));
        glyph->setProperty("turn", 90); // a quarter clockwise: it now points right
        QTRY_COMPARE(pixel(kit.window.get(), QPoint(30, 20)), QColor(Qt::red));
        QCOMPARE(pixel(kit.window.get(), QPoint(20, 8)), QColor(Qt::white));
        glyph->setProperty("turn", 180);
        QTRY_COMPARE(pixel(kit.window.get(), QPoint(20, 30)), QColor(Qt::red));
        QCOMPARE(pixel(kit.window.get(), QPoint(30, 20)), QColor(Qt::white));
    }

    // A glyph that leaves the window with its popup and comes back, at another size each time,
    // is drawn again every time.
    void drawnAgainAfterItsPopupReopens() {
        const KitWindow kit = loadKitWindow(glyphWindow(R"(path: "")"));
        QVERIFY2(kit.window, qPrintable(kit.errors));
        QVERIFY(QTest::qWaitForWindowExposed(kit.window.get()));
        QObject* popup = kit.find("popup");
        QQuickItem* glyph = kit.item("popupGlyph");
        QVERIFY(popup && glyph);
        for (int round = 0; round < 12; ++round) {
            const int size = 40 - (round % 3) * 4;
            glyph->setSize(QSizeF(size, size));
            QMetaObject::invokeMethod(popup, "open");
            QTRY_VERIFY(popup->property("opened").toBool());
            QTRY_COMPARE(pixel(kit.window.get(), QPoint(100 + size / 2, 100 + size / 2)),
                         QColor(Qt::red));
            QMetaObject::invokeMethod(popup, "close");
            QTRY_VERIFY(!popup->property("visible").toBool());
        }
    }
};

PELNARI_TEST(PathGlyphTest)

#include "test_path_glyph.moc"
