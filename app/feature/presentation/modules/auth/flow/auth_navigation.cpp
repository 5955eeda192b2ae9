/*
 * Turns incoming links into a request for the set-password page and supplies the routes QML needs.
 * A process-wide flag lets the launch link be used at most once, whichever of opening or dropping
 * it comes first. Launch links and direct calls share `openAppLink`, which emits the signal.
 */
#include "flow/auth_navigation.h"

#include "core/platform/link_source.h"
#include "core/platform/main_window_controller.h"
#include "core/utils/error_logger.h"
#include "flow/after_next_frame.h"
#include "flow/auth_link.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

namespace {

bool g_launchLinkPending = true;

} // namespace

AuthNavigation& AuthNavigation::instance() {
    // Created on first use and never deleted, so it lives as long as the process.
    static AuthNavigation* navigation = new AuthNavigation();
    return *navigation;
}

AuthNavigation* AuthNavigation::create(QQmlEngine*, QJSEngine*) {
    AuthNavigation* navigation = &instance();
    // Without this the QML engine would take ownership and could delete the object that C++
    // callers still use.
    QQmlEngine::setObjectOwnership(navigation, QQmlEngine::CppOwnership);
    return navigation;
}

QString AuthNavigation::forgotPasswordRoute() {
    return QStringLiteral("qrc:/qt/qml/Pelnari/Auth/screens/ForgotPasswordPage.qml");
}

QString AuthNavigation::setPasswordRoute() {
    return QStringLiteral("qrc:/qt/qml/Pelnari/SubMenu/account/SetPasswordPage.qml");
}

void AuthNavigation::openLaunchLink() {
    if (!g_launchLinkPending)
        return;
    // Cleared before the link is read, so even an empty launch link uses up the one look.
    g_launchLinkPending = false;
    const QUrl launch = LinkSource::instance().initialLink();
    if (!launch.isEmpty())
        openAppLink(launch);
}

void AuthNavigation::dropLaunchLink() {
    g_launchLinkPending = false;
}

bool AuthNavigation::launchLinkPending() {
    return g_launchLinkPending;
}

void AuthNavigation::resetLaunchLink() {
    g_launchLinkPending = true;
}

void AuthNavigation::logFirstFrame(QQuickItem* page) {
    // A page that is not in a window yet returns without setting the flag, so a later call can
    // still log.
    if (m_firstFrameLogged || !page || !page->window())
        return;
    m_firstFrameLogged = true;
    afterNextFrame(page->window(), this,
                   [] { ErrorLogger::instance().logInfo(QStringLiteral("Sign-in page shown")); });
}

void AuthNavigation::openAppLink(const QUrl& link) {
    // The window comes forward before the link is parsed, so a link that is not a password link
    // still does this much.
    if (QWindow* window = MainWindowController::instance().window()) {
        window->show();
        window->raise();
        window->requestActivate();
    }
    const std::optional<AuthLink> target = AuthLink::parse(link);
    if (!target)
        return;
    emit setPasswordRequested(target->key, target->isNew);
}
