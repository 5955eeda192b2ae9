/*
 * Binds a small QML object to one palette entry and reads the bound property before and after the
 * dark flag flips. The same object is read both times, so the test covers the change notification
 * as well as the two values. AppTheme is process-wide, so the flag is cleared after each row and
 * the next one starts light.
 */
#include "core/configs/qml/app_theme.h"
#include "support/qml_messages.h"
#include "support/test_registry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <memory>

// A screen reads a named colour of the palette: its light value, then the dark one once the
// theme turns dark (the same where the look is meant to stay in both).
class ThemePaletteTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { watchQmlMessages(); }
    void cleanup() { AppTheme::instance().setDark(false); }

    void namedColourFollowsTheDarkFlag_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QRgb>("light");
        QTest::addColumn<QRgb>("dark");
        QTest::newRow("text that turns light")
            << QByteArray("strongText") << QRgb(0xFF1F1F1F) << QRgb(0xFFFFFFFF);
        QTest::newRow("fill that turns dark")
            << QByteArray("warningFill") << QRgb(0xFFFDE8E8) << QRgb(0xFFF6C5C5);
        QTest::newRow("dim that stays")
            << QByteArray("scrim") << QRgb(0x80000000) << QRgb(0x80000000);
    }
    void namedColourFollowsTheDarkFlag() {
        QFETCH(QByteArray, name);
        QFETCH(QRgb, light);
        QFETCH(QRgb, dark);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The row's name is spliced into the source, so "scrim" yields the binding
        // AppTheme.palette.scrim. The URL only names the text for messages and relative lookups.
        component.setData("import QtQuick\nimport Pelnari.Core\n"
                          "QtObject { property color shown: AppTheme.palette." +
                              name + " }",
                          QUrl(QStringLiteral("qrc:/PaletteProbe.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> probe(component.create());
        QCOMPARE(probe->property("shown").value<QColor>(), QColor::fromRgba(light));
        // No event loop runs before the next read, so the binding has to re-evaluate within this
        // call.
        AppTheme::instance().setDark(true);
        QCOMPARE(probe->property("shown").value<QColor>(), QColor::fromRgba(dark));
    }
};

PELNARI_TEST(ThemePaletteTest)

#include "test_theme_palette.moc"
