/*
 * Lists and edits the tags and the saved conversation views of the fake world. A write first
 * checks the role of the current user, then the target row and the body, and only then changes the
 * table and announces "tags" or "views"; a refused request therefore leaves the world as it was.
 * Adding and updating share one check and one body reader per kind (tagProblem with tagFromBody,
 * and viewFromBody), told apart by the id of the row being edited. Lists are answered a page at a
 * time through PageRequest.
 */
#include "routes/route_helpers.h"
#include "world/conversation_filter.h"

using namespace helpers;

namespace {

RouteReply tagList(RouteContext context, const RouteRequest& request) {
    return PageRequest::from(request).reply(context.world.tags.rows());
}

// The tag of the body, or a reason why it cannot be saved.
std::optional<QString> tagProblem(const FakeWorld& world, const RouteRequest& request,
                                  qint64 ownId) {
    // The name and the code are both required, but only the name has to be unique, and letter case
    // does not count: "vip" is refused while another tag is called "VIP".
    const QString name = bodyText(request, "tag_name");
    if (name.isEmpty() || bodyText(request, "tag_code").isEmpty())
        return QStringLiteral("Nama dan kode tag wajib diisi");
    for (const QJsonObject& row : world.tags.rows()) {
        // The tag being edited is skipped, so it can be saved under its present name. addTag
        // passes -1 because it has no row of its own yet.
        if (row.value(key("tag_id")).toInteger() != ownId &&
            row.value(key("tag_name")).toString().compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Nama tag sudah digunakan");
    }
    return std::nullopt;
}

// Only admins manage tags: agents are refused.
std::optional<RouteReply> tagWriteRefused(const RouteContext& context,
                                          const RouteRequest& request) {
    // Role 4 is the agent role. The handlers ask this before they look up the tag or check the
    // body, so an agent gets 403 even for a tag that does not exist.
    if (currentUser(context, request).value(key("role_id")).toInt() == 4)
        return replies::error(403, QStringLiteral("Hanya admin yang dapat mengubah tag"));
    return std::nullopt;
}

// Code and colour are stored in upper case, so "#ff00aa" is kept as "#FF00AA". The object holds no
// tag_id, which lets editTag copy all of it over a row without touching the id.
QJsonObject tagFromBody(const RouteRequest& request) {
    return {{key("tag_name"), bodyText(request, "tag_name")},
            {key("tag_code"), bodyText(request, "tag_code").toUpper()},
            {key("tag_color"), bodyText(request, "tag_color").toUpper()}};
}

RouteReply addTag(RouteContext context, const RouteRequest& request) {
    if (auto refused = tagWriteRefused(context, request))
        return *refused;
    if (const auto problem = tagProblem(context.world, request, -1))
        return replies::badRequest(*problem);
    context.world.tags.insert(tagFromBody(request));
    context.world.announce(key("tags"));
    return replies::message(QStringLiteral("Tag berhasil dibuat"));
}

RouteReply editTag(RouteContext context, const RouteRequest& request) {
    const qint64 tagId = request.idParam(key("tagId")).value_or(-1);
    if (auto refused = tagWriteRefused(context, request))
        return *refused;
    QJsonObject* row = context.world.tags.find(tagId);
    if (!row)
        return replies::notFound(QStringLiteral("Tag tidak ditemukan"));
    if (const auto problem = tagProblem(context.world, request, tagId))
        return replies::badRequest(*problem);
    // The fields are merged one by one instead of replacing the row, so tag_id and whatever else
    // the row holds survive the edit.
    const QJsonObject changes = tagFromBody(request);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        row->insert(it.key(), it.value());
    context.world.announce(key("tags"));
    return replies::message(QStringLiteral("Tag berhasil diubah"));
}

RouteReply deleteTag(RouteContext context, const RouteRequest& request) {
    const qint64 tagId = request.idParam(key("tagId")).value_or(-1);
    if (auto refused = tagWriteRefused(context, request))
        return *refused;
    // Removal comes first: an unknown id ends here with 404 before a conversation is changed.
    if (!context.world.tags.remove(tagId))
        return replies::notFound(QStringLiteral("Tag tidak ditemukan"));
    // Conversations refer to a tag by its id, so those that carried the removed one are set to
    // null; otherwise they would point at a tag that is gone. The loop row is const, so the change
    // goes through find.
    for (const QJsonObject& row : context.world.conversations.rows()) {
        if (row.value(key("tag")).toInteger() == tagId)
            context.world.conversations.find(row.value(key("buyer_id")))
                ->insert(key("tag"), QJsonValue());
    }
    context.world.announce(key("tags"));
    return replies::message(QStringLiteral("Tag berhasil dihapus"));
}

RouteReply viewList(RouteContext context, const RouteRequest& request) {
    const qint64 me = currentUserId(context, request);
    QList<QJsonObject> rows;
    // Each view is taken by value: total_chat goes into the copy that is served and is never
    // stored. It is counted anew on each request because it depends on the current conversations
    // and on who asks.
    for (QJsonObject view : context.world.views.rows()) {
        const auto matching = ConversationFilter::ofView(view, me).apply(context.world);
        view.insert(key("total_chat"), matching.size());
        rows.append(view);
    }
    return PageRequest::from(request).reply(rows);
}

// Agents only use views; keeping them is for admins.
bool mayKeepViews(const RouteContext& context, const RouteRequest& request) {
    // A user without a role_id reads as role 0, which falls outside 1 to 3 and is refused.
    const qint64 role = currentUser(context, request).value(key("role_id")).toInteger();
    return role >= 1 && role <= 3;
}

// Builds the fields of a view from the body, or returns nothing and puts the reason into *problem,
// which must point to a string. ownId is the view being updated, or -1 for a new one, and exempts
// that view from the name check. Unlike tag names, view names are compared with letter case, so
// "Open" and "open" can exist side by side.
std::optional<QJsonObject> viewFromBody(const FakeWorld& world, const RouteRequest& request,
                                        qint64 ownId, QString* problem) {
    const QString shareTo = bodyText(request, "share_to");
    const QString name = bodyText(request, "view_name");
    if (name.isEmpty()) {
        *problem = QStringLiteral("Nama view wajib diisi");
        return std::nullopt;
    }
    for (const QJsonObject& row : world.views.rows()) {
        if (row.value(key("view_id")).toInteger() != ownId &&
            row.value(key("view_name")).toString() == name) {
            *problem = QStringLiteral("The view name already exists");
            return std::nullopt;
        }
    }
    if (shareTo != QLatin1String("me") && shareTo != QLatin1String("group") &&
        shareTo != QLatin1String("agent")) {
        *problem = QStringLiteral("share_to tidak valid");
        return std::nullopt;
    }
    QJsonObject view;
    // A key missing from the body gives an undefined value, and inserting that into a QJsonObject
    // adds nothing. The result holds just the fields that were sent.
    for (const char* name : {"view_name", "share_to_other", "message_resolved", "message_opened",
                             "group_id", "agent_id", "share_to"})
        view.insert(key(name), request.body.value(key(name)));
    // Replaces the raw value copied by the loop with the text that was checked above, so the
    // stored name is the one compared with the other views.
    view.insert(key("view_name"), bodyText(request, "view_name"));
    return view;
}

RouteReply addView(RouteContext context, const RouteRequest& request) {
    if (!mayKeepViews(context, request))
        return replies::error(403, QStringLiteral("Hanya admin yang dapat mengubah ini"));
    QString problem;
    const auto view = viewFromBody(context.world, request, -1, &problem);
    if (!view)
        return replies::badRequest(problem);
    context.world.views.insert(*view);
    context.world.announce(key("views"));
    return replies::message(QStringLiteral("View berhasil dibuat"));
}

RouteReply updateView(RouteContext context, const RouteRequest& request) {
    if (!mayKeepViews(context, request))
        return replies::error(403, QStringLiteral("Hanya admin yang dapat mengubah ini"));
    const qint64 viewId = request.idParam(key("viewId")).value_or(-1);
    QJsonObject* row = context.world.views.find(viewId);
    if (!row)
        return replies::notFound(QStringLiteral("View tidak ditemukan"));
    QString problem;
    const auto view = viewFromBody(context.world, request, viewId, &problem);
    if (!view)
        return replies::badRequest(problem);
    // Only keys present in the parsed view are written: an update without "group_id" keeps the
    // stored group_id, while one that sends null overwrites it.
    for (auto it = view->begin(); it != view->end(); ++it)
        row->insert(it.key(), it.value());
    context.world.announce(key("views"));
    return replies::message(QStringLiteral("View berhasil diubah"));
}

RouteReply deleteView(RouteContext context, const RouteRequest& request) {
    if (!mayKeepViews(context, request))
        return replies::error(403, QStringLiteral("Hanya admin yang dapat mengubah ini"));
    // A missing or unreadable id is looked up as -1. When nothing is removed the reply is 404 and
    // no change is announced.
    if (!context.world.views.remove(request.idParam(key("viewId")).value_or(-1)))
        return replies::notFound(QStringLiteral("View tidak ditemukan"));
    context.world.announce(key("views"));
    return replies::message(QStringLiteral("View berhasil dihapus"));
}

} // namespace

// The names in braces must equal the keys given to idParam in the handlers, or the id would be
// read as -1. Tag writes are all POST with the action in the path, while view writes share a path
// and differ by method.
void addTagAndViewRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("chat/tags"), with(context, tagList));
    table.add("POST", key("chat/tags/store"), with(context, addTag));
    table.add("POST", key("chat/tags/{tagId}/update"), with(context, editTag));
    table.add("POST", key("chat/tags/{tagId}/delete"), with(context, deleteTag));
    table.add("GET", key("chat/views"), with(context, viewList));
    table.add("POST", key("chat/views"), with(context, addView));
    table.add("PUT", key("chat/views/{viewId}"), with(context, updateView));
    table.add("DELETE", key("chat/views/{viewId}"), with(context, deleteView));
}
