/*
 * Connects the QML root with process-wide services that outlive it. QML may set the window and the
 * navigator in either order, before or after loading completes; the setters store them, and
 * attaching the window and mounting the navigator wait for componentComplete(). Page requests from
 * the UI context are passed on as signals. The destructor withdraws the navigator and the window
 * again.
 */
#include "app_root.h"

#include "core/configs/qml/app_theme.h"
#include "core/configs/qml/layout_scale.h"
#include "core/configs/qml/window_file_dialogs.h"
#include "core/constants/route_names.h"
#include "core/platform/main_window_controller.h"
#include "core/services/connectivity/connection_service.h"
#include "core/services/ui_context.h"
#include "core/utils/launch_gate.h"
#include "custom_toast.h"
#include "injection/service_locator.h"
#include "kit_texts.h"
#include "l10n/app_localizations.h"

#include <QQuickItem>
#include <QQuickWindow>

AppRoot::AppRoot(QObject* parent)
    : QObject(parent) {
    connect(&UiContext::instance().pages(), &PageNavigator::replaceStackRequested, this,
            &AppRoot::replaceStackRequested);
    connect(&UiContext::instance().pages(), &PageNavigator::popToFirstPageRequested, this,
            &AppRoot::popToFirstPageRequested);
    // The toast layer must exist before a service asks for a toast.
    CustomToast::instance();
    AppTheme::installApplicationFont();
    // The window's file dialogs need its QML engine, which only this side has.
    provideWindowFileDialogs(&createWindowFileDialogs);
}

QString AppRoot::signInRoute() {
    return route_names::loginPage();
}

AppRoot::~AppRoot() {
    UiContext::instance().unmount(m_navigator);
    MainWindowController::instance().detachWindow(m_window);
}

void AppRoot::setWindow(QQuickWindow* window) {
    if (m_window == window)
        return;
    if (m_window) {
        // Cuts the old window's size signals, so that its later resizes no longer overwrite the
        // scale set from the new window.
        m_window->disconnect(this);
        MainWindowController::instance().detachWindow(m_window);
    }
    m_window = window;
    if (m_window) {
        connect(m_window, &QWindow::widthChanged, this, &AppRoot::feedWindowSize);
        connect(m_window, &QWindow::heightChanged, this, &AppRoot::feedWindowSize);
        // The signals tell only later changes, so the current size is fed once by hand.
        feedWindowSize();
        if (m_complete)
            MainWindowController::instance().attachWindow(m_window);
    }
    mountNavigator();
    emit windowChanged();
}

void AppRoot::setNavigator(QQuickItem* navigator) {
    if (m_navigator == navigator)
        return;
    // The old navigator is withdrawn while m_navigator still names it; after the assignment it
    // could no longer be unmounted.
    UiContext::instance().unmount(m_navigator);
    m_navigator = navigator;
    mountNavigator();
    emit navigatorChanged();
}

void AppRoot::componentComplete() {
    m_complete = true;
    if (m_window)
        MainWindowController::instance().attachWindow(m_window);
    mountNavigator();
    // Losing the internet is told once the realtime services are registered (a start-up step
    // behind the splash); the toast layer above exists by then.
    LaunchGate::instance().callWhenOpen(this, [this] {
        // Looked up only once the gate is open, since a splash step registers the service. Without
        // that registration there is simply no toast for a lost connection.
        if (!di().isRegistered<ConnectionService>())
            return;
        ConnectionService& connection = di().get<ConnectionService>();
        connect(&connection, &ConnectionService::internetLost, this, [] {
            CustomToast::instance().showInfo(kitTexts().text("no_internet_connection"));
        });
        connection.listening();
    });
}

void AppRoot::feedWindowSize() {
    if (m_window)
        LayoutScale::instance().setWindowSize(m_window->width(), m_window->height());
}

void AppRoot::mountNavigator() {
    // The window may still be null here; setWindow() calls this again, so the mount is repeated
    // with the window once it is known.
    if (m_complete && m_navigator)
        UiContext::instance().mount(m_navigator, m_window);
}
