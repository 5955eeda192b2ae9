#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

struct AgentParam;
struct AgentPopupParam;
struct ChangePassWordParam;
struct SettingChatParam;
struct SettingsEntity;
struct UpdateProfileParam;
struct UserEntity;

// Agents, the signed-in user's profile and password, and the chat settings.
class UserRepository {
public:
    virtual ~UserRepository() = default;

    virtual QCoro::Task<std::optional<UserEntity>> addAgent(const AgentPopupParam& param) = 0;
    virtual QCoro::Task<QString> changePassword(const ChangePassWordParam& param) = 0;
    virtual QCoro::Task<QString> deleteAgents(const QList<qint64>& userIds) = 0;
    virtual QCoro::Task<std::optional<UserEntity>> editAgent(const AgentPopupParam& param) = 0;
    virtual QCoro::Task<QString> finishOnBoarding() = 0;
    virtual QCoro::Task<QList<UserEntity>> getAgents(const AgentParam& param) = 0;
    // The settings on this machine; with `refresh`, the server's settings with this machine's
    // Enter-to-send choice when it has one. Nothing is stored.
    virtual QCoro::Task<std::optional<SettingsEntity>> getUserSettings(bool refresh) = 0;
    virtual QCoro::Task<QString> resendEmailVerificationAgent(const QString& email) = 0;
    // Enter-to-send is kept on this machine only.
    virtual QCoro::Task<> updateChatSetting(const SettingChatParam& param) = 0;
    virtual QCoro::Task<QString> updateProfile(const UpdateProfileParam& param) = 0;
    // The server first, then this machine; answers with the server's text.
    virtual QCoro::Task<QString> updateRingtoneSetting(const QString& ringtone) = 0;
};
