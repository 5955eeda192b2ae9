#pragma once

#include "feature/domain/entities/settings/settings_entity.h"
#include "feature/domain/entities/user/user_entity.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

class LocalDataSource;

// The in-memory copy of the signed-in user and of the user's chat settings that every part of
// the app reads instead of going to the stores. Loaded at start, reloaded after each write of
// the user or the settings, cleared at sign-out. Each field is replaced whole at the end of
// its own load.
class AccountHelper {
public:
    using LocalSource = std::function<LocalDataSource&()>;

    explicit AccountHelper(LocalSource localSource);

    // The process-wide cache over the registered LocalDataSource.
    static AccountHelper& instance();

    const std::optional<UserEntity>& user() const { return m_user; }
    const std::optional<SettingsEntity>& settings() const { return m_settings; }

    QCoro::Task<> init();
    QCoro::Task<> initUser();
    // A box-store error passes on to the caller.
    QCoro::Task<> initSettings();
    void reset();

private:
    LocalSource m_localSource;
    std::optional<UserEntity> m_user;
    std::optional<SettingsEntity> m_settings;
};

// The same object as AccountHelper::instance().
inline AccountHelper& account() {
    return AccountHelper::instance();
}
