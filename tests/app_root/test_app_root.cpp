/*
 * Loads the real app root and checks what it sets up: the navigator and window known to UiContext,
 * the stored theme, lengths scaled to the window, toasts, and the start of the internet loss
 * messages. The tests share process-wide singletons, so what one leaves behind reaches the next;
 * cleanup() resets the toast and the theme preference. The theme is initialized before
 * loadAppRoot() in every test. The first test also needs a UiContext that has not been mounted,
 * and the last one needs ConnectionService to be unregistered.
 */
#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/app_theme.h"
#include "core/configs/qml/layout_scale.h"
#include "core/configs/qml/theme_state.h"
#include "core/configs/stored_preference.h"
#include "core/constants/preference_keys.h"
#include "core/platform/main_window_controller.h"
#include "core/services/connectivity/connection_service.h"
#include "core/services/connectivity/connectivity_checker.h"
#include "core/services/ui_context.h"
#include "core/utils/clock.h"
#include "core/utils/launch_gate.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/kit_texts.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"
#include "qml_plugin_imports.h"
#include "support/appear_limit.h"
#include "support/test_paths.h"
#include "support/test_registry.h"
#include "ui_support/ui_test_env.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

// Initialization finishes asynchronously, so this runs the event loop until the continuation has
// set the flag. A theme mode to be tested must be stored before the call.
void initializeTheme() {
    bool done = false;
    AppThemeMode::instance().initialize().then([&done] { done = true; });
    QTRY_VERIFY(done);
}

// Shows a toast and grabs the window once the toast rests in place. If it does not get there
// within the limit the result is a null image, which the caller must check.
QImage grabWithToast(QQuickWindow* window, bool success, const QString& text) {
    if (success)
        CustomToast::instance().showSuccess(text);
    else
        CustomToast::instance().showError(text);
    // Grabbed once it has slid in.
    const bool placed = QTest::qWaitFor(
        [window] {
            // The toast box may not exist yet when first asked for; that counts as not placed. A
            // slide of 0 is the resting position.
            const QObject* box = LoadedRoot::findItem(window->contentItem(), u"customToast"_s);
            return box && box->property("slide").toDouble() == 0.0;
        },
        appearLimitMs);
    return placed ? window->grabWindow() : QImage();
}

} // namespace

class AppRootTest : public QObject {
    Q_OBJECT
private slots:
    // Must come before anything that touches preferences, since cleanup() writes to them after
    // every test.
    void initTestCase() { useIsolatedSettings(); }
    void cleanup() {
        CustomToast::instance().dismiss();
        // An empty value takes back the stored mode; otherwise the dark mode of one test would be
        // in force in the next.
        storePreference(PreferenceKeys::themeMode, QVariant());
    }

    void rootMountsNavigatorShowsFirstPageAndShowsTheWindow() {
        // Before a root is loaded the context must answer with false or null instead of failing,
        // as services may call it that early.
        QVERIFY(!UiContext::instance().isMounted());
        QVERIFY(!UiContext::instance().pages().replaceStack(QStringLiteral("qrc:/nowhere.qml")));
        QVERIFY(!UiContext::instance().localizations());
        initializeTheme();

        LoadedRoot root = loadAppRoot();
        QVERIFY(root.window);
        QVERIFY(root.find("splashScreenPage"));
        QVERIFY(root.find("vaultUpdateCubit"));
        QObject* navigator = root.find("rootNavigator");
        QVERIFY(navigator);
        QCOMPARE(UiContext::instance().pages().view(), navigator);
        QCOMPARE(UiContext::instance().window(), root.window);
        QVERIFY(UiContext::instance().localizations());
        QCOMPARE(MainWindowController::instance().window(), root.window);
        QTRY_VERIFY(root.window->isVisible());
        QCOMPARE(root.window->minimumSize(), QSize(800, 500));
        QCOMPARE(LayoutScale::instance().windowWidth(), qreal(root.window->width()));

        // Services replace the whole page stack through the UI context.
        QTemporaryDir pages;
        const QString plainPage = pages.filePath(u"PlainPage.qml"_s);
        {
            // The inner scope closes the file, so its content is on disk before the navigator
            // loads it.
            QFile file(plainPage);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("import QtQuick\nItem {}\n");
        }
        const QString plainPageUrl = QUrl::fromLocalFile(plainPage).toString();
        QVERIFY(UiContext::instance().pages().replaceStack(plainPageUrl));
        // A depth of 1 shows that the old pages were replaced and not covered by a push.
        QTRY_COMPARE(navigator->property("depth").toInt(), 1);
        QVERIFY(navigator->property("currentItem").value<QObject*>() != nullptr);

        // ... and clear every page above the first.
        QObject* first = navigator->property("currentItem").value<QObject*>();
        // The push is evaluated as QML on the navigator itself. Two pages on top of the one
        // already there give the depth of 3 awaited below.
        for (int i = 0; i < 2; ++i)
            QQmlExpression(qmlContext(navigator), navigator, u"push('%1')"_s.arg(plainPageUrl))
                .evaluate();
        QTRY_COMPARE(navigator->property("depth").toInt(), 3);
        QVERIFY(UiContext::instance().pages().popToFirstPage());
        QTRY_COMPARE(navigator->property("depth").toInt(), 1);
        // The same object as before the pushes: the first page is kept alive, not created again.
        QCOMPARE(navigator->property("currentItem").value<QObject*>(), first);

        // Destroying the engine takes the QML root with it. From here on toasts and page changes
        // must be refused rather than reach objects that are gone.
        root.engine.reset();
        QVERIFY(!UiContext::instance().isMounted());
        QVERIFY(
            !UiContext::instance().toasts().show(ToastRequests::Kind::info, QStringLiteral("x")));
        QVERIFY(!UiContext::instance().pages().popToFirstPage());
    }

