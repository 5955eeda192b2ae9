/*
 * Stores the account values and signals real changes: setting an equal value again is silent.
 */
#include "feature/domain/account/account_helper.h"

AccountHelper::AccountHelper(QObject* parent)
    : QObject(parent) {}

void AccountHelper::setUser(const std::optional<UserEntity>& user) {
    if (m_user == user)
        return;
    // Assigned before the signal, so a directly connected slot that calls user() sees the new
    // value.
    m_user = user;
    emit userChanged();
}

void AccountHelper::setSettings(const std::optional<SettingsEntity>& settings) {
    if (m_settings == settings)
        return;
    m_settings = settings;
    emit settingsChanged();
}

void AccountHelper::reset() {
    // The user goes first, so slots run directly by userChanged still see the old settings. A
    // field that is already empty emits nothing.
    setUser(std::nullopt);
    setSettings(std::nullopt);
}
