#pragma once

#include "core/services/http/session_token_store.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

class AccountHelper;
class HiveService;
class PreferenceStore;
class SecureStorageService;
struct LoginHistoryEntity;
struct MessageEntity;
struct SettingsEntity;
struct UserEntity;

// Everything the app keeps on the machine between runs: the login session and a few values in
// the secure store, the user's preferences, and the chat settings and failed messages in the
// box store. Readers of single secure values give none on any error and writers of them
// swallow errors (the failure is logged, never the value); the sign-out clean-up, "windowsId"
// and the box operations pass their errors on.
class LocalDataSource : public SessionTokenStore {
public:
    // How often a stored user that cannot be read is tried before it counts as no user.
    static constexpr int userReadTries = 3;

    LocalDataSource(PreferenceStore& preferences, SecureStorageService& secureStorage,
                    HiveService& hive, AccountHelper& account);

    QCoro::Task<> setThemeMode(QString mode);
    QCoro::Task<std::optional<QString>> getThemeMode();
    // Answered at once from the loaded preferences.
    std::optional<QString> getLanguage() const;
    QCoro::Task<> setWindowsId(QString id);

    // On the first start after an installation, wipes the secure store and then marks the
    // installation as run. A wipe that fails is logged and tried again at the next start.
    QCoro::Task<> clearSecureStorageOnReinstall();

    QCoro::Task<std::optional<QString>> getToken() override;
    QCoro::Task<> setToken(QString token) override;
    QCoro::Task<std::optional<QString>> getRefreshToken() override;
    QCoro::Task<> setRefreshToken(QString token) override;

    // None for nothing stored, the empty text, "{}", or a text that is still unreadable
    // after userReadTries tries.
    QCoro::Task<std::optional<UserEntity>> getUser();
    // Stores the user's JSON text, then reloads the cached user.
    QCoro::Task<> setUser(QString userJson);

    QCoro::Task<std::optional<LoginHistoryEntity>> getLoginHistory();
    QCoro::Task<> setLoginHistory(LoginHistoryEntity entity);

    QCoro::Task<std::optional<QString>> getEnvironment();
    QCoro::Task<> setEnvironment(QString name);
    QCoro::Task<> deleteEnvironment();
    QCoro::Task<std::optional<QString>> getHostUrl();
    QCoro::Task<> setHostUrl(QString url);

    // Sign-out: deletes the tokens, the user and the push-token key, removes "windowsId",
    // then clears the cached account; each step awaited, in this order.
    QCoro::Task<> deleteLoginSession() override;

    QCoro::Task<std::optional<SettingsEntity>> getSettings();
    // Stores the settings, then reloads the cached settings.
    QCoro::Task<> saveSettings(SettingsEntity settings);
    QCoro::Task<> saveFailedMessage(MessageEntity message);
    QCoro::Task<QList<MessageEntity>> getFailedMessages();
    // True when a stored message with the same content, buyer and creation time was removed.
    QCoro::Task<bool> deleteFailedMessage(MessageEntity message);

private:
    QCoro::Task<std::optional<QString>> readSecure(QString key, const char* operation);
    QCoro::Task<> writeSecure(QString key, QString value, const char* operation);
    QCoro::Task<> deleteSecure(QString key, const char* operation);

    PreferenceStore& m_preferences;
    SecureStorageService& m_secureStorage;
    HiveService& m_hive;
    AccountHelper& m_account;
};