    void storedDarkThemeIsInForceFromTheFirstFrame() {
        storePreference(PreferenceKeys::themeMode, QStringLiteral("dark"));
        initializeTheme();
        LoadedRoot root = loadAppRoot();
        QVERIFY(root.window);
        // Checked straight after loading, without waiting, because a theme that turned dark a
        // moment later would show a light first frame.
        QVERIFY(AppTheme::instance().dark());
        QCOMPARE(root.window->color(), QColor::fromRgba(0xFF141218));
        QObject* themeCubit = root.find("themeCubit");
        QVERIFY(themeCubit);
        QVERIFY(themeCubit->property("state").value<ThemeState>().isDarkMode);
    }

    // Scaled lengths are bindings on the window size: the logo grows with the window.
    void logoFollowsTheWindowSize() {
        initializeTheme();
        LoadedRoot root = loadAppRoot();
        QVERIFY(root.window);
        // After the start-up step has shown (maximised) it.
        QTRY_VERIFY(root.window->isVisible());
        // Left maximised, the window might not take the sizes set below.
        root.window->showNormal();
        root.window->resize(900, 600);
        QObject* logo = nullptr;
        QTRY_VERIFY((logo = root.find("productLogo")));
        // The logo is 240 wide in the design. At 900 the design width is 1280, so 240 * 900 / 1280
        // = 168.75; at 1920 the factor is 1 and it is 240; at 700 it is 131.25.
        QTRY_COMPARE(logo->property("width").toReal(), 240 * 900 / 1280.0);
        root.window->resize(1920, 1080);
        QTRY_COMPARE(logo->property("width").toReal(), 240.0);
        root.window->resize(700, 600);
        QTRY_COMPARE(logo->property("width").toReal(), 240 * 700 / 1280.0);
    }

    // Artefact for people: the app root with a success and with an error toast.
    void screenshotWithToasts() {
        initializeTheme();
        LoadedRoot root = loadAppRoot();
        QVERIFY(root.window);
        QTRY_VERIFY(root.window->isVisible());
        root.window->showNormal();
        root.window->resize(1280, 720);
        QTRY_VERIFY(root.window->isExposed());
        // Sample messages of the kind a save produces; the texts are the test's own.
        const QImage success =
            grabWithToast(root.window, true, QStringLiteral("Perubahan berhasil disimpan"));
        QVERIFY(root.find("customToast")->property("visible").toBool());
        const QImage error =
            grabWithToast(root.window, false, QStringLiteral("Gagal menyimpan perubahan"));
        QVERIFY(!success.isNull() && !error.isNull());

        // As tall as both grabs together, with the error picture starting where the success
        // picture ends.
        QImage sheet(success.width(), success.height() + error.height(), QImage::Format_RGB32);
        QPainter painter(&sheet);
        painter.drawImage(0, 0, success);
        painter.drawImage(0, success.height(), error);
        // Painting has to be finished before the image is saved.
        painter.end();
        const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
        QDir().mkpath(dir);
        const QString path = QDir(dir).absoluteFilePath(QStringLiteral("app_root_toasts.png"));
        QVERIFY(sheet.save(path));
        qInfo("screenshot: %s", qPrintable(path));
    }

    // The realtime services are registered behind the splash, after the root exists: the
    // root starts telling losses of the internet once the launch gate opens.
    void lossesAreToldOnceTheGateOpens() {
        // Static, since the factories registered below stay in the locator after this function
        // returns and still refer to both variables.
        static bool reachable = true;
        static int losses = 0;
        initializeTheme();
        // Closed before the root loads, so the root has to wait for the services registered
        // further down.
        LaunchGate::instance().close();
        LoadedRoot root = loadAppRoot();
        QVERIFY(root.window);
        QVERIFY(!di().isRegistered<ConnectionService>());
        // What the notifications step registers, while the splash shows.
        di().registerLazySingleton<ConnectivityChecker>([] {
            return std::make_unique<ConnectivityChecker>(
                []() -> QCoro::Task<bool> { co_return reachable; }, Clock::system());
        });
        di().registerLazySingleton<ConnectionService>([] {
            auto service = std::make_unique<ConnectionService>(di().get<ConnectivityChecker>());
            // Counts the losses at the service itself, apart from the toast, so a failure tells
            // whether the signal or its display is missing.
            QObject::connect(service.get(), &ConnectionService::internetLost, [] { ++losses; });
            return service;
        });
        CustomToast::instance().dismiss();

        // Opened while the internet still counts as reachable, so the loss that follows is a
        // change the root has to notice.
        LaunchGate::instance().open();
        reachable = false;
        di().get<ConnectivityChecker>().checkNow();
        QTRY_COMPARE(losses, 1);
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().kind(), int(CustomToast::Info));
        QCOMPARE(CustomToast::instance().message(), kitTexts().text("no_internet_connection"));
    }
};

PELNARI_TEST(AppRootTest)

#include "test_app_root.moc"
