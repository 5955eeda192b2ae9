/*
 * Lists, creates, changes and deletes agent groups, which live as JSON rows in
 * context.world.groups. Each handler that changes something first asks refusedGroupManager, then
 * checks its input, then edits the rows and announces "groups"; a refusal at any step returns
 * before a row is touched. Create and update share the checks in groupFromBody, and both ways of
 * deleting share dropGroups, which also keeps the conversations from pointing at a group that is
 * gone.
 */
#include "routes/route_helpers.h"
#include "world/served_rows.h"

using namespace helpers;

namespace {

// Groups are managed by roles 1 to 3 only.
std::optional<RouteReply> refusedGroupManager(const RouteContext& context,
                                              const RouteRequest& request) {
    // A user row without a role_id reads as role 0 and is refused as well.
    const qint64 role = currentUser(context, request).value(key("role_id")).toInteger();
    if (role < 1 || role > 3)
        return replies::error(403, QStringLiteral("Anda tidak memiliki akses"));
    return std::nullopt;
}

RouteReply groupList(RouteContext context, const RouteRequest& request) {
    QList<QJsonObject> rows;
    // The stored rows are turned into their served form before PageRequest picks the page, so the
    // page is cut from the full list of groups.
    for (const QJsonObject& row : context.world.groups.rows())
        rows.append(served::group(context.world, row));
    return PageRequest::from(request).reply(rows);
}

// The group of a create or update body, or a reason why it cannot be saved.
std::optional<QJsonObject> groupFromBody(const FakeWorld& world, const RouteRequest& request,
                                         qint64 ownId, QString* problem) {
    const QString name = bodyText(request, "group_name");
    if (name.isEmpty()) {
        *problem = QStringLiteral("Nama grup wajib diisi");
        return std::nullopt;
    }
    // Names are unique regardless of case: "Sales" clashes with "sales". On update the group's own
    // row is skipped, so it can keep its name; addGroup passes -1 because a new group has no row
    // of its own yet.
    for (const QJsonObject& row : world.groups.rows()) {
        if (row.value(key("group_id")).toInteger() != ownId &&
            row.value(key("group_name")).toString().compare(name, Qt::CaseInsensitive) == 0) {
            *problem = QStringLiteral("Nama grup sudah digunakan");
            return std::nullopt;
        }
    }
    // When bodyIds yields no list, an empty one is used. On update that list replaces the stored
    // one, so the group then loses its agents or stores. The body names the lists agent_id and
    // store_id, the row agent_ids and store_ids.
    const QList<qint64> agents = bodyIds(request, "agent_id").value_or(QList<qint64>());
    const QList<qint64> stores = bodyIds(request, "store_id").value_or(QList<qint64>());
    // One unknown id rejects the whole body; ids are not dropped one by one.
    for (const qint64 id : agents) {
        if (!world.users.find(id)) {
            *problem = QStringLiteral("Agen tidak ditemukan");
            return std::nullopt;
        }
    }
    for (const qint64 id : stores) {
        if (!world.stores.find(id)) {
            *problem = QStringLiteral("Toko tidak ditemukan");
            return std::nullopt;
        }
    }
    // A description missing from the body is an undefined value, which QJsonObject does not
    // insert. The key is then absent here, and an update leaves the old description in place.
    return QJsonObject{{key("group_name"), name},
                       {key("description"), request.body.value(key("description"))},
                       {key("agent_ids"), idArray(agents)},
                       {key("store_ids"), idArray(stores)}};
}

RouteReply addGroup(RouteContext context, const RouteRequest& request) {
    if (auto refused = refusedGroupManager(context, request))
        return *refused;
    QString problem;
    auto row = groupFromBody(context.world, request, -1, &problem);
    if (!row)
        return replies::badRequest(problem);
    // The new group records who created it. An update never sets user_id, so the creator stays the
    // same when someone else edits the group.
    row->insert(key("user_id"), currentUserId(context, request));
    context.world.groups.insert(*row);
    context.world.announce(key("groups"));
    return replies::message(QStringLiteral("Grup berhasil dibuat"));
}

RouteReply updateGroup(RouteContext context, const RouteRequest& request) {
    if (auto refused = refusedGroupManager(context, request))
        return *refused;
    // An id that cannot be read becomes -1 and ends in the same 404 as an unknown group. The group
    // is looked up before the body is checked, so a bad body for an unknown group is a 404 and not
    // a 400.
    const qint64 id = request.idParam(key("id")).value_or(-1);
    if (!context.world.groups.find(id))
        return replies::notFound(QStringLiteral("Grup tidak ditemukan"));
    QString problem;
    const auto changes = groupFromBody(context.world, request, id, &problem);
    if (!changes)
        return replies::badRequest(problem);
    QJsonObject* row = context.world.groups.find(id);
    // Merged key by key instead of replacing the row, since the changes carry neither group_id nor
    // user_id and both must survive.
    for (auto it = changes->begin(); it != changes->end(); ++it)
        row->insert(it.key(), it.value());
    context.world.announce(key("groups"));
    return replies::message(QStringLiteral("Grup berhasil diubah"));
}

// Conversations of a deleted group lose their group.
void dropGroups(FakeWorld& world, const QList<qint64>& ids) {
    world.groups.removeWhere([&](const QJsonObject& row) {
        return ids.contains(row.value(key("group_id")).toInteger());
    });
    for (const QJsonObject& row : world.conversations.rows()) {
        // A conversation without a group has no number here and reads as -1; the plain default of
        // 0 could be mistaken for an id.
        if (ids.contains(row.value(key("group_id")).toInteger(-1)))
            world.conversations.find(row.value(key("buyer_id")))
                ->insert(key("group_id"), QJsonValue());
    }
    // Announced once, after both the groups and the conversations have been changed, however many
    // ids were given.
    world.announce(key("groups"));
}

RouteReply deleteGroup(RouteContext context, const RouteRequest& request) {
    if (auto refused = refusedGroupManager(context, request))
        return *refused;
    const qint64 id = request.idParam(key("id")).value_or(-1);
    if (!context.world.groups.find(id))
        return replies::notFound(QStringLiteral("Grup tidak ditemukan"));
    dropGroups(context.world, {id});
    return replies::message(QStringLiteral("Grup berhasil dihapus"));
}

RouteReply deleteGroups(RouteContext context, const RouteRequest& request) {
    if (auto refused = refusedGroupManager(context, request))
        return *refused;
    const auto ids = bodyIds(request, "ids");
    if (!ids || ids->isEmpty())
        return replies::badRequest(QStringLiteral("Pilih minimal satu grup"));
    // Unknown ids are not an error: with ids 3 and 99, where only 3 exists, group 3 goes and the
    // answer is still a success. The single delete answers 404 instead.
    dropGroups(context.world, *ids);
    return replies::message(QStringLiteral("Grup berhasil dihapus"));
}

RouteReply removeAgents(RouteContext context, const RouteRequest& request) {
    if (auto refused = refusedGroupManager(context, request))
        return *refused;
    QJsonObject* row = context.world.groups.find(request.idParam(key("id")).value_or(-1));
    if (!row)
        return replies::notFound(QStringLiteral("Grup tidak ditemukan"));
    const auto ids = bodyIds(request, "agent_ids");
    if (!ids || ids->isEmpty())
        return replies::badRequest(QStringLiteral("Pilih minimal satu agen"));
    // Builds the list of agents that stay. Ids that are not in the group have no effect, and the
    // list may end up empty; the group itself remains.
    QJsonArray kept;
    for (const QJsonValue& agent : row->value(key("agent_ids")).toArray()) {
        if (!ids->contains(agent.toInteger()))
            kept.append(agent);
    }
    row->insert(key("agent_ids"), kept);
    context.world.announce(key("groups"));
    return replies::message(QStringLiteral("Agen berhasil dikeluarkan dari grup"));
}

} // namespace

void addGroupRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("groups"), with(context, groupList));
    table.add("POST", key("groups/create"), with(context, addGroup));
    table.add("PUT", key("groups/{id}"), with(context, updateGroup));
    table.add("DELETE", key("groups/{id}"), with(context, deleteGroup));
    table.add("POST", key("groups/remove"), with(context, deleteGroups));
    table.add("POST", key("groups/{id}/remove-agent"), with(context, removeAgents));
}
