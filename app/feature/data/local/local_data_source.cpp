/*
 * Reads and writes the app's local state through coroutines over four stores: preferences, secure
 * storage, the hive boxes and the session. Box operations that need the signed-in user get the id
 * from signedInUserId, which falls back on getUser, which prefers m_unsavedUser to the secure
 * store. A co_await may let another call run and change the members, so methods copy m_userChanges
 * or m_sessionEnds before waiting and update the shared state only if the counter still matches.
 * Signals go out last, after the stores have answered.
 */
#include "feature/data/local/local_data_source.h"

#include "core/constants/preference_keys.h"
#include "core/constants/secure_storage_keys.h"
#include "core/services/local/preference_store.h"
#include "core/services/local/secure_storage_service.h"
#include "core/services/session/session_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/user/login_history_entity.h"

#include <QJsonDocument>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLocalStore, "pelnari.localstore")

namespace {

// Error texts of the stores name keys and reasons, never values, so they may be logged.
void logSwallowed(const char* operation, const std::exception& error) {
    qCWarning(lcLocalStore).noquote() << operation << "failed:" << error.what();
}

// Both failures are thrown as std::runtime_error, so the callers' catch of std::exception can log
// them and go on without a value. For example, "{" fails in the parser, while "[1]" parses but is
// refused because it is an array.
QJsonObject decodeObject(const QString& text) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw std::runtime_error(parseError.errorString().toStdString());
    if (!document.isObject())
        throw std::runtime_error("the stored text is not a JSON object");
    return document.object();
}

// None for the empty text and "{}"; throws for a text that is no user.
std::optional<UserEntity> userFromText(const QString& text) {
    // The empty text is caught before decodeObject, because the JSON parser reports it as an error
    // and it would then be logged as a failure.
    if (text.isEmpty() || text == QLatin1String("{}"))
        return std::nullopt;
    return UserEntity::fromJson(decodeObject(text));
}

SessionStore::Keep keeping(bool thisRunOnly) {
    return thisRunOnly ? SessionStore::Keep::thisRunOnly : SessionStore::Keep::stored;
}

} // namespace

