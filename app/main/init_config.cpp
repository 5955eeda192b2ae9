#include "main/init_config.h"

#include "core/configs/app_theme_mode.h"
#include "core/configs/deployment_settings.h"
#include "core/configs/environment.h"
#include "core/services/session/session_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/account/account_helper.h"
#include "injection/local_store_registrations.h"
#include "injection/service_locator.h"
#include "main/crash_report_start.h"
#include "main/http_settings.h"
#include "main/steps/notifications_step.h"
#include "main/steps/secret_store_step.h"
#include "main/steps/startup_steps.h"

namespace {

QCoro::Task<> initBoxStore() {
    // Also usable on its own: the stores are registered here when nothing did it before.
    registerLocalStores(di());
    co_await di().get<HiveService>().init();
}

QCoro::Task<> clearSecureStorageOnReinstall() {
    co_await di().get<LocalDataSource>().clearSecureStorageOnReinstall();
}

QCoro::Task<> initAccountCache() {
    co_await loadAccountCache(di().get<LocalDataSource>(), di().get<AccountHelper>());
}

QCoro::Task<> initEnvironment() {
    Environment::instance().configureDefaultEnvironment(DeploymentSettings::load());
    co_return;
}

QCoro::Task<> dropStoredEnvironment() {
    co_await Environment::instance().dropStoredChoice(di().get<LocalDataSource>());
}

QCoro::Task<> startHttpSettings() {
    startInstallingHttpSettings();
    co_return;
}

QCoro::Task<> loadSession() {
    co_await di().get<SessionStore>().load();
}

} // namespace

QList<LaunchStep> initConfigSteps() {
    return {
        {QStringLiteral("update checker reset"), resetUpdatePrompt},
        {QStringLiteral("service locator"), initServiceLocatorStep},
        {QStringLiteral("package information"), readPackageInformation},
        // Only started here: a pool thread loads the TLS library while the root is made.
        {QStringLiteral("http settings started"), startHttpSettings},
        {QStringLiteral("environment"), initEnvironment},
        {QStringLiteral("theme and window"), [] { return AppThemeMode::instance().initialize(); }},
    };
}

QList<LaunchStep> splashSteps() {
    return {
        // First: it waits on the secret store's thread at once, so the root is made meanwhile.
        {QStringLiteral("secure store reset after reinstall"), clearSecureStorageOnReinstall},
        {QStringLiteral("url scheme registration"), registerUrlScheme},
        {QStringLiteral("box store"), initBoxStore},
        {QStringLiteral("account cache"), initAccountCache},
        {QStringLiteral("crash report user"), scopeCrashReportsToCachedUser},
        {QStringLiteral("stored environment choice"), dropStoredEnvironment},
        // Before the first request: the secret-store fetch below is one.
        {QStringLiteral("http settings"), httpSettingsInstalled},
        {QStringLiteral("notifications"), initNotifications},
        secretStoreFetchStep(),
        {QStringLiteral("video playback"), prepareVideoPlayback},
    };
}

QList<LaunchStep> afterLaunchSteps() {
    return {
        // Requests wait for it; the first frame does not.
        {QStringLiteral("session"), loadSession},
    };
}
