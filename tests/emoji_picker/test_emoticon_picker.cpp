/*
 * Loads the emoji picker and its tooltip in a real QML window and uses them by clicks. Each case
 * loads its own window from pickerQml, waits until it is exposed, and finds items by their object
 * names. A chosen emoji is followed from the click through the picker's signal into the text field
 * and the shared EmojiRecents list. That list outlives the windows, so what one case picks is
 * still there for the next.
 */
#include "emoji/emoji_recents.h"
#include "qml_plugin_imports.h"
#include "support/test_registry.h"
#include "ui_support/kit_window.h"

#include <QSignalSpy>

using namespace Qt::Literals::StringLiterals;

namespace {

// The C++ side reaches items by objectName, so those names must match the strings in the tests.
// The picker starts on the field with text to select, a second field is left alone for the append
// case, and the tooltip has a field of its own.
const char* pickerQml = R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    width: 1280; height: 720; visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    Column {
        x: 40; y: 40; spacing: 16
        TextField { id: field; objectName: "field"; width: 420; text: "hi there all" }
        TextField { id: untouched; objectName: "untouched"; width: 420; text: "hello" }
        EmoticonPicker {
            objectName: "picker"; field: field; columns: 9
            width: 420; height: 320
        }
    }
    Row {
        x: 600; y: 40; spacing: 8
        TextField { id: formField; objectName: "formField"; width: 300 }
        EmoticonTooltip { objectName: "tooltip"; field: formField }
    }
}
)";

} // namespace

// The emoji picker in a window: the emoji lands at the field's selection, the recent tab
// fills, and the tooltip's icon opens and closes its bubble.
class EmoticonPickerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        useIsolatedSettings();
        // Runs once, before the first case, which needs an empty list to see the placeholder for
        // no recents.
        EmojiRecents::instance().clear();
    }

    void choosingReplacesTheSelectionAndFillsRecents() {
        KitWindow kit = loadKitWindow(pickerQml);
        QVERIFY2(kit.window, qPrintable(kit.errors));
        QVERIFY(QTest::qWaitForWindowExposed(kit.window.get()));
        QObject* picker = kit.find("picker");
        // The signal is declared in QML and has no C++ member to point to, so the spy takes it by
        // its text signature.
        QSignalSpy selected(picker, SIGNAL(emojiSelected(QString)));

        QVERIFY(kit.shown("emojiNoRecents"));
        saveKitScreenshots(kit.window.get(), u"emoji_picker_no_recents"_s);

        QQuickItem* field = kit.item("field");
        // The field needs the cursor before the emoji is chosen; without it the emoji would go to
        // the end, as in the untouched case.
        field->forceActiveFocus();
        // Selects units 3 to 8, the word "there". The call goes by name, as the item is only known
        // here as a QQuickItem.
        QMetaObject::invokeMethod(field, "select", Q_ARG(int, 3), Q_ARG(int, 8));
        QVERIFY(kit.click("emojiTab1"));
        // The grid may take some turns of the event loop to appear after the tab click, so this
        // polls before clicking into it.
        QTRY_VERIFY(kit.shown("emoji_0"));
        const QString first = firstSmiley();
        QVERIFY(kit.click("emoji_0"));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().first().toString(), first);
        QCOMPARE(field->property("text").toString(), u"hi "_s + first + u" all"_s);
        // The size counts UTF-16 units, so the cursor is expected at 3 + 2 = 5.
        QCOMPARE(field->property("cursorPosition").toInt(), 3 + int(first.size()));
        QCOMPARE(EmojiRecents::instance().items(), QStringList{first});

        // Back on the first tab, the placeholder must have given way to the emoji just chosen.
        QVERIFY(kit.click("emojiTab0"));
        QTRY_VERIFY(!kit.shown("emojiNoRecents"));
        QTRY_VERIFY(kit.shown("emoji_0"));
        saveKitScreenshots(kit.window.get(), u"emoji_picker"_s);
    }

    // A field that never had the cursor gets the emoji at the end.
    void untouchedFieldGetsItAtTheEnd() {
        KitWindow kit = loadKitWindow(pickerQml);
        QVERIFY2(kit.window, qPrintable(kit.errors));
        QVERIFY(QTest::qWaitForWindowExposed(kit.window.get()));
        // Points the picker at the other field, which this test never focuses or selects in.
        kit.find("picker")->setProperty("field", QVariant::fromValue(kit.find("untouched")));
        QVERIFY(kit.click("emojiTab2"));
        QTRY_VERIFY(kit.shown("emoji_0"));
        QVERIFY(kit.click("emoji_0"));
        // The newest recent is the emoji just clicked, so the test need not know which one leads
        // this tab.
        QCOMPARE(kit.find("untouched")->property("text").toString(),
                 u"hello"_s + EmojiRecents::instance().items().first());
    }

    void tooltipIconOpensAndCloses() {
        KitWindow kit = loadKitWindow(pickerQml);
        QVERIFY2(kit.window, qPrintable(kit.errors));
        QVERIFY(QTest::qWaitForWindowExposed(kit.window.get()));
        QObject* tooltip = kit.find("tooltip");
        QVERIFY(kit.click("emoticonTooltipIcon"));
        QTRY_VERIFY(tooltip->property("open").toBool());
        // The open property and the visible picker are checked apart, since the property alone
        // does not show that the bubble is on screen.
        QTRY_VERIFY(kit.shown("emoticonTooltipPicker"));
        saveKitScreenshots(kit.window.get(), u"emoji_tooltip_open"_s);
        QVERIFY(kit.click("emoticonTooltipIcon"));
        QTRY_VERIFY(!tooltip->property("open").toBool());
    }

private:
    // Must match the first emoji of the tab opened by emojiTab1.
    static QString firstSmiley() { return u"\U0001F600"_s; }
};

PELNARI_TEST(EmoticonPickerTest)
#include "test_emoticon_picker.moc"
