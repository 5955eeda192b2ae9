/*
 * Shares one object between C++ and QML that points to the app-wide state holders, announcing a
 * replacement of either through the same signal.
 */
#include "core/configs/qml/app_providers.h"

#include <QJSEngine>

AppProviders& AppProviders::instance() {
    static AppProviders providers;
    return providers;
}

AppProviders* AppProviders::create(QQmlEngine*, QJSEngine*) {
    // The object is a function static, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void AppProviders::setLanguageCubit(QObject* cubit) {
    if (m_languageCubit == cubit)
        return;
    m_languageCubit = cubit;
    emit changed();
}

void AppProviders::setThemeCubit(QObject* cubit) {
    if (m_themeCubit == cubit)
        return;
    m_themeCubit = cubit;
    emit changed();
}