LocalDataSource::LocalDataSource(PreferenceStore& preferences, SecureStorageService& secureStorage,
                                 HiveService& hive, SessionStore& session, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_secureStorage(secureStorage)
    , m_hive(hive)
    , m_session(session) {}

QCoro::Task<> LocalDataSource::setThemeMode(QString mode) {
    try {
        m_preferences.setString(PreferenceKeys::themeMode, mode);
    } catch (const std::exception& error) {
        logSwallowed("setThemeMode", error);
    }
    // Nothing is awaited here; the co_return is what makes the function a coroutine. Without it
    // the body would be a plain function that returns no Task.
    co_return;
}

// Unlike the setter this has no catch, so an exception from the preferences reaches whoever awaits
// the task.
QCoro::Task<std::optional<QString>> LocalDataSource::getThemeMode() {
    co_return m_preferences.getString(PreferenceKeys::themeMode);
}

std::optional<QString> LocalDataSource::getLanguage() const {
    return m_preferences.getString(PreferenceKeys::language);
}

QCoro::Task<> LocalDataSource::setWindowsId(QString id) {
    m_preferences.setString(PreferenceKeys::windowsId, id);
    co_return;
}

QCoro::Task<> LocalDataSource::clearSecureStorageOnReinstall() {
    if (m_preferences.getBool(PreferenceKeys::hasRunBefore) == true)
        co_return;
    try {
        co_await m_secureStorage.deleteAll();
    } catch (const std::exception& error) {
        // Not marked as run: the wipe is tried again at the next start.
        logSwallowed("clearSecureStorageOnReinstall", error);
        co_return;
    }
    // Set last: if the program stops between the wipe and this line, the flag is still unset and
    // the next start wipes again.
    m_preferences.setBool(PreferenceKeys::hasRunBefore, true);
}

// The key is taken by value so that it lives in the coroutine frame across the wait. The operation
// name is a bare pointer used only for the log; callers pass string literals, which outlive any
// wait.
QCoro::Task<std::optional<QString>> LocalDataSource::readSecure(QString key,
                                                                const char* operation) {
    try {
        co_return co_await m_secureStorage.read(key);
    } catch (const std::exception& error) {
        logSwallowed(operation, error);
        co_return std::nullopt;
    }
}

// Completes normally even when the write failed, so awaiting it tells that the attempt is over,
// not that the value is stored.
QCoro::Task<> LocalDataSource::writeSecure(QString key, QString value, const char* operation) {
    try {
        co_await m_secureStorage.write(key, value);
    } catch (const std::exception& error) {
        logSwallowed(operation, error);
    }
}

QCoro::Task<> LocalDataSource::deleteSecure(QString key, const char* operation) {
    try {
        co_await m_secureStorage.deleteKey(key);
    } catch (const std::exception& error) {
        logSwallowed(operation, error);
    }
}

QCoro::Task<std::optional<QString>> LocalDataSource::getToken() {
    co_return co_await m_session.token();
}

void LocalDataSource::sessionRefused(quint64 sessionEnds) {
    // A write that began when m_sessionEnds was 0 and is refused after a sign-out raised it to 1
    // does not match, so the new session still tries the secure store.
    if (sessionEnds == m_sessionEnds)
        m_sessionThisRunOnly = true;
}

QCoro::Task<> LocalDataSource::setSessionValue(SessionSetter set, QString value) {
    // Both values are copied before the wait, because a sign-out during it resets the flag and
    // raises the counter. The answer must be judged by the mode the write was really made in:
    // false counts as a refusal only when storing was asked for.
    const quint64 sessionEnds = m_sessionEnds;
    const SessionStore::Keep keep = keeping(m_sessionThisRunOnly);
    if (!co_await (m_session.*set)(std::move(value), keep) && keep == SessionStore::Keep::stored)
        sessionRefused(sessionEnds);
}

QCoro::Task<> LocalDataSource::setToken(QString token) {
    co_await setSessionValue(&SessionStore::setToken, std::move(token));
}

QCoro::Task<std::optional<QString>> LocalDataSource::getRefreshToken() {
    co_return co_await m_session.refreshToken();
}

QCoro::Task<> LocalDataSource::setRefreshToken(QString token) {
    co_await setSessionValue(&SessionStore::setRefreshToken, std::move(token));
}

QCoro::Task<std::optional<UserEntity>> LocalDataSource::getUser() {
    // The unsaved text wins, since the secure store may still hold the user of an earlier write.
    // It is parsed once only: the same text would fail the same way again.
    if (m_unsavedUser) {
        try {
            co_return userFromText(*m_unsavedUser);
        } catch (const std::exception& error) {
            logSwallowed("getUser", error);
            co_return std::nullopt;
        }
    }
    // Both a failed read and an undecodable text lead to another try, at once and without a pause.
    // A missing entry is an answer, not a failure, and ends the loop. Only the last failure is
    // logged, so a read that succeeds on the second try leaves no trace.
    for (int attempt = 1; attempt <= userReadTries; ++attempt) {
        try {
            const std::optional<QString> text =
                co_await m_secureStorage.read(SecureStorageKeys::loginUserKey);
            if (!text)
                co_return std::nullopt;
            co_return userFromText(*text);
        } catch (const std::exception& error) {
            if (attempt == userReadTries)
                logSwallowed("getUser", error);
        }
    }
    co_return std::nullopt;
}

QCoro::Task<> LocalDataSource::setUser(QString userJson) {
    // Whatever the write's outcome, the remembered user is no longer sure.
    m_userId.reset();
    // Marks this call as the newest change. If two calls overlap, the first holds 1 and the second
    // 2; when the first resumes it finds 2 and leaves m_unsavedUser and m_userId to the second.
    const quint64 changes = ++m_userChanges;
    const quint64 sessionEnds = m_sessionEnds;
    bool stored = false;
    // Once the session is kept for this run only, the write is skipped, stored stays false and the
    // text goes to m_unsavedUser below.
    if (!m_sessionThisRunOnly) {
        try {
            co_await m_secureStorage.write(SecureStorageKeys::loginUserKey, userJson);
            stored = true;
        } catch (const std::exception& error) {
            logSwallowed("setUser", error);
            sessionRefused(sessionEnds);
        }
    }
    // A user the secure store does not hold (a keyring the user declined or that stays
    // locked) still stays signed in for this run: requests need their tenant.
    if (changes == m_userChanges) {
        // A successful write must drop the unsaved text, or getUser would go on answering with the
        // older user.
        if (stored)
            m_unsavedUser.reset();
        else
            m_unsavedUser = userJson;
    }
    std::optional<UserEntity> user;
    // Decoded apart from the write, so an unreadable text is still stored and the signal then
    // carries none.
    try {
        user = userFromText(userJson);
    } catch (const std::exception& error) {
        logSwallowed("setUser", error);
    }
    if (user && changes == m_userChanges)
        m_userId = user->userId;
    emit userStored(user);
}

QCoro::Task<std::optional<qint64>> LocalDataSource::signedInUserId() {
    // Remembered: the box is used on every reply, and a keychain read costs milliseconds.
    // None is never remembered, so a keychain that failed once is asked again.
    if (m_userId)
        co_return m_userId;
    const quint64 changes = m_userChanges;
    const std::optional<UserEntity> user = co_await getUser();
    if (!user)
        co_return std::nullopt;
    // If the user changed during the read, the id is still returned to this caller but not
    // remembered, so the next call reads afresh.
    if (changes == m_userChanges)
        m_userId = user->userId;
    co_return user->userId;
}

QCoro::Task<std::optional<LoginHistoryEntity>> LocalDataSource::getLoginHistory() {
    try {
        const std::optional<QString> text =
            co_await m_secureStorage.read(SecureStorageKeys::loginHistory);
        if (!text)
            co_return std::nullopt;
        // Decoding sits inside the same try as the read, so a damaged text gives none just as a
        // failed read does. Unlike getUser there is no second try.
        co_return LoginHistoryEntity::fromJson(decodeObject(*text));
    } catch (const std::exception& error) {
        logSwallowed("getLoginHistory", error);
        co_return std::nullopt;
    }
}

QCoro::Task<> LocalDataSource::setLoginHistory(LoginHistoryEntity entity) {
    if (m_sessionThisRunOnly)
        co_return;
    const QString text =
        QString::fromUtf8(QJsonDocument(entity.toJson()).toJson(QJsonDocument::Compact));
    co_await writeSecure(SecureStorageKeys::loginHistory, text, "setLoginHistory");
}

QCoro::Task<std::optional<QString>> LocalDataSource::getEnvironment() {
    co_return co_await readSecure(SecureStorageKeys::environmentName, "getEnvironment");
}

QCoro::Task<> LocalDataSource::setEnvironment(QString name) {
    co_await writeSecure(SecureStorageKeys::environmentName, name, "setEnvironment");
}

QCoro::Task<> LocalDataSource::deleteEnvironment() {
    co_await deleteSecure(SecureStorageKeys::environmentName, "deleteEnvironment");
}

QCoro::Task<std::optional<QString>> LocalDataSource::getHostUrl() {
    co_return co_await readSecure(SecureStorageKeys::hostUrl, "getHostUrl");
}

QCoro::Task<> LocalDataSource::setHostUrl(QString url) {
    co_await writeSecure(SecureStorageKeys::hostUrl, url, "setHostUrl");
}

QCoro::Task<> LocalDataSource::deleteLoginSession() {
    // The members are reset and both counters raised before the first wait, so a read or write
    // already under way finds a changed counter when it resumes and cannot bring back the old user
    // or mark the next session.
    m_userId.reset();
    m_unsavedUser.reset();
    ++m_userChanges;
    // The next session asks the secure store again.
    m_sessionThisRunOnly = false;
    ++m_sessionEnds;
    // Nothing is caught from here on: an exception skips the remaining steps, the signal included,
    // and reaches the caller.
    co_await m_session.clear();
    co_await m_secureStorage.deleteKey(SecureStorageKeys::loginUserKey);
    co_await m_secureStorage.deleteKey(SecureStorageKeys::secureStorageKeyFCMToken);
    m_preferences.remove(PreferenceKeys::windowsId);
    emit loginSessionDeleted();
}

QCoro::Task<std::optional<SettingsEntity>> LocalDataSource::getSettings() {
    // With no readable user the id is none, and the box store is still asked with it.
    const std::optional<qint64> userId = co_await signedInUserId();
    co_return co_await m_hive.getSettings(userId);
}

QCoro::Task<> LocalDataSource::saveSettings(SettingsEntity settings) {
    const std::optional<qint64> userId = co_await signedInUserId();
    co_await m_hive.saveSettings(settings, userId);
    // Reached only when the save did not throw, so listeners never hear of settings that failed to
    // save.
    emit settingsStored(settings);
}

QCoro::Task<> LocalDataSource::saveFailedMessage(MessageEntity message) {
    const std::optional<qint64> userId = co_await signedInUserId();
    co_await m_hive.saveFailedMessage(message, userId);
}

QCoro::Task<QList<MessageEntity>> LocalDataSource::getFailedMessages() {
    const std::optional<qint64> userId = co_await signedInUserId();
    co_return co_await m_hive.getFailedMessagesOf(userId);
}

QCoro::Task<FailedBoxRead> LocalDataSource::readFailedMessages() {
    const std::optional<qint64> userId = co_await signedInUserId();
    co_return co_await m_hive.readFailedMessagesOf(userId);
}

QCoro::Task<bool> LocalDataSource::deleteFailedMessage(MessageEntity message) {
    co_return co_await m_hive.deleteFailedMessage(message);
}

QCoro::Task<bool> LocalDataSource::replaceFailedMessage(MessageEntity old, MessageEntity next) {
    // The id is found first because both messages are moved away in the next call.
    const std::optional<qint64> userId = co_await signedInUserId();
    co_return co_await m_hive.replaceFailedMessage(std::move(old), std::move(next), userId);
}

QCoro::Task<QList<ClaimedCopyEntity>>
LocalDataSource::getClaimedCopies(std::optional<qint64> userId) {
    co_return co_await m_hive.getClaimedCopies(userId);
}

QCoro::Task<> LocalDataSource::saveClaimedCopies(QList<ClaimedCopyEntity> copies,
                                                 std::optional<qint64> userId) {
    co_await m_hive.saveClaimedCopies(std::move(copies), userId);
}
