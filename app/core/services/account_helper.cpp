/*
 * Fills the cached user and settings from the local data source, which is fetched through a
 * callback at each load, so the cache can be constructed before the source is.
 */
#include "core/services/account_helper.h"

#include "feature/data/local/local_data_source.h"
#include "injection/service_locator.h"

AccountHelper::AccountHelper(LocalSource localSource)
    : m_localSource(std::move(localSource)) {}

AccountHelper& AccountHelper::instance() {
    static AccountHelper helper([]() -> LocalDataSource& { return di().get<LocalDataSource>(); });
    return helper;
}

// The user comes first; if that load throws, the settings are not loaded.
QCoro::Task<> AccountHelper::init() {
    co_await initUser();
    co_await initSettings();
}

QCoro::Task<> AccountHelper::initUser() {
    // Assigned only after the load has succeeded, so an error leaves the earlier user in place.
    std::optional<UserEntity> user = co_await m_localSource().getUser();
    m_user = std::move(user);
}

QCoro::Task<> AccountHelper::initSettings() {
    std::optional<SettingsEntity> settings = co_await m_localSource().getSettings();
    m_settings = std::move(settings);
}

void AccountHelper::reset() {
    m_user.reset();
    m_settings.reset();
}
