/*
 * Points the "pnchat" scheme at the running executable, using the registrar held by the service
 * locator. An exception thrown while registering is logged and goes no further.
 */
#include "core/platform/url_scheme_registrar.h"
#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"
#include "injection/platform_registrations.h"
#include "injection/service_locator.h"
#include "main/steps/startup_steps.h"

#include <QCoreApplication>

void registerPnchatScheme(UrlSchemeRegistrar& registrar, const QString& programPath) {
    try {
        registrar.registerScheme(QStringLiteral("pnchat"), programPath);
    } catch (...) {
        ErrorLogger::instance().logError(QStringLiteral("URL scheme registration failed"),
                                         describeException(std::current_exception()));
    }
}

QCoro::Task<> registerUrlScheme() {
    // Has to come first: the next line asks the locator for the registrar.
    registerPlatformServices(di());
    registerPnchatScheme(di().get<UrlSchemeRegistrar>(), QCoreApplication::applicationFilePath());
    co_return;
}
