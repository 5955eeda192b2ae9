/*
 * Serves agents, the profile and passwords from the remote data source, and settings from both the
 * server and this machine. Agent and account calls return the remote task as it is. The settings
 * calls go through private coroutines that await one store after the other and save the local
 * settings as a whole record, so each write reads the stored record first.
 */
#include "feature/data/repositories/user_repository_impl.h"

#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/settings/setting_chat_param.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "feature/domain/entities/user/agent_param.h"
#include "feature/domain/entities/user/agent_popup_param.h"
#include "feature/domain/entities/user/change_password_param.h"
#include "feature/domain/entities/user/update_profile_param.h"
#include "feature/domain/entities/user/user_entity.h"

UserRepositoryImpl::UserRepositoryImpl(RemoteDataSource& remote, LocalDataSource& local)
    : m_remote(remote)
    , m_local(local) {}

QCoro::Task<std::optional<UserEntity>> UserRepositoryImpl::addAgent(const AgentPopupParam& param) {
    return m_remote.addAgent(param);
}

QCoro::Task<QString> UserRepositoryImpl::changePassword(const ChangePassWordParam& param) {
    return m_remote.changePassword(param);
}

QCoro::Task<QString> UserRepositoryImpl::deleteAgents(const QList<qint64>& userIds) {
    // The whole list goes out in a single remote call, although the remote name is singular.
    return m_remote.deleteAgent(userIds);
}

QCoro::Task<std::optional<UserEntity>> UserRepositoryImpl::editAgent(const AgentPopupParam& param) {
    return m_remote.editAgent(param);
}

QCoro::Task<QString> UserRepositoryImpl::finishOnBoarding() {
    return m_remote.finishOnBoarding();
}

QCoro::Task<QList<UserEntity>> UserRepositoryImpl::getAgents(const AgentParam& param) {
    return m_remote.getAgents(param);
}

QCoro::Task<std::optional<SettingsEntity>> UserRepositoryImpl::getUserSettings(bool refresh) {
    return readSettings(refresh);
}

// Without refresh the local record is the answer, and it may be absent. With refresh the result
// holds a value, built from the server's record, and it is returned without being saved locally.
QCoro::Task<std::optional<SettingsEntity>> UserRepositoryImpl::readSettings(bool refresh) {
    const std::optional<SettingsEntity> local = co_await m_local.getSettings();
    if (!refresh)
        co_return local;
    // The server knows the ringtone; Enter-to-send is this machine's choice.
    SettingsEntity merged = co_await m_remote.getUserSettings();
    if (local && local->enterToSendMessage)
        merged.enterToSendMessage = local->enterToSendMessage;
    co_return merged;
}

QCoro::Task<QString> UserRepositoryImpl::resendEmailVerificationAgent(const QString& email) {
    return m_remote.resendEmailVerificationAgent(email);
}

QCoro::Task<> UserRepositoryImpl::updateChatSetting(const SettingChatParam& param) {
    // The flag is read from param before the coroutine starts, so param need not outlive this
    // call.
    return storeEnterToSend(param.enterToSendMessage);
}

QCoro::Task<> UserRepositoryImpl::storeEnterToSend(bool enterToSendMessage) {
    // Saving replaces the whole record, so the stored one is loaded first; a ringtone already
    // there survives a change of the flag. With nothing stored, a default record is the start.
    const std::optional<SettingsEntity> stored = co_await m_local.getSettings();
    SettingsEntity settings = stored ? *stored : SettingsEntity();
    settings.enterToSendMessage = enterToSendMessage;
    co_await m_local.saveSettings(settings);
}

QCoro::Task<QString> UserRepositoryImpl::updateProfile(const UpdateProfileParam& param) {
    return m_remote.updateProfile(param);
}

QCoro::Task<QString> UserRepositoryImpl::updateRingtoneSetting(const QString& ringtone) {
    // The coroutine takes its own copy of the text because it uses it again after awaiting, when
    // the caller's string may be gone.
    return storeRingtone(ringtone);
}

QCoro::Task<QString> UserRepositoryImpl::storeRingtone(QString ringtone) {
    // The server first: a choice it refuses never reaches the settings on this machine.
    const QString answer = co_await m_remote.updateUserSettingRingtone(ringtone);
    const std::optional<SettingsEntity> stored = co_await m_local.getSettings();
    SettingsEntity settings = stored ? *stored : SettingsEntity();
    settings.ringtone = ringtone;
    co_await m_local.saveSettings(settings);
    co_return answer;
}
