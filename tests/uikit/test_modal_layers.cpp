#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "support/test_registry.h"
#include "ui_support/kit_window.h"

#include <QJSValue>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Rows that count their taps, as the app's tables do, filling the window under the kit's modal
// layers: the question (a dialog on wide windows, a bottom sheet on phones) and the photo page.
const QByteArray treeQml = R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    width: WIDTH
    height: HEIGHT
    visible: true
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    Column {
        anchors.fill: parent
        Repeater {
            model: 12
            Rectangle {
                required property int index
                property int taps: 0
                objectName: "row" + index
                width: window.width
                height: window.height / 12
                color: taps % 2 ? "#E47425" : (index % 2 ? "#EEEEEE" : "white")
                TapHandler { onTapped: parent.taps += 1 }
            }
        }
    }
    ConfirmationHost { anchors.fill: parent }
    Component {
        id: photoPage
        CustomPhotoPage {
            objectName: "photoPage"
            pictureUrl: "qrc:/assets/images/delete1.png"
            onClosed: destroy()
        }
    }
    function openPhotoPage() { photoPage.createObject(window).open() }
}
)";

// The taps the rows took, all together.
int rowTaps(const KitWindow& kit) {
    int taps = 0;
    for (int row = 0; row < 12; ++row)
        taps += kit.find(u"row%1"_s.arg(row).toLatin1().constData())->property("taps").toInt();
    return taps;
}

// The photo page, made as a child of the window, while it exists.
QObject* photoPage(const KitWindow& kit) {
    return kit.window->findChild<QObject*>(u"photoPage"_s);
}

} // namespace

// A click on a modal layer's button acts on the layer alone: no row under it takes a tap, neither
// from the click nor from the second press of a double click that closed the layer.
class ModalLayersTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Confirmation::instance().cancel(); }

    void buttonClickLeavesRowsBeneath_data() {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("doubleClick");
        for (const bool twice : {false, true}) {
            const char* how = twice ? "double click" : "click";
            QTest::addRow("dialog, %s", how) << u"dialog"_s << 1280 << twice;
            QTest::addRow("sheet, %s", how) << u"dialog"_s << 400 << twice;
            QTest::addRow("phone page, %s", how) << u"page"_s << 400 << twice;
        }
    }
    void buttonClickLeavesRowsBeneath() {
        QFETCH(QString, layer);
        QFETCH(int, width);
        QFETCH(bool, doubleClick);
        const int height = width < 600 ? 800 : 720;
        KitWindow kit = loadKitWindow(QByteArray(treeQml)
                                          .replace("WIDTH", QByteArray::number(width))
                                          .replace("HEIGHT", QByteArray::number(height)));
        QVERIFY2(kit.window, qPrintable(kit.errors));
        QVERIFY(QTest::qWaitForWindowExposed(kit.window.get()));

        const char* button = "confirmationSubmit";
        if (layer == u"page"_s) {
            QMetaObject::invokeMethod(kit.window.get(), "openPhotoPage");
            button = "photoBack";
            QTRY_VERIFY(photoPage(kit) && photoPage(kit)->property("opened").toBool());
        } else {
            QVERIFY(Confirmation::instance().show(u"Simpan perubahan?"_s, QJSValue()));
            QTRY_VERIFY(kit.find("confirmationDialog")->property("opened").toBool());
        }
        QQuickItem* target = kit.item(button);
        QVERIFY(target);
        QTRY_VERIFY(target->isVisible() && target->width() > 0);
        const QPoint centre = settledCentre(target);
        // A row lies under the button.
        QVERIFY(kit.window->contentItem()->childAt(centre.x(), centre.y()));

        if (doubleClick)
            QTest::mouseDClick(kit.window.get(), Qt::LeftButton, {}, centre);
        else
            QTest::mouseClick(kit.window.get(), Qt::LeftButton, {}, centre);

        if (layer == u"page"_s)
            QTRY_VERIFY(!photoPage(kit));
        else
            QTRY_VERIFY(!Confirmation::instance().showing());
        QCOMPARE(rowTaps(kit), 0);

        // The rows still take a later click of their own.
        QTest::mouseClick(kit.window.get(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(rowTaps(kit), 1);
    }
};

PELNARI_TEST(ModalLayersTest)
#include "test_modal_layers.moc"
