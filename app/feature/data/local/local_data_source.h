#pragma once

#include "core/configs/environment_store.h"
#include "core/services/http/session_token_store.h"
#include "core/services/session/session_store.h"
#include "feature/domain/entities/message/claimed_copy_entity.h"
#include "feature/domain/entities/message/failed_box_read.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "feature/domain/entities/user/user_entity.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class HiveService;
class PreferenceStore;
class SecureStorageService;
struct LoginHistoryEntity;
struct MessageEntity;

// Everything the app keeps on the machine between runs: the login session (through the
// session store, in memory) and a few values in the secure store, the user's preferences, and
// the chat settings and failed messages in the box store. Readers of single secure values
// give none on any error and writers of them swallow errors (the failure is logged, never the
// value); the session's tokens follow the session store; the sign-out clean-up, "windowsId"
// and the box operations pass their errors on. Its signals tell what was stored, for the
// account cache to follow.
class LocalDataSource : public QObject, public SessionTokenStore, public EnvironmentStore {
    Q_OBJECT
public:
    // How often a stored user that cannot be read is tried before it counts as no user.
    static constexpr int userReadTries = 3;

    LocalDataSource(PreferenceStore& preferences, SecureStorageService& secureStorage,
                    HiveService& hive, SessionStore& session, QObject* parent = nullptr);

    QCoro::Task<> setThemeMode(QString mode);
    QCoro::Task<std::optional<QString>> getThemeMode();
    // Answered at once from the loaded preferences.
    std::optional<QString> getLanguage() const;
    QCoro::Task<> setWindowsId(QString id);

    // On the first start after an installation, wipes the secure store and then marks the
    // installation as run. A wipe that fails is logged and tried again at the next start.
    QCoro::Task<> clearSecureStorageOnReinstall();

    // From the session in memory; throws SecureStorageException when it cannot be read.
    QCoro::Task<std::optional<QString>> getToken() override;
    QCoro::Task<> setToken(QString token) override;
    QCoro::Task<std::optional<QString>> getRefreshToken() override;
    QCoro::Task<> setRefreshToken(QString token) override;

    // None for nothing stored, the empty text, "{}", or a text that is still unreadable
    // after userReadTries tries.
    QCoro::Task<std::optional<UserEntity>> getUser();
    // Stores the user's JSON text, then announces the user it holds (none when unreadable).
    QCoro::Task<> setUser(QString userJson);

    QCoro::Task<std::optional<LoginHistoryEntity>> getLoginHistory();
    QCoro::Task<> setLoginHistory(LoginHistoryEntity entity);

    QCoro::Task<std::optional<QString>> getEnvironment() override;
    QCoro::Task<> setEnvironment(QString name);
    QCoro::Task<> deleteEnvironment() override;
    QCoro::Task<std::optional<QString>> getHostUrl();
    QCoro::Task<> setHostUrl(QString url);

    // Sign-out: forgets the session and deletes its tokens, deletes the user and the
    // push-token key, removes "windowsId", then announces the end of the session; each step
    // awaited, in this order.
    QCoro::Task<> deleteLoginSession() override;
    // False once the secure store refused a write of the session's tokens or user (no usable
    // keyring, or its password prompt declined). Until the session ends, its tokens, user and
    // login history are then kept for this run only: a keyring that asks is not asked again
    // for each of them.
    bool sessionStored() const { return !m_sessionThisRunOnly; }

    QCoro::Task<std::optional<SettingsEntity>> getSettings();
    // Stores the settings, then announces them.
    QCoro::Task<> saveSettings(SettingsEntity settings);
    // The failed and written-ahead replies are kept for the signed-in user and read back only
    // by that user (see HiveService).
    QCoro::Task<> saveFailedMessage(MessageEntity message);
    QCoro::Task<QList<MessageEntity>> getFailedMessages();
    // The same, saying whether every record could be read.
    QCoro::Task<FailedBoxRead> readFailedMessages();
    // True when a stored message with the same content, buyer and creation time was removed,
    // whoever's it was: that identity names one reply, and the copy written ahead of sending
    // is dropped even when the sending ends after its writer signed out.
    QCoro::Task<bool> deleteFailedMessage(MessageEntity message);
    // The record of a reply sent again takes the failed one's place in one step.
    QCoro::Task<bool> replaceFailedMessage(MessageEntity old, MessageEntity next);
    // The server rows that confirmed a user's replies; the caller names the user, so that
    // they are read and written without waiting for the secure store.
    QCoro::Task<QList<ClaimedCopyEntity>> getClaimedCopies(std::optional<qint64> userId);
    QCoro::Task<> saveClaimedCopies(QList<ClaimedCopyEntity> copies, std::optional<qint64> userId);

signals:
    void userStored(const std::optional<UserEntity>& user);
    void settingsStored(const std::optional<SettingsEntity>& settings);
    void loginSessionDeleted();

private:
    QCoro::Task<std::optional<QString>> readSecure(QString key, const char* operation);
    QCoro::Task<> writeSecure(QString key, QString value, const char* operation);
    QCoro::Task<> deleteSecure(QString key, const char* operation);
    // The signed-in user's id, or none when nobody is signed in or the user cannot be read.
    QCoro::Task<std::optional<qint64>> signedInUserId();
    // Keeps the session for this run only, unless it ended after `sessionEnds` was read.
    void sessionRefused(quint64 sessionEnds);
    using SessionSetter = QCoro::Task<bool> (SessionStore::*)(QString, SessionStore::Keep);
    // A token of the session, stored unless the session is kept for this run only; a refused
    // write keeps the rest of the session for this run.
    QCoro::Task<> setSessionValue(SessionSetter set, QString value);

    PreferenceStore& m_preferences;
    SecureStorageService& m_secureStorage;
    HiveService& m_hive;
    SessionStore& m_session;
    // The id of the user this object stored or read last; none until then and after sign-out.
    std::optional<qint64> m_userId;
    // The user the secure store refused to store this run; what it holds is out of date.
    std::optional<QString> m_unsavedUser;
    // Counts the changes of the stored user, so a read that a change overtook is not kept.
    quint64 m_userChanges = 0;
    bool m_sessionThisRunOnly = false;
    // Counts the ends of sessions, so a write refused after its session ended marks nothing.
    quint64 m_sessionEnds = 0;
};
