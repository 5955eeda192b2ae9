/*
 * Loads the colour picker dialog in a QML window and drives it by clicks. openDialog builds the
 * window and shows the dialog with a start colour; the dialog's finished signal writes its answer
 * into the window's result property, which the tests poll through result(). The last test needs no
 * window and checks the wheel arithmetic of ColourChoice on its own.
 */
#include "colour/colour_choice.h"
#include "qml_plugin_imports.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"
#include "ui_support/kit_window.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// result starts as the string "<open>", so a null answer can be told apart from a dialog that has
// not answered yet.
const char* dialogQml = R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    width: 1280; height: 720; visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    property var result: "<open>"
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    ColorPickerDialog { objectName: "colourDialog"; onFinished: colour => window.result = colour }
}
)";

struct Opened {
    KitWindow kit;
    bool ok = false;
};

// ok stays false when the window is missing or never exposed, or when the Select button does not
// appear within appearLimitMs, so a test has to check it before it clicks.
Opened openDialog(const QVariant& start) {
    Opened opened{loadKitWindow(dialogQml)};
    if (!opened.kit.window || !QTest::qWaitForWindowExposed(opened.kit.window.get()))
        return opened;
    // An invalid QVariant as the start means that no colour is given.
    QMetaObject::invokeMethod(opened.kit.find("colourDialog"), "show", Q_ARG(QVariant, start));
    opened.ok = QTest::qWaitFor([&] { return opened.kit.shown("colourSelect"); }, appearLimitMs);
    return opened;
}

QVariant result(const KitWindow& kit) {
    return kit.window->property("result");
}

} // namespace

// The colour picker: where it starts, and what Back and Select give.
class ColourPickerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useIsolatedSettings(); }

    void startsOnTheStandardBlueWithoutAColour() {
        Opened opened = openDialog(QVariant());
        QVERIFY2(opened.ok, qPrintable(opened.kit.errors));
        QCOMPARE(opened.kit.find("colourHex")->property("text").toString(), u"#2196F3"_s);
        saveKitScreenshots(opened.kit.window.get(), u"colour_picker"_s);
        QVERIFY(opened.kit.click("colourSelect"));
        QTRY_COMPARE(result(opened.kit).value<QColor>(), ColourChoice::standardBlue());
    }

    void selectWithoutChangeGivesTheStart() {
        Opened opened = openDialog(QColor(0x12, 0x34, 0x56));
        QVERIFY(opened.ok);
        QVERIFY(opened.kit.click("colourSelect"));
        QTRY_COMPARE(result(opened.kit).value<QColor>(), QColor(0x12, 0x34, 0x56));
        // Select also closes the picker; this is read after the answer has arrived.
        QVERIFY(!opened.kit.shown("colorPickerContent"));
    }

    void changedThenBackGivesNothing() {
        Opened opened = openDialog(QColor(Qt::black));
        QVERIFY(opened.ok);
        QVERIFY(opened.kit.click("primarySwatch0"));
        // Proves that the swatch click changed the colour, so the null answer below cannot come
        // from a click that missed.
        QCOMPARE(opened.kit.find("colourHex")->property("text").toString(), u"#F44336"_s);
        QVERIFY(opened.kit.click("colourBack"));
        // The initial "<open>" string is not null, so this passes only once the dialog has
        // answered.
        QTRY_VERIFY(result(opened.kit).isNull());
    }

    void chosenSwatchIsSelected() {
        Opened opened = openDialog(QVariant());
        QVERIFY(opened.ok);
        QVERIFY(opened.kit.click("accentSwatch2"));
        QVERIFY(opened.kit.click("colourSelect"));
        QTRY_COMPARE(result(opened.kit).value<QColor>(), QColor(0xE0, 0x40, 0xFB));
    }

    void wheelKeepsFullValue() {
        ColourChoice choice;
        // Half a turn of hue at full saturation is cyan. Below, the saturation of -1.0 counts as
        // 0, which gives white whatever the hue; a lowered value would give grey or black instead.
        choice.setFromWheel(0.5, 1.0);
        QCOMPARE(choice.colour(), QColor(Qt::cyan));
        choice.setFromWheel(2.0, -1.0);
        QCOMPARE(choice.colour(), QColor(Qt::white));
    }
};

PELNARI_TEST(ColourPickerTest)
#include "test_colour_picker.moc"
