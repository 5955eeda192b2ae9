// Sign-in and account; users, agents and settings.
#include "feature/data/remote/api_service.h"

#include "feature/data/remote/endpoint_call.h"
#include "feature/domain/entities/record_json.h"
#include "feature/domain/entities/user/agent_param.h"
#include "feature/domain/entities/user/agent_popup_param.h"
#include "feature/domain/entities/user/change_password_param.h"
#include "feature/domain/entities/user/login_param.h"
#include "feature/domain/entities/user/set_password_param.h"
#include "feature/domain/entities/user/update_profile_param.h"
#include "feature/domain/entities/user/user_save_fcm_token_param.h"

using namespace Qt::Literals::StringLiterals;

// Like the other endpoint methods here, this is a plain function that returns the task of send.
// The body is built before it returns, so param need not outlive the call even though the request
// is still running.
QCoro::Task<QJsonObject> ApiService::loginUser(const LoginParam& param) {
    return send(EndpointCall::post(ApiUrl::urlLogin, param.toJson()).keepingNoUserWork());
}

QCoro::Task<QJsonObject> ApiService::logout() {
    return send(EndpointCall::post(ApiUrl::urlLogout));
}

QCoro::Task<QJsonObject> ApiService::verifyProfile() {
    return send(EndpointCall::get(ApiUrl::urlVerifyProfile));
}

QCoro::Task<QJsonObject> ApiService::checkMigration() {
    return send(EndpointCall::get(ApiUrl::urlCheckMigration));
}

// The address goes out as given, with no check here; a refusal by the backend comes back as an
// exception from send.
QCoro::Task<QJsonObject> ApiService::requestForgotPassword(const QString& email) {
    return send(EndpointCall::post(ApiUrl::urlForgotPassword, QJsonObject{{"email"_L1, email}}));
}

QCoro::Task<QJsonObject> ApiService::saveFCMToken(const UserSaveFCMTokenParam& param) {
    return send(EndpointCall::post(ApiUrl::urlSaveFcmToken, param.toJson()).keepingNoUserWork());
}

QCoro::Task<QJsonObject> ApiService::setPassword(const SetPasswordParam& param) {
    return send(EndpointCall::post(ApiUrl::urlSetPassword(param.token), param.toJSON()));
}

QCoro::Task<QJsonObject> ApiService::getAgents(const AgentParam& param) {
    // The keys are listed because QJsonObject keeps its keys sorted: by itself it would give
    // group_id, page, pageSize, role_id, search instead of the order named here.
    return send(EndpointCall::get(
        ApiUrl::urlAgents, queryInOrder(param.toJson(), {u"page"_s, u"pageSize"_s, u"search"_s,
                                                         u"group_id"_s, u"role_id"_s})));
}

QCoro::Task<QJsonObject> ApiService::addAgent(const AgentPopupParam& param) {
    return send(EndpointCall::post(ApiUrl::urlAddAgent, param.toJson()));
}

// The route takes no id, so the agent to change has to be named by the body that param builds.
QCoro::Task<QJsonObject> ApiService::editAgent(const AgentPopupParam& param) {
    return send(EndpointCall::put(ApiUrl::urlEditAgent, param.toJson()));
}

// All the users go in one DELETE request with a JSON body: ids 4 and 7 are sent as {"ids":[4,7]}.
// An empty list is not refused here.
QCoro::Task<QJsonObject> ApiService::deleteAgent(const QList<qint64>& userIds) {
    return send(EndpointCall::deleteRequest(
        ApiUrl::urlDeleteAgent, QJsonObject{{"ids"_L1, record_json::intArray(userIds)}}));
}

QCoro::Task<QJsonObject> ApiService::resendEmailVerificationAgent(const QString& email) {
    return send(
        EndpointCall::post(ApiUrl::urlResendVerification, QJsonObject{{"email"_L1, email}}));
}

QCoro::Task<QJsonObject> ApiService::changePassword(const ChangePassWordParam& param) {
    return send(EndpointCall::put(ApiUrl::urlChangePassword, param.toJSON()));
}

// No user id is passed beside the body, so param must carry all that the request says.
QCoro::Task<QJsonObject> ApiService::updateProfile(const UpdateProfileParam& param) {
    return send(EndpointCall::put(ApiUrl::urlUpdateProfile, param.toJSON()));
}

QCoro::Task<QJsonObject> ApiService::finishOnBoarding() {
    return send(EndpointCall::post(ApiUrl::urlFinishOnboarding));
}

QCoro::Task<QJsonObject> ApiService::getUserSettings() {
    return send(EndpointCall::get(ApiUrl::urlUserSettings));
}

// Sends this one setting by itself, so the other user settings need not be read first.
QCoro::Task<QJsonObject> ApiService::updateUserSettingRingtone(const QString& ringtone) {
    return send(
        EndpointCall::post(ApiUrl::urlUserSettingRingtone, QJsonObject{{"ringtone"_L1, ringtone}}));
}
