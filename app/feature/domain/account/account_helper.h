#pragma once

#include "feature/domain/entities/settings/settings_entity.h"
#include "feature/domain/entities/user/user_entity.h"

#include <QObject>
#include <optional>

// The in-memory copy of the signed-in user and of the user's chat settings that every part of
// the app reads instead of going to the stores, and follows through its signals. It knows no
// store: start-up fills it, and injection/ connects it to the local data source, whose writes
// and sign-out replace or clear it. Each field is replaced whole.
class AccountHelper : public QObject {
    Q_OBJECT
public:
    explicit AccountHelper(QObject* parent = nullptr);

    const std::optional<UserEntity>& user() const { return m_user; }
    const std::optional<SettingsEntity>& settings() const { return m_settings; }

    // Each emits its signal when the value differs.
    void setUser(const std::optional<UserEntity>& user);
    void setSettings(const std::optional<SettingsEntity>& settings);
    // Sign-out: no user and no settings.
    void reset();

signals:
    void userChanged();
    void settingsChanged();

private:
    std::optional<UserEntity> m_user;
    std::optional<SettingsEntity> m_settings;
};
