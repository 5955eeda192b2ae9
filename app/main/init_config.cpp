#include "main/init_config.h"

#include "core/configs/app_theme_mode.h"
#include "core/configs/deployment_settings.h"
#include "core/configs/environment.h"
#include "core/services/session/session_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/account/account_helper.h"
#include "injection/local_store_registrations.h"
#include "injection/remote_registrations.h"
#include "injection/service_locator.h"
#include "main/steps/secret_store_step.h"
#include "main/steps/startup_steps.h"

#include "main/steps/notifications_step.h"

namespace {

// Registrations only: every service is made on first use.
QCoro::Task<> registerServices() {
    registerLocalStores(di());
    registerRemoteServices(di());
    co_return;
}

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
    DeploymentSettings settings = DeploymentSettings::load();
    co_await Environment::instance().initial(di().get<LocalDataSource>(), std::move(settings));
}

QCoro::Task<> loadSession() {
    co_await di().get<SessionStore>().load();
}

} // namespace

QList<LaunchStep> initConfigSteps() {
    return {
        {QStringLiteral("update checker reset"), resetUpdatePrompt},
        {QStringLiteral("service locator"), registerServices},
        {QStringLiteral("package information"), readPackageInformation},
        {QStringLiteral("url scheme registration"), registerUrlScheme},
        {QStringLiteral("box store"), initBoxStore},
        {QStringLiteral("secure store reset after reinstall"), clearSecureStorageOnReinstall},
        {QStringLiteral("account cache"), initAccountCache},
        {QStringLiteral("environment"), initEnvironment},
        {QStringLiteral("theme and window"), [] { return AppThemeMode::instance().initialize(); }},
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
