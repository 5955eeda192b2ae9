/*
 * Checks which holder an item reaches through the attached EchoCubit form, and how long that
 * holder lives. The QML frame declares one holder and puts probe items in a Loader, a StackView
 * page, list delegates and a Popup; each probe copies the objectName of the holder it reached into
 * its own holder property, which the C++ side reads by name. One KitBackend serves the whole
 * class, created before the first test and released after the last. Every test loads a new tree,
 * so holders are not carried from one to the next.
 */
#include "echo_cubit.h"
#include "kit_backend.h"
#include "kit_qml.h"
#include "support/test_registry.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A frame that owns one holder, and below it every kind of container a page sits in. Each
// probe reads the name of the holder it reaches through the attached form.
const char* frameQml = R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.KitProbe

Window {
    id: frame
    width: 640; height: 480; visible: true

    function openOwnPage() { navigator.push(ownPage) }
    function closeOwnPage() { navigator.pop(StackView.Immediate) }

    EchoCubit { objectName: "frameHolder" }

    Loader {
        objectName: "loader"
        anchors.fill: parent
        sourceComponent: Item {
            objectName: "loaded"
            property string holder: EchoCubit.objectName
        }
    }

    StackView {
        id: navigator
        anchors.fill: parent
        initialItem: Item {
            objectName: "page"
            property string holder: EchoCubit.objectName

            ListView {
                anchors.fill: parent
                model: 2
                delegate: Item {
                    required property int index
                    objectName: "row" + index
                    width: 10; height: 10
                    property string holder: EchoCubit.objectName
                }
            }
            Popup {
                visible: true
                contentItem: Item {
                    objectName: "popupContent"
                    property string holder: EchoCubit.objectName
                }
            }
        }
    }

    Component {
        id: ownPage
        Item {
            objectName: "ownPage"
            EchoCubit { objectName: "pageHolder" }
            Item {
                objectName: "ownChild"
                property string holder: EchoCubit.objectName
            }
        }
    }
}
)";

// Returns the holder name a probe has read. A probe that is not in the tree gives a marker such as
// "<no row1>", so a failed comparison tells a missing item from one that reached no holder, which
// gives an empty string.
QString holderSeenBy(const KitTree& tree, const char* probe) {
    QObject* object = tree.find(probe);
    return object ? object->property("holder").toString() : QStringLiteral("<no %1>").arg(probe);
}

} // namespace

// A page's holders come from the item that declares them: the nearest above wins.
class HolderScopeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { backend = std::make_unique<KitBackend>(); }
    void cleanupTestCase() { backend.reset(); }

    void frameHolderReachesPagesInEveryContainer_data() {
        QTest::addColumn<QByteArray>("probe");
        QTest::newRow("loader") << QByteArray("loaded");
        QTest::newRow("stack page") << QByteArray("page");
        // The model is 2, so row1 is the last delegate; it is made by the view and not declared in
        // place as a child of the page.
        QTest::newRow("list delegate") << QByteArray("row1");
        QTest::newRow("popup") << QByteArray("popupContent");
    }
    void frameHolderReachesPagesInEveryContainer() {
        QFETCH(QByteArray, probe);
        QString errors;
        // The tree is a local, so the window and its holders go at the end of each row.
        KitTree tree = loadTree(frameQml, &errors);
        QVERIFY2(tree.root, qPrintable(errors));
        // Polled, because a delegate or a popup's content may not be there, or not yet be attached
        // below the frame, right after the load.
        QTRY_COMPARE(holderSeenBy(tree, probe.constData()), QStringLiteral("frameHolder"));
    }

    // The page's own holder hides the frame's; it is closed and released with the page, and
    // the reply of its request that was still under way changes nothing. The frame's holder
    // outlives the items that reached it.
    void pageHolderHidesTheFrameOneAndGoesWithThePage() {
        // Without the delay the reply could arrive before the page is popped, and the test would
        // no longer cover a request that is still running.
        backend->backend.injectFault(QStringLiteral("echo/halaman"), FakeFault::delayed(200ms));
        KitTree tree = loadTree(frameQml);
        QVERIFY(tree.root);
        QPointer<EchoCubit> frameHolder = tree.find<EchoCubit>("frameHolder");
        QVERIFY(frameHolder);

        // The navigator and the page component are ids inside the QML, out of reach from C++, so
        // the root window offers functions to push and pop.
        QMetaObject::invokeMethod(tree.root.get(), "openOwnPage");
        QTRY_COMPARE(holderSeenBy(tree, "ownChild"), QStringLiteral("pageHolder"));
        // Held by QPointer, since the page's removal is expected to delete this holder and the
        // test detects that by the pointer turning null.
        QPointer<EchoCubit> pageHolder = tree.find<EchoCubit>("pageHolder");
        QVERIFY(pageHolder);
        pageHolder->load(QStringLiteral("halaman"));
        // Started after load(), so the change to loading is left out and any signal counted later
        // comes from the closing or from the late reply.
        QSignalSpy states(pageHolder.get(), &CubitBase::stateChanged);

        // The pop is immediate, with no transition to wait for. StackView destroys a page it
        // created from a component, but not necessarily within the call, hence the polling for the
        // null pointer.
        QMetaObject::invokeMethod(tree.root.get(), "closeOwnPage");
        QTRY_VERIFY(pageHolder.isNull());
        QVERIFY(backend->waitForReplies(1));
        QCoreApplication::processEvents();
        QCOMPARE(states.size(), 0);

        // Items that reached the frame's holder go; the holder stays.
        QTRY_COMPARE(holderSeenBy(tree, "loaded"), QStringLiteral("frameHolder"));
        // Deactivating the Loader destroys the item it loaded. That item had resolved the frame's
        // holder, so this shows that reaching a holder does not tie its lifetime to the reader.
        tree.find("loader")->setProperty("active", false);
        QTRY_VERIFY(!tree.find("loaded"));
        QVERIFY(frameHolder);
        // A live pointer is not enough: a full request shows that the frame's holder was not
        // closed along with the items.
        frameHolder->load(QStringLiteral("bingkai"));
        QVERIFY(backend->waitForReplies(1));
        QTRY_COMPARE(frameHolder->state().text, QStringLiteral("echo/bingkai"));
    }

    void withoutAHolderAboveTheReadWarnsAndFails() {
        // Both expected warnings must be announced before the tree is loaded, as the binding runs
        // during the load. QTest also fails the test if an announced message never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("no EchoCubit is declared above")));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("Unable to assign \\[undefined\\]")));
        // No EchoCubit stands above this Item. The attached read gives undefined, which cannot be
        // assigned to a string property, so the property keeps its empty default.
        KitTree tree = loadTree("import QtQuick\nimport Pelnari.KitProbe\n"
                                "Item { property string holder: EchoCubit.objectName }\n");
        // The failed read costs only the binding; the tree itself must still load.
        QVERIFY(tree.root);
        QCOMPARE(tree.root->property("holder").toString(), QString());
    }

private:
    std::unique_ptr<KitBackend> backend;
};

PELNARI_TEST(HolderScopeTest)

#include "test_holder_scope.moc"
