#include "main/init_config.h"

#include "core/configs/app_theme_mode.h"

#include "core/configs/environment.h"
#include "core/services/account_helper.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "injection/local_store_registrations.h"
#include "injection/service_locator.h"

namespace {

QCoro::Task<> nothing() {
    co_return;
}

LaunchStep pending(const char* name) {
    return {QString::fromLatin1(name), nothing};
}

QCoro::Task<> initBoxStore() {
    // The locator's own step registers the stores; this makes sure of them until it does.
    registerLocalStores(di());
    co_await di().get<HiveService>().init();
}

QCoro::Task<> clearSecureStorageOnReinstall() {
    co_await di().get<LocalDataSource>().clearSecureStorageOnReinstall();
}

QCoro::Task<> initAccountCache() {
    co_await AccountHelper::instance().init();
}

QCoro::Task<> initEnvironment() {
    co_await Environment::instance().initial();
}

} // namespace

QList<LaunchStep> initConfigSteps() {
    return {
        pending("update checker reset"),
        pending("service locator"),
        pending("package information"),
        pending("url scheme registration"),
        {QStringLiteral("box store"), initBoxStore},
        {QStringLiteral("secure store reset after reinstall"), clearSecureStorageOnReinstall},
        {QStringLiteral("account cache"), initAccountCache},
        {QStringLiteral("environment"), initEnvironment},
        {QStringLiteral("theme and window"), [] { return AppThemeMode::instance().initialize(); }},
        pending("notifications"),
        pending("secret store fetch"),
        pending("video playback"),
    };
}
