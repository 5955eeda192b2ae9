#include "flow/page_moves.h"

#include "core/constants/route_names.h"
#include "core/services/navigator_key.h"

#include <QFile>
#include <QUrl>

#include <QTimer>

namespace page_moves {

void replaceStackSoon(const QString& route) {
    QTimer::singleShot(0, &NavigatorKey::instance(),
                       [route] { NavigatorKey::instance().replaceStack(route); });
}

QString onboardingOrHome() {
    const QString route = route_names::onboardingPage();
    if (QFile::exists(QLatin1Char(':') + QUrl(route).path()))
        return route;
    qWarning("the onboarding wizard is not part of this build: opening the home frame");
    return route_names::homePage();
}

} // namespace page_moves
