/*
 * Stateless helpers that QML calls to leave the current page, open the guide or surface the
 * window; they act on the app-wide page stack, window controller and service locator.
 */
#include "feature/presentation/widgets/navigation/home_navigation.h"

#include "core/configs/deployment_settings.h"
#include "core/configs/qml/open_popups.h"
#include "core/constants/route_names.h"
#include "core/platform/main_window_controller.h"
#include "core/platform/url_opener.h"
#include "core/services/ui_context.h"
#include "feature/presentation/widgets/open_link.h"
#include "injection/service_locator.h"

#include <QQuickWindow>

QString HomeNavigation::signInRoute() {
    return route_names::loginPage();
}

void HomeNavigation::openGuide() {
    openLinkOrTell(DeploymentSettings::load().helpGuideUrl, di().get<UrlOpener>());
}

void HomeNavigation::closeAboveHome(QQuickItem* from) {
    // The item is needed only to find its window; with null the pop-ups stay and the pages are
    // still popped.
    if (from)
        closeOpenPopups(from->window());
    UiContext::instance().pages().popToFirstPage();
}

void HomeNavigation::bringToFront() {
    QWindow* window = MainWindowController::instance().window();
    if (!window)
        return;
    // The states are flags, so the minimised bit is tested alone. showNormal() for a window that
    // is not minimised would also undo its maximised state.
    if (window->windowStates() & Qt::WindowMinimized)
        window->showNormal();
    else
        window->show();
    // raise() changes the stacking order only; the keyboard focus has to be asked for separately.
    window->raise();
    window->requestActivate();
}
