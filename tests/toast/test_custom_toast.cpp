/*
 * Drives the shared CustomToast and Toast objects and checks both the state they report and what
 * the QML toast layers show for them. Some tests need only the object; others open a real window,
 * show a toast and read the box's place, focus, input or pixels. The custom toast's box is made by
 * the first toast, so it is looked up after the show call, and measured once its slide has ended.
 * The toast objects and LayoutScale outlive a single test, so cleanup dismisses both toasts and
 * each window sets the scale anew.
 */
#include "core/configs/qml/layout_scale.h"
#include "core/services/ui_context.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/toast.h"
#include "qml_plugin_imports.h"
#include "support/qml_messages.h"
#include "support/test_registry.h"
#include "ui_support/settled_centre.h"
#include "ui_support/ui_test_env.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// A window with a text field and the toast layer above it.
const char* hostQml = R"(
import QtQuick
import Pelnari.Widgets
Window {
    width: 1000; height: 700; visible: true
    TextInput { objectName: "field"; width: 200; height: 30; focus: true }
    CustomToastHost { objectName: "toastHost"; anchors.fill: parent }
}
)";

// Both toast layers under an open modal sheet that covers the window.
const char* underSheetQml = R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Widgets
Window {
    width: 800; height: 600; visible: true
    Popup {
        visible: true; modal: true; x: 0; y: 0; width: 800; height: 600
        background: Rectangle { color: "#00ff00" }
    }
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)";

// A loaded window with the engine it runs on. Members are destroyed in reverse order, so the
// window goes before its engine; keep the engine declared first. The field belongs to the window
// and is not owned here.
struct Host {
    std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* field = nullptr;
    // The toast box, made with the first toast.
    QQuickItem* box() const {
        // Searched anew on each call and null while no box exists, so callers can test for its
        // absence as well as its presence.
        return qobject_cast<QQuickItem*>(
            LoadedRoot::findItem(window->contentItem(), QStringLiteral("customToast")));
    }
};

// Loads hostQml and sets it to the given width. On a load error the errors are logged and the
// window stays null, so callers check it before going on.
Host makeHost(int width) {
    Host host;
    watchQmlMessages();
    // Lets the engine find the Pelnari.Widgets module, which hostQml imports, among the
    // compiled-in resources.
    host.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(host.engine.get());
    component.setData(hostQml, QUrl());
    host.window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!host.window) {
        qWarning() << component.errors();
        return host;
    }
    host.window->setWidth(width);
    // The scale is one shared instance and would otherwise keep the size of an earlier test's
    // window. The tests also use it to work out the positions they expect.
    LayoutScale::instance().setWindowSize(width, host.window->height());
    host.field = qobject_cast<QQuickItem*>(
        LoadedRoot::findItem(host.window->contentItem(), QStringLiteral("field")));
    return host;
}

} // namespace

class CustomToastTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, so a toast still showing does
    // not reach the next one.
    void cleanup() {
        CustomToast::instance().dismiss();
        Toast::instance().dismiss();
    }

    // A second toast replaces the first at once, without the first's exit slide.
    void oneToastAtATime() {
        CustomToast& toast = CustomToast::instance();
        // Counts changes of the exiting state. It must stay at 0 over the replacement, since an
        // exit slide would switch that state on.
        QSignalSpy exiting(&toast, &CustomToast::exitingChanged);
        toast.showError(QStringLiteral("first"));
        toast.showError(QStringLiteral("second"), 5);
        QVERIFY(toast.showing());
        QCOMPARE(toast.message(), QStringLiteral("second"));
        // The second argument is in seconds: 5 gives 5000 ms. The third toast passes none and gets
        // 4000 ms, so the earlier 5 seconds do not carry over.
        QCOMPARE(toast.shownMs(), 5000);
        QCOMPARE(exiting.size(), 0);
        toast.showInfo(QStringLiteral("third"));
        QCOMPARE(toast.kind(), int(CustomToast::Info));
        QCOMPARE(toast.shownMs(), 4000);
    }

    // The exit slide starts 400 ms before the time shown is over; then the toast is gone.
    void exitSlideThenRemoval() {
        CustomToast& toast = CustomToast::instance();
        QElapsedTimer clock;
        clock.start();
        // Shown for 1 second, so the exit slide is due at 1000 - 400 = 600 ms and the removal at
        // 1000 ms.
        toast.showSuccess(QStringLiteral("saved"), 1);
        QTRY_VERIFY(toast.exiting());
        const qint64 exitAt = clock.elapsed();
        QVERIFY(toast.showing());
        QTRY_VERIFY(!toast.showing());
        // Both limits leave 50 ms for a timer that fires early: 550 for 600 and 950 for 1000.
        // There is no upper limit, because polling and a busy machine can only make the readings
        // later.
        QVERIFY(exitAt >= 550);
        QVERIFY(clock.elapsed() >= 950);
        QVERIFY(!toast.exiting());
    }

    // 600 and 599 are the two sides of the width at which the toast moves from the top to the
    // bottom.
    void placementAndFocus_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("atTop");
        QTest::addColumn<bool>("takesFocus");
        QTest::newRow("600 wide: top, error takes focus")
            << 600 << int(CustomToast::Error) << true << true;
        QTest::newRow("599 wide: bottom, success takes focus")
            << 599 << int(CustomToast::Success) << false << true;
        QTest::newRow("info leaves focus") << 1000 << int(CustomToast::Info) << true << false;
    }
    void placementAndFocus() {
        QFETCH(int, width);
        QFETCH(int, kind);
        QFETCH(bool, atTop);
        QFETCH(bool, takesFocus);
        Host host = makeHost(width);
        QVERIFY(host.window && host.field);
        QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
        host.field->forceActiveFocus();
        // The field must hold the focus before the toast comes, or a later loss of it would prove
        // nothing.
        QVERIFY(host.field->hasActiveFocus());

        const QString text = QStringLiteral("A long message that has to wrap inside the box "
                                            "because it is far wider than the box allows");
        CustomToast& toast = CustomToast::instance();
        if (kind == CustomToast::Error)
            toast.showError(text);
        else if (kind == CustomToast::Success)
            toast.showSuccess(text);
        else
            toast.showInfo(text);
        QQuickItem* shown = host.box();
        QVERIFY(shown && shown->isVisible());
        // True is expected only for info, which leaves the field its focus. For the other kinds
        // the wait gives the box time to take it.
        QTRY_COMPARE(host.field->hasActiveFocus(), !takesFocus);
        // The box moves while slide is not 0, so its edges are read only after this.
        QTRY_COMPARE(shown->property("slide").toDouble(), 0.0); // slid in
        const QRectF box = shown->mapRectToScene(shown->boundingRect());
        // At 600 wide the box may be at most 240 wide; the added 0.5 allows for rounding. It must
        // also lie wholly in the upper half and be centred.
        if (atTop) {
            QVERIFY(box.top() >= 0 && box.bottom() < host.window->height() / 2.0);
            QVERIFY(box.width() <= width * 0.4 + 0.5);
            QCOMPARE(box.center().x(), width / 2.0);
        } else {
            QVERIFY(box.top() > host.window->height() / 2.0);
            QVERIFY(box.bottom() <= host.window->height());
        }
        // The text wraps instead of widening the box.
        QVERIFY(box.height() > LayoutScale::instance().sp(14) * 2);
    }

    void pointerInputPassesThrough() {
        Host host = makeHost(1000);
        QVERIFY(host.window);
        QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
        CustomToast::instance().showInfo(QStringLiteral("no internet"));
        QQuickItem* shown = host.box();
        QVERIFY(shown);
        QTRY_COMPARE(shown->property("slide").toDouble(), 0.0); // slid in
        const QPoint centre = settledCentre(shown);
        // childAt looks only at direct children of the content item, so the hit may be a layer
        // around the box. The check on the box's own accepted buttons below covers the box itself.
        QQuickItem* hit = host.window->contentItem()->childAt(centre.x(), centre.y());
        // Whatever lies under the point, nothing in the toast takes the press.
        QVERIFY(!hit || !hit->acceptedMouseButtons() || hit->objectName() != "customToast");
        QCOMPARE(shown->acceptedMouseButtons(), Qt::NoButton);
    }

    // No box before the first toast; that toast makes it and slides it in, and the box is
    // kept for the next one, which slides in the same way.
    void boxMadeByTheFirstToastAndKept() {
        Host host = makeHost(1000);
        QVERIFY(host.window);
        QVERIFY(QTest::qWaitForWindowExposed(host.window.get()));
        QVERIFY(!host.box());
        CustomToast& toast = CustomToast::instance();
        toast.showInfo(QStringLiteral("first"));
        QQuickItem* box = host.box();
        QVERIFY(box && box->isVisible());
        // It starts beyond the top edge and slides to its place.
        QVERIFY(box->y() < 0);
        // h(8) is the resting place: 8 units from the top edge in the current window scale.
        QTRY_COMPARE(box->y(), LayoutScale::instance().h(8));
        // A dismissed box is hidden at once, with no slide to wait for, but it is not destroyed.
        toast.dismiss();
        QVERIFY(!box->isVisible());
        toast.showInfo(QStringLiteral("second"));
        // The same pointer proves the box was reused. Its y is again below the resting value right
        // after the show call, so the slide restarts from outside.
        QCOMPARE(host.box(), box);
        QVERIFY(box->isVisible() && box->y() < LayoutScale::instance().h(8));
        QTRY_COMPARE(box->y(), LayoutScale::instance().h(8));
    }

    // Dialogs and sheets are drawn over the pages: a toast shown meanwhile is drawn over them.
    void toastsShowOverAnOpenSheet_data() {
        QTest::addColumn<bool>("plain");
        QTest::newRow("toast") << false;
        QTest::newRow("plain toast") << true;
    }
    // Shows one toast of either kind over a full-window green sheet and looks at the drawn pixels,
    // since being visible does not tell whether an item is covered.
    void toastsShowOverAnOpenSheet() {
        QFETCH(bool, plain);
        // Declared before the window so that it outlives it.
        QQmlEngine engine;
        watchQmlMessages();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(underSheetQml, QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        LayoutScale::instance().setWindowSize(window->width(), window->height());
        if (plain)
            Toast::instance().show(QStringLiteral("tersalin"));
        else
            CustomToast::instance().showError(QStringLiteral("gagal menyimpan"));
        const QString name = plain ? QStringLiteral("plainToast") : QStringLiteral("customToast");
        QQuickItem* box = nullptr;
        // The lookup is part of the waited condition, so box is assigned again on each try until
        // an item is found and visible.
        QTRY_VERIFY(
            (box = qobject_cast<QQuickItem*>(LoadedRoot::findItem(window->contentItem(), name))) &&
            box->isVisible());
        if (!plain)
            QTRY_COMPARE(box->y(), LayoutScale::instance().h(8));
        const QPoint centre = settledCentre(box);
        // Pure green at the toast's centre would mean the sheet is drawn over it. The window is
        // grabbed again on each try, as the toast may take some frames to appear.
        QTRY_VERIFY(window->grabWindow().pixelColor(centre) != QColor(0x00, 0xff, 0x00));
    }

    // A request made before a navigator is mounted is turned down with false and must leave the
    // toast untouched. Once mounted, the same call reaches CustomToast with its kind, text and
    // time: 2 seconds become 2000 ms.
    void servicesReachTheToastThroughTheUiContext() {
        UiContext& context = UiContext::instance();
        CustomToast& toast = CustomToast::instance();
        QVERIFY(!context.toasts().show(ToastRequests::Kind::error, QStringLiteral("lost")));
        QVERIFY(!toast.showing());
        // A bare QObject is enough to mount for this test. It lives on the stack, so it is
        // unmounted before the function ends and the shared context does not keep it.
        QObject navigator;
        context.mount(&navigator);
        QVERIFY(context.toasts().show(ToastRequests::Kind::error, QStringLiteral("failed"), 2));
        QCOMPARE(toast.kind(), int(CustomToast::Error));
        QCOMPARE(toast.message(), QStringLiteral("failed"));
        QCOMPARE(toast.shownMs(), 2000);
        context.unmount(&navigator);
    }
};

PELNARI_TEST(CustomToastTest)

#include "test_custom_toast.moc"
