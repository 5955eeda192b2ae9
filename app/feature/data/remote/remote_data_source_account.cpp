// Sign-in and account; users, agents and settings.
#include "core/utils/json_reader.h"
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/remote_data_source_impl.h"
#include "feature/data/remote/remote_reply.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "feature/domain/entities/user/agent_param.h"
#include "feature/domain/entities/user/agent_popup_param.h"
#include "feature/domain/entities/user/change_password_param.h"
#include "feature/domain/entities/user/login_entity.h"
#include "feature/domain/entities/user/login_param.h"
#include "feature/domain/entities/user/set_password_param.h"
#include "feature/domain/entities/user/update_profile_param.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/domain/entities/user/user_save_fcm_token_param.h"

using namespace Qt::Literals::StringLiterals;
namespace reply = remote_reply;

namespace {

// A missing flag counts as false, so callers can't tell "not migrated" from "not told". For
// example, {"data":{"is_migrated":true}} gives true and {"data":{}} gives false.
bool isMigratedIn(const QJsonObject& body) {
    return json::optBool(reply::dataObject(body), "is_migrated"_L1).value_or(false);
}

// Reads "data" as an optional record, so an add or edit that succeeds without sending the user
// back gives no value instead of an error.
std::optional<UserEntity> agentIn(const QJsonObject& body) {
    return json::optRecord<UserEntity>(body, "data"_L1);
}

// Unwraps two levels, as in {"data":{"setting":{...}}}. The inner object is required, unlike the
// migration flag above, because there are no settings to build without it.
SettingsEntity settingsIn(const QJsonObject& body) {
    return SettingsEntity::fromJson(json::requireObject(reply::dataObject(body), "setting"_L1));
}

} // namespace

// This method is no coroutine itself: it makes the API call, passes it to reply::read with a
// reader, and returns that task. The methods below follow the same pattern. The reader here is
// whole, not dataRecord, so don't swap them when copying.
QCoro::Task<LoginEntity> RemoteDataSourceImpl::loginUser(const LoginParam& param) {
    return reply::read(m_api.loginUser(param), &reply::whole<LoginEntity>);
}

QCoro::Task<QString> RemoteDataSourceImpl::logout() {
    return reply::read(m_api.logout(), &reply::messageOrEmpty);
}

// The names differ across the layers: verifyUser here is verifyProfile in the API.
QCoro::Task<UserEntity> RemoteDataSourceImpl::verifyUser() {
    return reply::read(m_api.verifyProfile(), &reply::dataRecord<UserEntity>);
}

// The reader is passed as a function pointer, so a local one must be a free function taking the
// reply's QJsonObject and returning the task's value type.
QCoro::Task<bool> RemoteDataSourceImpl::checkMigration() {
    return reply::read(m_api.checkMigration(), &isMigratedIn);
}

QCoro::Task<QString> RemoteDataSourceImpl::requestForgotPassword(const QString& email) {
    return reply::read(m_api.requestForgotPassword(email), &reply::messageOrEmpty);
}

// Uses requiredMessage where its neighbours use messageOrEmpty; the reader is chosen per endpoint,
// so keep it when editing.
QCoro::Task<QString> RemoteDataSourceImpl::saveFCMToken(const UserSaveFCMTokenParam& param) {
    return reply::read(m_api.saveFCMToken(param), &reply::requiredMessage);
}

QCoro::Task<QString> RemoteDataSourceImpl::setPassword(const SetPasswordParam& param) {
    return reply::read(m_api.setPassword(param), &reply::messageOrEmpty);
}

QCoro::Task<QList<UserEntity>> RemoteDataSourceImpl::getAgents(const AgentParam& param) {
    return reply::read(m_api.getAgents(param), &reply::dataList<UserEntity>);
}

QCoro::Task<std::optional<UserEntity>>
RemoteDataSourceImpl::addAgent(const AgentPopupParam& param) {
    return reply::read(m_api.addAgent(param), &agentIn);
}

// Shares agentIn with addAgent, so a change to that reader affects both.
QCoro::Task<std::optional<UserEntity>>
RemoteDataSourceImpl::editAgent(const AgentPopupParam& param) {
    return reply::read(m_api.editAgent(param), &agentIn);
}

// The one operation in this file that reads its text with lenientMessage.
QCoro::Task<QString> RemoteDataSourceImpl::deleteAgent(const QList<qint64>& userIds) {
    return reply::read(m_api.deleteAgent(userIds), &reply::lenientMessage);
}

QCoro::Task<QString> RemoteDataSourceImpl::resendEmailVerificationAgent(const QString& email) {
    return reply::read(m_api.resendEmailVerificationAgent(email), &reply::messageOrEmpty);
}

QCoro::Task<QString> RemoteDataSourceImpl::changePassword(const ChangePassWordParam& param) {
    return reply::read(m_api.changePassword(param), &reply::messageOrEmpty);
}

QCoro::Task<QString> RemoteDataSourceImpl::updateProfile(const UpdateProfileParam& param) {
    return reply::read(m_api.updateProfile(param), &reply::requiredMessage);
}

QCoro::Task<QString> RemoteDataSourceImpl::finishOnBoarding() {
    return reply::read(m_api.finishOnBoarding(), &reply::messageOrEmpty);
}

// Needs its own reader because the record sits one level below "data", out of reach of a plain
// dataRecord.
QCoro::Task<SettingsEntity> RemoteDataSourceImpl::getUserSettings() {
    return reply::read(m_api.getUserSettings(), &settingsIn);
}

QCoro::Task<QString> RemoteDataSourceImpl::updateUserSettingRingtone(const QString& ringtone) {
    return reply::read(m_api.updateUserSettingRingtone(ringtone), &reply::requiredMessage);
}
