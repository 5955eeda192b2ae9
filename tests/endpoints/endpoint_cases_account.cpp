// Sign-in and account; users, agents and settings.
#include "endpoint_case.h"
#include "feature/data/remote/api_service.h"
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
using Effect = EndpointCase::Effect;
using W = EndpointWorld;

namespace {

// Shared by addAgent and editAgent, whose expected bodies are written out as literals. Changing a
// value here means changing both bodies as well.
AgentPopupParam newAgent() {
    AgentPopupParam agent;
    agent.email = u"rina.putri@toko-contoh.test"_s;
    agent.name = u"Rina Putri"_s;
    agent.roleId = 3;
    // Sent under the key "group_id", which stays a JSON array even for a single group: {1} is
    // expected as [1].
    agent.groupIds = {1};
    return agent;
}

} // namespace

// Each entry fills EndpointCase by position: name, call, method, path, query, body, effect,
// reader. The trailing needs, multipart and prepare are left at their defaults here, so no entry
// asks anything of the world and has(0) is true for any world. Effect is set apart from the HTTP
// method: loginUser is a POST but counts as a read, so it also runs against a real backend.
QList<EndpointCase> accountCases() {
    return {
        {"loginUser",
         [](ApiService& api, const W& w) {
             // The credentials come from the world rather than from literals, so the same call can
             // sign in to a real backend. The expected body spells out the fake world's pair and
             // therefore matches only there.
             return api.loginUser(LoginParam{w.email, w.password});
         },
         "POST", u"auth/signin"_s, "",
         jsonObject(R"({"email":"dewi.lestari@toko-contoh.test","password":"rahasia-demo-1"})"),
         Effect::read, reply::whole<LoginEntity>()},
        {"logout", [](ApiService& api, const W&) { return api.logout(); }, "POST", u"auth/logout"_s,
         "", std::nullopt, Effect::write, reply::messageOrEmpty()},
        {"verifyProfile", [](ApiService& api, const W&) { return api.verifyProfile(); }, "GET",
         u"auth/verify"_s, "", std::nullopt, Effect::read, reply::dataObject<UserEntity>()},
        {"checkMigration", [](ApiService& api, const W&) { return api.checkMigration(); }, "GET",
         u"auth/check-migrated"_s, "", std::nullopt, Effect::read,
         reply::boolInData("is_migrated"_L1)},
        {"requestForgotPassword",
         [](ApiService& api, const W& w) { return api.requestForgotPassword(w.email); }, "POST",
         u"auth/reset-password"_s, "", jsonObject(R"({"email":"dewi.lestari@toko-contoh.test"})"),
         Effect::write, reply::messageOrEmpty()},
        {"saveFCMToken",
         [](ApiService& api, const W&) {
             // The arguments are positional: 101 is expected as user_id, "push-1" as fcm_token and
             // "desktop-1" as device_id. None of them comes from the world.
             return api.saveFCMToken(UserSaveFCMTokenParam{101, u"push-1"_s, u"desktop-1"_s});
         },
         "POST", u"auth/save_token"_s, "",
         jsonObject(R"({"user_id":101,"fcm_token":"push-1","device_id":"desktop-1"})"),
         Effect::write, reply::requiredMessage()},
        {"setPassword",
         [](ApiService& api, const W& w) {
             // The reset token travels in the query, as token=demo-reset-dewi, while the body
             // holds just the two passwords. The final false shows up in neither of them.
             return api.setPassword(
                 SetPasswordParam{u"rahasia-baru-2"_s, u"rahasia-baru-2"_s, w.resetToken, false});
         },
         "POST", u"account/update-password"_s, "token=demo-reset-dewi",
         jsonObject(R"({"new_password":"rahasia-baru-2","confirm_password":"rahasia-baru-2"})"),
         Effect::write, reply::requiredMessage()},
        {"getAgents", [](ApiService& api, const W&) { return api.getAgents(AgentParam()); }, "GET",
         u"user/list"_s, "page=1&pageSize=10&search=&group_id=&role_id=", std::nullopt,
         Effect::read, reply::dataList<UserEntity>()},
        {"addAgent", [](ApiService& api, const W&) { return api.addAgent(newAgent()); }, "POST",
         u"user/create"_s, "",
         jsonObject(
             R"({"email":"rina.putri@toko-contoh.test","name":"Rina Putri","role_id":3,"group_id":[1]})"),
         Effect::write, reply::optionalDataObject<UserEntity>()},
        {"editAgent",
         [](ApiService& api, const W& w) {
             // Starts from the agent that addAgent sends and replaces the email alone, so name,
             // role 3 and group 1 stay the same in the expected body. Neither the path nor the
             // body carries a user id, which leaves the email as the one value that differs
             // between the two requests.
             AgentPopupParam agent = newAgent();
             agent.email = w.agentEmail;
             return api.editAgent(agent);
         },
         "PUT", u"user/update"_s, "",
         jsonObject(
             R"({"email":"sari.wulandari@toko-contoh.test","name":"Rina Putri","role_id":3,"group_id":[1]})"),
         Effect::write, reply::optionalDataObject<UserEntity>()},
        {"deleteAgent", [](ApiService& api, const W& w) { return api.deleteAgent({w.agentId}); },
         "DELETE", u"user/delete"_s, "", jsonObject(R"({"ids":[103]})"), Effect::write,
         reply::lenientMessage()},
        {"resendEmailVerificationAgent",
         [](ApiService& api, const W&) {
             // A literal address, unlike editAgent, which takes agentEmail from the world. The
             // expected body repeats it, so the two have to change together.
             return api.resendEmailVerificationAgent(u"nanda.kurnia@toko-contoh.test"_s);
         },
         "POST", u"user/resend_verification"_s, "",
         jsonObject(R"({"email":"nanda.kurnia@toko-contoh.test"})"), Effect::write,
         reply::messageOrEmpty()},
        {"changePassword",
         [](ApiService& api, const W& w) {
             // The old password has to be the one the world signs in with; the expected body shows
             // its fake value. The new password is passed twice because the request carries both
             // new_password and confirm_password.
             return api.changePassword(
                 ChangePassWordParam{w.password, u"rahasia-baru-2"_s, u"rahasia-baru-2"_s});
         },
         "PUT", u"user/password_change"_s, "",
         jsonObject(
             R"({"old_password":"rahasia-demo-1","new_password":"rahasia-baru-2","confirm_password":"rahasia-baru-2"})"),
         Effect::write, reply::requiredMessage()},
        {"updateProfile",
         [](ApiService& api, const W&) {
             // The absent picture is expected as an explicit "picture":null, not as a missing key.
             // The true goes out as is_onboard.
             return api.updateProfile(UpdateProfileParam{u"Dewi L."_s, std::nullopt, true});
         },
         "PUT", u"user/profile/update"_s, "",
         jsonObject(R"({"name":"Dewi L.","picture":null,"is_onboard":true})"), Effect::write,
         reply::requiredMessage()},
        {"finishOnBoarding", [](ApiService& api, const W&) { return api.finishOnBoarding(); },
         "POST", u"user/finish_onboarding"_s, "", std::nullopt, Effect::write,
         reply::messageOrEmpty()},
        {"getUserSettings", [](ApiService& api, const W&) { return api.getUserSettings(); }, "GET",
         u"user/setting/detail"_s, "", std::nullopt, Effect::read,
         reply::objectInData<SettingsEntity>("setting"_L1)},
        {"updateUserSettingRingtone",
         [](ApiService& api, const W&) { return api.updateUserSettingRingtone(u"sound_3"_s); },
         "POST", u"user/setting/ringtone"_s, "", jsonObject(R"({"ringtone":"sound_3"})"),
         Effect::write, reply::requiredMessage()},
    };
}
