/*
 * Declares the user repository, which joins a remote and a local data source. Both are borrowed by
 * reference and must outlive the repository and its running tasks, since the private coroutines
 * reach them through this object after they resume.
 */
#pragma once

#include "feature/domain/repositories/user_repository.h"

class RemoteDataSource;
class LocalDataSource;

class UserRepositoryImpl : public UserRepository {
public:
    UserRepositoryImpl(RemoteDataSource& remote, LocalDataSource& local);

    QCoro::Task<std::optional<UserEntity>> addAgent(const AgentPopupParam& param) override;
    QCoro::Task<QString> changePassword(const ChangePassWordParam& param) override;
    QCoro::Task<QString> deleteAgents(const QList<qint64>& userIds) override;
    QCoro::Task<std::optional<UserEntity>> editAgent(const AgentPopupParam& param) override;
    QCoro::Task<QString> finishOnBoarding() override;
    QCoro::Task<QList<UserEntity>> getAgents(const AgentParam& param) override;
    QCoro::Task<std::optional<SettingsEntity>> getUserSettings(bool refresh) override;
    QCoro::Task<QString> resendEmailVerificationAgent(const QString& email) override;
    QCoro::Task<> updateChatSetting(const SettingChatParam& param) override;
    QCoro::Task<QString> updateProfile(const UpdateProfileParam& param) override;
    QCoro::Task<QString> updateRingtoneSetting(const QString& ringtone) override;

private:
    /* The three private coroutines take their arguments by value, while the public overrides stay
       plain functions that may be given references. A new settings call that awaits should follow
       the same split. */
    QCoro::Task<std::optional<SettingsEntity>> readSettings(bool refresh);
    QCoro::Task<> storeEnterToSend(bool enterToSendMessage);
    QCoro::Task<QString> storeRingtone(QString ringtone);

    RemoteDataSource& m_remote;
    LocalDataSource& m_local;
};
