#pragma once

#include <QString>

// Pages that code without a screen of its own opens through UiContext::pages(), named by the URL of
// their QML component (the navigator loads the page from it).
namespace route_names {

// The sign-in page (module Pelnari.Auth); a failed session renewal replaces the whole page
// stack with it.
inline QString loginPage() {
    return QStringLiteral("qrc:/qt/qml/Pelnari/Auth/screens/LoginPage.qml");
}

// The signed-in frame (module Pelnari.Home).
inline QString homePage() {
    return QStringLiteral("qrc:/qt/qml/Pelnari/Home/screens/HomePage.qml");
}

// The wait for the account's migration after a sign-in (module Pelnari.Auth).
inline QString migrationPage() {
    return QStringLiteral("qrc:/qt/qml/Pelnari/Auth/screens/MigrationPage.qml");
}

// The onboarding wizard of a new tenant (module Pelnari.Onboarding).
inline QString onboardingPage() {
    return QStringLiteral("qrc:/qt/qml/Pelnari/Onboarding/screens/OnboardingPage.qml");
}

} // namespace route_names
