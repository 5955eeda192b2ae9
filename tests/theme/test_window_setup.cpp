/*
 * Follows the main window from configuration to its first appearance: configuring without a window
 * shows nothing, and attaching one applies the size limits and title and shows it maximised. The
 * controller is a singleton that outlives the local window, so the test detaches it at the end.
 */
#include "core/configs/app_theme_mode.h"
#include "core/platform/main_window_controller.h"
#include "support/posted_events.h"
#include "support/test_registry.h"
#include "ui_support/ui_test_env.h"

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class WindowSetupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useIsolatedSettings(); }

    // Configured before the root exists; the show step runs once the window is attached.
    void windowIsBoundedCentredMaximisedAndShown() {
        MainWindowController& controller = MainWindowController::instance();
        // The spy is in place before configuring starts, so an emission that came too early would
        // be counted too.
        QSignalSpy shown(&controller, &MainWindowController::shown);
        bool configured = false;
        AppThemeMode::instance().configureWindowDesktop().then([&] { configured = true; });
        QTRY_VERIFY(configured);
        QCOMPARE(shown.size(), 0);

        QWindow window;
        window.setGeometry(10, 10, 900, 600);
        controller.attachWindow(&window);
        QTRY_COMPARE(shown.size(), 1);

        QCOMPARE(window.minimumSize(), QSize(800, 500));
        QCOMPARE(window.maximumSize(), QSize(1920, 1080));
        QCOMPARE(window.title(), QGuiApplication::applicationDisplayName());
        QVERIFY(window.isVisible());
        // windowStates() is a set of flags, so the maximised bit is tested instead of comparing
        // the whole value.
        QVERIFY(window.windowStates() & Qt::WindowMaximized);

        // Attaching again shows nothing more: each request shows once.
        controller.attachWindow(&window);
        // Lets queued events run first, so a second show that was merely posted would be counted
        // below.
        QVERIFY(postedEventsDelivered());
        QCOMPARE(shown.size(), 1);
        controller.detachWindow(&window);
    }
};

PELNARI_TEST(WindowSetupTest)

#include "test_window_setup.moc"
