/*
 * Manages the agents and the signed-in user's own account: profile, password, onboarding and
 * settings. Agent routes pass refusedManager and validate the whole request before the first
 * write, so a refusal changes nothing. Group membership is not kept on the user but in the
 * "agent_ids" of the groups, which is why adding, editing and deleting agents all go through
 * setGroups. Account routes find their user by request.userEmail, while the agent routes take an
 * e-mail or ids from the request body. Writes to users or settings end with an announcement.
 */
#include "routes/route_helpers.h"
#include "world/served_rows.h"

#include <QRegularExpression>

using namespace helpers;

namespace {

// The keys also serve as the list of valid roles: agentProblem accepts a role_id only if it is
// found here, so the later lookups of role_name always find a name.
const QHash<qint64, QString>& roleNames() {
    static const QHash<qint64, QString> names{{1, QStringLiteral("Super Admin")},
                                              {2, QStringLiteral("Account Admin")},
                                              {3, QStringLiteral("Admin")},
                                              {4, QStringLiteral("Agent")}};
    return names;
}

// An unknown group has no members, so agentList filtered by one returns an empty page and not an
// error.
bool inGroup(const FakeWorld& world, qint64 groupId, qint64 userId) {
    const QJsonObject* group = world.groups.find(groupId);
    return group && group->value(key("agent_ids")).toArray().contains(userId);
}

// Agents are managed by roles 1 to 3 only.
std::optional<RouteReply> refusedManager(const RouteContext& context, const RouteRequest& request) {
    // A user without a role_id reads as role 0 and is refused like an agent.
    const qint64 role = currentUser(context, request).value(key("role_id")).toInteger();
    if (role < 1 || role > 3)
        return replies::error(403, QStringLiteral("Anda tidak memiliki akses"));
    return std::nullopt;
}

RouteReply agentList(RouteContext context, const RouteRequest& request) {
    const FakeWorld& world = context.world;
    // A negative id means no filter, which is also the result when the query names none. Filters
    // add up: group_id=7 with role_id=4 lists just the users of group 7 who have role 4, and the
    // search text narrows that further.
    const qint64 groupId = request.queryInt(key("group_id"), -1);
    const qint64 roleId = request.queryInt(key("role_id"), -1);
    QList<QJsonObject> rows;
    for (const QJsonObject& row :
         searched(world.users.rows(), request.queryText(key("search")).value_or(QString()),
                  {"name", "email"})) {
        const qint64 userId = row.value(key("user_id")).toInteger();
        if ((groupId < 0 || inGroup(world, groupId, userId)) &&
            (roleId < 0 || row.value(key("role_id")).toInteger() == roleId))
            rows.append(served::user(world, row));
    }
    return PageRequest::from(request).reply(rows);
}

// Puts the user into exactly the listed groups.
void setGroups(FakeWorld& world, qint64 userId, const QList<qint64>& groupIds) {
    for (const QJsonObject& group : world.groups.rows()) {
        QJsonObject* row = world.groups.find(group.value(key("group_id")));
        const bool wanted = groupIds.contains(group.value(key("group_id")).toInteger());
        // The list is rebuilt without the user and the user is then added back at the end if
        // wanted, so the id can never appear twice: for user 5, [3, 5, 5] becomes [3, 5] in a
        // wanted group and [3] in another. An empty groupIds takes the user out of all groups.
        QJsonArray agents;
        for (const QJsonValue& agent : row->value(key("agent_ids")).toArray()) {
            if (agent.toInteger() != userId)
                agents.append(agent);
        }
        if (wanted)
            agents.append(userId);
        row->insert(key("agent_ids"), agents);
    }
}

// Returns the first problem found, or nothing when the body can be saved. It does not look at
// whether the e-mail is taken, because addAgent needs a new address and editAgent an existing one.
std::optional<QString> agentProblem(const FakeWorld& world, const RouteRequest& request) {
    static const QRegularExpression email(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"));
    if (!email.match(bodyText(request, "email")).hasMatch())
        return QStringLiteral("Format email tidak valid");
    if (bodyText(request, "name").isEmpty())
        return QStringLiteral("Nama wajib diisi");
    // A missing role_id reads as -1, which is not a known role, so the field is required.
    if (!roleNames().contains(request.body.value(key("role_id")).toInteger(-1)))
        return QStringLiteral("Role tidak valid");
    // Unknown groups have to be caught here, since setGroups walks the existing groups and would
    // pass over a wrong id without a word. A body without group ids is accepted.
    for (const qint64 groupId : bodyIds(request, "group_id").value_or(QList<qint64>())) {
        if (!world.groups.find(groupId))
            return QStringLiteral("Grup tidak ditemukan");
    }
    return std::nullopt;
}

RouteReply addAgent(RouteContext context, const RouteRequest& request) {
    if (auto refused = refusedManager(context, request))
        return *refused;
    FakeWorld& world = context.world;
    if (const auto problem = agentProblem(world, request))
        return replies::badRequest(*problem);
    if (world.userByEmail(bodyText(request, "email")))
        return replies::badRequest(QStringLiteral("Email sudah terdaftar"));
    // The new agent joins the company and tenant of the user who creates it.
    const QJsonObject owner = currentUser(context, request);
    const qint64 roleId = request.body.value(key("role_id")).toInteger();
    const QJsonObject stored = world.users.insert({
        {key("email"), bodyText(request, "email")},
        {key("name"), bodyText(request, "name")},
        {key("role_id"), roleId},
        {key("role_name"), roleNames().value(roleId)},
        {key("picture"), QJsonValue()},
        {key("company_id"), owner.value(key("company_id"))},
        {key("is_owner"), false},
        {key("is_active"), false},
        {key("is_new_tenant"), false},
        {key("tenant_id"), owner.value(key("tenant_id"))},
    });
    // The body names no id; it is read from the row that insert returns, and setGroups needs it.
    const qint64 userId = stored.value(key("user_id")).toInteger();
    setGroups(world, userId, bodyIds(request, "group_id").value_or(QList<qint64>()));
    world.announce(key("users"));
    // The user is served after setGroups has run, so the reply is built from the world with the
    // new groups in place.
    return replies::data(served::user(world, *world.users.find(userId)),
                         QStringLiteral("Agen berhasil ditambahkan"));
}

// The agent is named by its e-mail: the body carries no id.
RouteReply editAgent(RouteContext context, const RouteRequest& request) {
    if (auto refused = refusedManager(context, request))
        return *refused;
    FakeWorld& world = context.world;
    if (const auto problem = agentProblem(world, request))
        return replies::badRequest(*problem);
    // The e-mail is the lookup key, so this route cannot change it: a different address either
    // finds another agent or ends in 404.
    QJsonObject* row = world.userByEmail(bodyText(request, "email"));
    if (!row)
        return replies::notFound(QStringLiteral("Agen tidak ditemukan"));
    const qint64 roleId = request.body.value(key("role_id")).toInteger();
    row->insert(key("name"), bodyText(request, "name"));
    row->insert(key("role_id"), roleId);
    row->insert(key("role_name"), roleNames().value(roleId));
    const qint64 userId = row->value(key("user_id")).toInteger();
    // The sent groups replace the old ones; when the body yields no group ids, the agent ends up
    // in none.
    setGroups(world, userId, bodyIds(request, "group_id").value_or(QList<qint64>()));
    world.announce(key("users"));
    return replies::data(served::user(world, *world.users.find(userId)),
                         QStringLiteral("Agen berhasil diubah"));
}

RouteReply deleteAgents(RouteContext context, const RouteRequest& request) {
    const auto ids = bodyIds(request, "ids");
    if (!ids || ids->isEmpty())
        return replies::badRequest(QStringLiteral("Pilih minimal satu agen"));
    if (auto refused = refusedManager(context, request))
        return *refused;
    if (ids->contains(currentUserId(context, request)))
        return replies::badRequest(QStringLiteral("Tidak dapat menghapus akun sendiri"));
    // All ids are checked before the first one is removed. With ids [8, 1], where 1 is a Super
    // Admin, agent 8 stays too. Ids without a user pass this check and are ignored below.
    for (const qint64 id : *ids) {
        const QJsonObject* row = context.world.users.find(id);
        if (row && row->value(key("role_id")).toInteger() == 1)
            return replies::badRequest(QStringLiteral("Tidak dapat menghapus akun Super Admin"));
    }
    for (const qint64 id : *ids) {
        // Membership is stored in the groups, so it is cleared along with the user; otherwise
        // "agent_ids" would keep the id of a removed user.
        setGroups(context.world, id, {});
        context.world.users.remove(id);
    }
    context.world.announce(key("users"));
    return replies::message(QStringLiteral("Agen berhasil dihapus"));
}

// Sends and stores nothing: it checks that the agent exists and is still inactive, then confirms.
// Agents made by addAgent start with is_active false and so are accepted.
RouteReply resendVerification(RouteContext context, const RouteRequest& request) {
    if (auto refused = refusedManager(context, request))
        return *refused;
    const QJsonObject* row = context.world.userByEmail(bodyText(request, "email"));
    if (!row)
        return replies::notFound(QStringLiteral("Agen tidak ditemukan"));
    if (row->value(key("is_active")).toBool())
        return replies::badRequest(QStringLiteral("Akun sudah terverifikasi"));
    return replies::message(QStringLiteral("Email verifikasi telah dikirim ulang"));
}

RouteReply changePassword(RouteContext context, const RouteRequest& request) {
    const QString oldPassword = request.body.value(key("old_password")).toString();
    const QString newPassword = request.body.value(key("new_password")).toString();
    // The old password is checked first, then the length, then the confirmation, and the first
    // failure is the one reported. Length counts UTF-16 units: 7 are refused, 8 pass.
    if (!context.accounts.checkPassword(request.userEmail, oldPassword))
        return replies::badRequest(QStringLiteral("Kata sandi lama salah"));
    if (newPassword.size() < 8)
        return replies::badRequest(QStringLiteral("Kata sandi minimal 8 karakter"));
    if (newPassword != request.body.value(key("confirm_password")).toString())
        return replies::badRequest(QStringLiteral("Konfirmasi kata sandi tidak sama"));
    context.accounts.setPassword(request.userEmail, newPassword);
    return replies::message(QStringLiteral("Kata sandi berhasil diubah"));
}

RouteReply updateProfile(RouteContext context, const RouteRequest& request) {
    QJsonObject* row = context.world.userByEmail(request.userEmail);
    if (!row)
        return replies::notFound(QStringLiteral("Pengguna tidak ditemukan"));
    if (bodyText(request, "name").isEmpty())
        return replies::badRequest(QStringLiteral("Nama wajib diisi"));
    row->insert(key("name"), bodyText(request, "name"));
    const QString picture = bodyText(request, "picture");
    // An empty or missing picture is stored as null, which clears an earlier one.
    row->insert(key("picture"), picture.isEmpty() ? QJsonValue() : QJsonValue(picture));
    // The flag can only end the onboarding: false or a missing "is_onboard" leaves is_new_tenant
    // as it is.
    if (request.body.value(key("is_onboard")).toBool())
        row->insert(key("is_new_tenant"), false);
    context.world.announce(key("users"));
    return replies::message(QStringLiteral("Profil berhasil diperbarui"));
}

RouteReply finishOnboarding(RouteContext context, const RouteRequest& request) {
    // An unknown user is no error here: the row is skipped and the reply is still OK.
    if (QJsonObject* row = context.world.userByEmail(request.userEmail))
        row->insert(key("is_new_tenant"), false);
    context.world.announce(key("users"));
    return replies::message(QStringLiteral("Onboarding selesai"));
}

// Settings are keyed by the lower-case e-mail, so reading and saving must both lower it. A user
// who has saved nothing gets the defaults.
QJsonObject settingsOf(const FakeWorld& world, const QString& email) {
    return world.settings.value(email.toLower(), world.defaultSettings);
}

RouteReply settings(RouteContext context, const RouteRequest& request) {
    return replies::data(
        QJsonObject{{key("setting"), settingsOf(context.world, request.userEmail)}});
}

RouteReply ringtone(RouteContext context, const RouteRequest& request) {
    static const QRegularExpression known(QStringLiteral("^(sound_[1-7])?$"));
    const QJsonValue value = request.body.value(key("ringtone"));
    // The type is tested first because toString turns a number or null into an empty string, which
    // the pattern accepts as a valid choice. "sound_3" and "" pass, "sound_8" does not.
    if (!value.isString() || !known.match(value.toString()).hasMatch())
        return replies::badRequest(QStringLiteral("Nada dering tidak dikenal"));
    // Works on a copy, so a first save stores the defaults plus the chosen ringtone under the user
    // and leaves defaultSettings unchanged.
    QJsonObject setting = settingsOf(context.world, request.userEmail);
    setting.insert(key("ringtone"), value);
    context.world.settings.insert(request.userEmail.toLower(), setting);
    context.world.announce(key("settings"));
    return replies::message(QStringLiteral("Nada dering berhasil disimpan"));
}

} // namespace

void addUserRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("user/list"), with(context, agentList));
    table.add("POST", key("user/create"), with(context, addAgent));
    table.add("PUT", key("user/update"), with(context, editAgent));
    table.add("DELETE", key("user/delete"), with(context, deleteAgents));
    table.add("POST", key("user/resend_verification"), with(context, resendVerification));
    table.add("PUT", key("user/password_change"), with(context, changePassword));
    table.add("PUT", key("user/profile/update"), with(context, updateProfile));
    table.add("POST", key("user/finish_onboarding"), with(context, finishOnboarding));
    table.add("GET", key("user/setting/detail"), with(context, settings));
    table.add("POST", key("user/setting/ringtone"), with(context, ringtone));
}
