#include "feature/presentation/widgets/navigation/home_navigation.h"

#include "core/configs/deployment_settings.h"
#include "core/configs/qml/open_popups.h"
#include "core/constants/route_names.h"
#include "core/platform/main_window_controller.h"
#include "core/platform/url_opener.h"
#include "core/services/navigator_key.h"
#include "feature/presentation/widgets/open_link.h"
#include "injection/service_locator.h"

#include <QQuickWindow>

bool HomeNavigation::toSignIn() {
    return NavigatorKey::instance().replaceStack(route_names::loginPage());
}

QString HomeNavigation::signInRoute() {
    return route_names::loginPage();
}

void HomeNavigation::openGuide() {
    openLinkOrTell(DeploymentSettings::load().helpGuideUrl, di().get<UrlOpener>());
}

void HomeNavigation::closeAboveHome(QQuickItem* from) {
    if (from)
        closeOpenPopups(from->window());
    NavigatorKey::instance().popToFirstPage();
}

void HomeNavigation::bringToFront() {
    QWindow* window = MainWindowController::instance().window();
    if (!window)
        return;
    if (window->windowStates() & Qt::WindowMinimized)
        window->showNormal();
    else
        window->show();
    window->raise();
    window->requestActivate();
}
