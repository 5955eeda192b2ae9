/*
 * Serves the auto reply rules of the fake backend: listing them with filters, and creating,
 * changing, switching and deleting them in the shared FakeWorld. A write first passes
 * ruleWriteRefused, then checks its id or body, changes the autoReplies table, announces
 * "auto_replies" and answers with a message. Create and update share ruleFromBody, so the same
 * body is valid for both. A refused request returns before the table is touched and announces
 * nothing.
 */
#include "routes/route_helpers.h"

using namespace helpers;

namespace {

// Auto replies are managed by admins: agents are refused.
std::optional<RouteReply> ruleWriteRefused(const RouteContext& context,
                                           const RouteRequest& request) {
    // The write handlers call this before they look at the id or the body, so an agent gets 403
    // even for a rule that does not exist. An empty result means the caller may go on.
    if (currentUser(context, request).value(key("role_id")).toInt() == 4)
        return replies::error(403, QStringLiteral("Hanya admin yang dapat mengatur auto reply"));
    return std::nullopt;
}

RouteReply ruleList(RouteContext context, const RouteRequest& request) {
    // -1 stands for "no filter": any negative id switches off the matching test in the lambda
    // below.
    const qint64 storeId = request.queryInt(key("store_id"), -1);
    const qint64 channelId = request.queryInt(key("channel_id"), -1);
    const QString type = request.queryText(key("type_reply")).value_or(QString());
    // The filters are joined with AND. With store_id=5 and type_reply=rescuer, a responder rule of
    // store 5 is left out, and so is a rescuer rule of store 6.
    QList<QJsonObject> rows = context.world.autoReplies.where([&](const QJsonObject& row) {
        return (storeId < 0 || row.value(key("store_id")).toInteger() == storeId) &&
               (channelId < 0 || row.value(key("channel_id")).toInteger() == channelId) &&
               (type.isEmpty() || row.value(key("type_reply")).toString() == type);
    });
    // Searching comes after the filters and before paging, so pages are cut from matching rows
    // only.
    rows = searched(rows, request.queryText(key("search")).value_or(QString()),
                    {"content", "store_name"});
    return PageRequest::from(request).reply(rows);
}

// The rule of a create or update body, or a reason why it cannot be saved.
std::optional<QJsonObject> ruleFromBody(const FakeWorld& world, const RouteRequest& request,
                                        QString* problem) {
    // The store must exist and belong to the channel named in the body. A body without channel_id
    // reads as -1 while a store without one reads as 0, so two missing values do not pass as a
    // match.
    const QJsonObject* store = world.stores.find(request.body.value(key("store_id")));
    if (!store || store->value(key("channel_id")).toInteger() !=
                      request.body.value(key("channel_id")).toInteger(-1)) {
        *problem = QStringLiteral("Toko tidak ditemukan");
        return std::nullopt;
    }
    if (bodyText(request, "content").isEmpty()) {
        *problem = QStringLiteral("Isi pesan wajib diisi");
        return std::nullopt;
    }
    const QString type = bodyText(request, "type_reply");
    if (type != QLatin1String("responder") && type != QLatin1String("rescuer")) {
        *problem = QStringLiteral("Tipe auto reply tidak valid");
        return std::nullopt;
    }
    // Only the listed keys are copied, so a body cannot set created_by, is_active or an id. A key
    // the body lacks yields an undefined value, which QJsonObject::insert does not store; an
    // explicit null is stored.
    QJsonObject row;
    for (const char* name : {"channel_id", "store_id", "max_response_time", "frequency_period",
                             "content", "image", "share_to", "group_id", "type_reply", "agent_id"})
        row.insert(key(name), request.body.value(key(name)));
    // The name comes from the store row, not from the body, and is kept in the rule because
    // ruleList searches it there.
    row.insert(key("store_name"), store->value(key("store_name")));
    return row;
}

RouteReply addRule(RouteContext context, const RouteRequest& request) {
    if (auto refused = ruleWriteRefused(context, request))
        return *refused;
    QString problem;
    auto row = ruleFromBody(context.world, request, &problem);
    if (!row)
        return replies::badRequest(problem);
    // One author name fills both created_by and updated_by, so a new rule already has complete
    // update fields.
    const QString author = currentUser(context, request).value(key("name")).toString();
    row->insert(key("created_at"), FakeWorld::now());
    row->insert(key("created_by"), author);
    row->insert(key("updated_at"), FakeWorld::now());
    row->insert(key("updated_by"), author);
    // New rules start active; only switchRule changes this flag afterwards.
    row->insert(key("is_active"), true);
    context.world.autoReplies.insert(*row);
    context.world.announce(key("auto_replies"));
    return replies::message(QStringLiteral("Auto reply berhasil dibuat"));
}

RouteReply updateRule(RouteContext context, const RouteRequest& request) {
    if (auto refused = ruleWriteRefused(context, request))
        return *refused;
    const qint64 id = request.idParam(key("id")).value_or(-1);
    // The id is checked before the body, so an unknown rule answers 404 even when the body is
    // invalid too.
    if (!context.world.autoReplies.find(id))
        return replies::notFound(QStringLiteral("Auto reply tidak ditemukan"));
    QString problem;
    const auto changes = ruleFromBody(context.world, request, &problem);
    if (!changes)
        return replies::badRequest(problem);
    QJsonObject* row = context.world.autoReplies.find(id);
    // Merges instead of replacing the row: a key missing from the body is missing from the
    // changes, so its old value stays, while a null in the body overwrites it. The creation fields
    // and is_active are never among the changes and survive an update.
    for (auto it = changes->begin(); it != changes->end(); ++it)
        row->insert(it.key(), it.value());
    row->insert(key("updated_at"), FakeWorld::now());
    row->insert(key("updated_by"), currentUser(context, request).value(key("name")));
    context.world.announce(key("auto_replies"));
    return replies::message(QStringLiteral("Auto reply berhasil diubah"));
}

RouteReply switchRule(RouteContext context, const RouteRequest& request) {
    if (auto refused = ruleWriteRefused(context, request))
        return *refused;
    QJsonObject* row = context.world.autoReplies.find(request.idParam(key("id")).value_or(-1));
    if (!row)
        return replies::notFound(QStringLiteral("Auto reply tidak ditemukan"));
    // Only a JSON boolean is accepted. 1 or "true" gets a 400, and so does a body without the key.
    if (!request.body.value(key("is_active")).isBool())
        return replies::badRequest(QStringLiteral("is_active wajib diisi"));
    row->insert(key("is_active"), request.body.value(key("is_active")));
    context.world.announce(key("auto_replies"));
    return replies::message(QStringLiteral("Status auto reply berhasil diubah"));
}

RouteReply deleteRule(RouteContext context, const RouteRequest& request) {
    if (auto refused = ruleWriteRefused(context, request))
        return *refused;
    // A path id that cannot be read becomes -1 and takes the same 404 path as an unknown rule.
    if (!context.world.autoReplies.remove(request.idParam(key("id")).value_or(-1)))
        return replies::notFound(QStringLiteral("Auto reply tidak ditemukan"));
    context.world.announce(key("auto_replies"));
    return replies::message(QStringLiteral("Auto reply berhasil dihapus"));
}

RouteReply deleteRules(RouteContext context, const RouteRequest& request) {
    if (auto refused = ruleWriteRefused(context, request))
        return *refused;
    const auto ids = bodyIds(request, "ids");
    if (!ids || ids->isEmpty())
        return replies::badRequest(QStringLiteral("Pilih minimal satu auto reply"));
    // Ids without a rule are skipped silently, and the reply counts removed rows, not requested
    // ids: [3, 3, 99] with only rule 3 present reports 1.
    const int removed = context.world.autoReplies.removeWhere([&](const QJsonObject& row) {
        return ids->contains(row.value(key("auto_reply_id")).toInteger());
    });
    context.world.announce(key("auto_replies"));
    return replies::message(QStringLiteral("%1 auto reply berhasil dihapus").arg(removed));
}

} // namespace

void addAutoReplyRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("autoreply"), with(context, ruleList));
    table.add("POST", key("autoreply"), with(context, addRule));
    table.add("PUT", key("autoreply/{id}"), with(context, updateRule));
    table.add("PUT", key("autoreply/status/{id}"), with(context, switchRule));
    table.add("DELETE", key("autoreply/{id}"), with(context, deleteRule));
    table.add("DELETE", key("autoreply/remove"), with(context, deleteRules));
}
