/*
 * Serves quick-reply templates and their categories out of the tables in FakeWorld. Template reads
 * keep the rows the caller may see, apply the search and let PageRequest build the reply. Writes
 * first look the row up, check the caller's right to a template and validate the body; only then
 * do they change the table, announce its name and reply, so a refused request changes nothing.
 * Templates point to categories by id, so saving a template looks up its category and deleting a
 * category looks for templates.
 */
#include "routes/route_helpers.h"

using namespace helpers;

namespace {

// Templates the user may see: their own, shared with all, or shared with one of their groups.
bool visibleTo(const FakeWorld& world, const QJsonObject& row, const QJsonObject& user) {
    const QString shareTo = row.value(key("share_to")).toString();
    if (shareTo == QLatin1String("all") ||
        row.value(key("created_by")).toString() == user.value(key("email")).toString())
        return true;
    // Past this point the caller is not the creator. A share_to other than "all" or "group", or a
    // missing one, therefore keeps the template private to its creator.
    if (shareTo != QLatin1String("group"))
        return false;
    // A group_id without a group row hides the template. The membership test compares JSON values,
    // so a user id stored as text would not match a numeric one.
    const QJsonObject* group = world.groups.find(row.value(key("group_id")));
    return group && group->value(key("agent_ids")).toArray().contains(user.value(key("user_id")));
}

QList<QJsonObject> visibleTemplates(RouteContext context, const RouteRequest& request,
                                    qint64 categoryId) {
    const QJsonObject user = currentUser(context, request);
    const QList<QJsonObject> rows = context.world.quickReplies.where([&](const QJsonObject& row) {
        // A category of 0 or less turns this filter off. Templates stored with category -1 can
        // thus be had only through the unfiltered list.
        return (categoryId <= 0 || row.value(key("category_id")).toInteger() == categoryId) &&
               visibleTo(context.world, row, user);
    });
    return searched(rows, request.queryText(key("search")).value_or(QString()),
                    {"template_name", "shortcut_code", "content"});
}

RouteReply templateList(RouteContext context, const RouteRequest& request) {
    // When the path gives no id, -1 stands for no category filter and also skips the lookup below.
    const qint64 categoryId = request.idParam(key("categoryId")).value_or(-1);
    // An unknown positive id is answered with 404, where the filter alone would give an empty
    // page.
    if (categoryId > 0 && !context.world.categories.find(categoryId))
        return replies::notFound(QStringLiteral("Kategori tidak ditemukan"));
    return PageRequest::from(request).reply(visibleTemplates(context, request, categoryId));
}

RouteReply shortcutList(RouteContext context, const RouteRequest& request) {
    QList<QJsonObject> rows;
    // Without category_id the default 0 switches the category filter off, so the shortcuts of all
    // visible templates are listed.
    for (const QJsonObject& row :
         visibleTemplates(context, request, request.queryInt(key("category_id"), 0))) {
        // No category is found for a template saved with -1; category_name is then an empty text,
        // so the key is still in the reply.
        const QJsonObject* category = context.world.categories.find(row.value(key("category_id")));
        // The reply has its own shape: the stored "image" goes out under the name "images".
        rows.append({{key("fr_id"), row.value(key("fr_id"))},
                     {key("template_name"), row.value(key("template_name"))},
                     {key("category_id"), row.value(key("category_id"))},
                     {key("category_name"),
                      category ? category->value(key("category_name")) : QJsonValue(QString())},
                     {key("content"), row.value(key("content"))},
                     {key("shortcut_code"), row.value(key("shortcut_code"))},
                     {key("images"), row.value(key("image"))}});
    }
    return PageRequest::from(request).reply(rows);
}

// Agents change only their own templates; admins change every template.
std::optional<RouteReply> templateWriteRefused(const RouteContext& context,
                                               const RouteRequest& request,
                                               const QJsonObject& row) {
    const QJsonObject user = currentUser(context, request);
    // Only role 4 is held to its own templates. Ownership is the email that addTemplate wrote into
    // created_by.
    if (user.value(key("role_id")).toInt() == 4 &&
        row.value(key("created_by")).toString() != user.value(key("email")).toString())
        return replies::error(403, QStringLiteral("Template milik pengguna lain"));
    return std::nullopt;
}

// The template of a create or edit body, or a reason why it cannot be saved.
std::optional<QJsonObject> templateFromBody(const FakeWorld& world, const RouteRequest& request,
                                            qint64 ownId, QString* problem) {
    // Shortcuts are trimmed, then compared and stored in upper case: " promo" and "PROMO" are one
    // and the same code.
    const QString code = bodyText(request, "shortcut_code").toUpper();
    // bodyText trims, so a name or content of nothing but spaces counts as empty here.
    if (bodyText(request, "template_name").isEmpty() || bodyText(request, "content").isEmpty() ||
        code.isEmpty()) {
        *problem = QStringLiteral("Nama template, isi dan shortcut wajib diisi");
        return std::nullopt;
    }
    // Category -1 is a template without a category.
    const QJsonValue categoryId = request.body.value(key("category_id"));
    // Only an explicit -1 skips the lookup. A missing category_id reads as 0 and has to be found
    // like other ids.
    if (categoryId.toInteger() != -1 && !world.categories.find(categoryId)) {
        *problem = QStringLiteral("Kategori tidak ditemukan");
        return std::nullopt;
    }
    // Codes are unique across the whole table, not just among visible templates, so another user's
    // private template can block a code. The row with ownId is passed over, which lets an edit
    // keep its code.
    for (const QJsonObject& row : world.quickReplies.rows()) {
        if (row.value(key("fr_id")).toInteger() != ownId &&
            row.value(key("shortcut_code")).toString() == code) {
            *problem = QStringLiteral("Shortcut sudah digunakan");
            return std::nullopt;
        }
    }
    QJsonObject row;
    // Only these fields are taken from the body, so it cannot set fr_id or created_by. Inserting
    // an undefined value leaves the key out of the row: an edit without "image" keeps the stored
    // image.
    for (const char* name :
         {"template_name", "category_id", "content", "group_id", "image", "share_to"})
        row.insert(key(name), request.body.value(key(name)));
    row.insert(key("shortcut_code"), code);
    row.insert(key("updated_at"), FakeWorld::now());
    return row;
}

RouteReply addTemplate(RouteContext context, const RouteRequest& request) {
    QString problem;
    // A new template has no row of its own yet, so -1 is passed as the id to leave out of the
    // shortcut check.
    auto row = templateFromBody(context.world, request, -1, &problem);
    if (!row)
        return replies::badRequest(problem);
    // The author is the user of the token, whatever the body names.
    const QString author = currentUser(context, request).value(key("email")).toString();
    row->insert(key("created_by"), author);
    row->insert(key("updated_by"), author);
    row->insert(key("created_at"), FakeWorld::now());
    const QJsonObject stored = context.world.quickReplies.insert(*row);
    context.world.announce(key("quick_replies"));
    return replies::data(stored, QStringLiteral("Template berhasil dibuat"));
}

RouteReply editTemplate(RouteContext context, const RouteRequest& request) {
    const qint64 id = request.idParam(key("id")).value_or(-1);
    QJsonObject* found = context.world.quickReplies.find(id);
    if (!found)
        return replies::notFound(QStringLiteral("Template tidak ditemukan"));
    // The right to write is checked before the body, so an agent gets 403 for a foreign template
    // even when the body is invalid too.
    if (auto refused = templateWriteRefused(context, request, *found))
        return *refused;
    QString problem;
    const auto row = templateFromBody(context.world, request, id, &problem);
    if (!row)
        return replies::badRequest(problem);
    found = context.world.quickReplies.find(id);
    // The new fields are merged into the stored row. Keys that templateFromBody does not set, such
    // as fr_id, created_by and created_at, keep their values.
    for (auto it = row->begin(); it != row->end(); ++it)
        found->insert(it.key(), it.value());
    found->insert(key("updated_by"), currentUser(context, request).value(key("email")));
    // The copy is taken before the announcement, so the reply shows the row as this request saved
    // it.
    const QJsonObject stored = *found;
    context.world.announce(key("quick_replies"));
    return replies::data(stored, QStringLiteral("Template berhasil diubah"));
}

RouteReply deleteTemplate(RouteContext context, const RouteRequest& request) {
    const qint64 id = request.idParam(key("id")).value_or(-1);
    const QJsonObject* found = context.world.quickReplies.find(id);
    if (!found)
        return replies::notFound(QStringLiteral("Template tidak ditemukan"));
    // This must come before the removal, as it reads created_by from the row that is about to go.
    if (auto refused = templateWriteRefused(context, request, *found))
        return *refused;
    context.world.quickReplies.remove(id);
    context.world.announce(key("quick_replies"));
    return replies::message(QStringLiteral("Template berhasil dihapus"));
}

RouteReply categoryList(RouteContext context, const RouteRequest& request) {
    return PageRequest::from(request).reply(
        searched(context.world.categories.rows(),
                 request.queryText(key("search")).value_or(QString()), {"category_name"}));
}

// Returns the text of the first problem, or nothing when the name may be saved.
std::optional<QString> categoryProblem(const FakeWorld& world, const QString& name, qint64 ownId) {
    if (name.isEmpty())
        return QStringLiteral("Nama kategori wajib diisi");
    // Names are compared without regard to case, so "Promo" clashes with "promo". Passing over
    // ownId lets a category change just the case of its own name.
    for (const QJsonObject& row : world.categories.rows()) {
        if (row.value(key("category_id")).toInteger() != ownId &&
            row.value(key("category_name")).toString().compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Nama kategori sudah digunakan");
    }
    return std::nullopt;
}

RouteReply addCategory(RouteContext context, const RouteRequest& request) {
    const QString name = bodyText(request, "category_name");
    if (const auto problem = categoryProblem(context.world, name, -1))
        return replies::badRequest(*problem);
    // A new category starts active; the body has no say in that.
    const QJsonObject stored =
        context.world.categories.insert({{key("category_name"), name}, {key("is_active"), true}});
    context.world.announce(key("categories"));
    return replies::data(stored, QStringLiteral("Kategori berhasil dibuat"));
}

RouteReply editCategory(RouteContext context, const RouteRequest& request) {
    const qint64 id = request.idParam(key("id")).value_or(-1);
    const QString name = bodyText(request, "category_name");
    if (!context.world.categories.find(id))
        return replies::notFound(QStringLiteral("Kategori tidak ditemukan"));
    if (const auto problem = categoryProblem(context.world, name, id))
        return replies::badRequest(*problem);
    QJsonObject* row = context.world.categories.find(id);
    // Templates hold only the category id, so shortcutList shows the new name at its next read
    // without a change to any template.
    row->insert(key("category_name"), name);
    context.world.announce(key("categories"));
    return replies::data(*row, QStringLiteral("Kategori berhasil diubah"));
}

// A category that still holds templates stays, so no template loses its category.
RouteReply deleteCategory(RouteContext context, const RouteRequest& request) {
    const qint64 id = request.idParam(key("id")).value_or(-1);
    if (!context.world.categories.find(id))
        return replies::notFound(QStringLiteral("Kategori tidak ditemukan"));
    // This looks at the templates of all users, so a category can be refused because of templates
    // the caller cannot see.
    const auto used = context.world.quickReplies.where(
        [&](const QJsonObject& row) { return row.value(key("category_id")).toInteger() == id; });
    if (!used.isEmpty())
        return replies::badRequest(QStringLiteral("Kategori masih memiliki template"));
    context.world.categories.remove(id);
    context.world.announce(key("categories"));
    return replies::message(QStringLiteral("Kategori berhasil dihapus"));
}

} // namespace

// The bound context is a copy made of references, so these handlers all work on the same
// FakeWorld. Paths that appear twice, such as category_chat, are told apart by their HTTP method.
void addQuickReplyRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("quick-reply/category/{categoryId}"), with(context, templateList));
    table.add("GET", key("quick-reply/shortcut-code"), with(context, shortcutList));
    table.add("POST", key("quick-reply/create"), with(context, addTemplate));
    table.add("PUT", key("quick-reply/update/{id}"), with(context, editTemplate));
    table.add("DELETE", key("quick-reply/{id}"), with(context, deleteTemplate));
    table.add("GET", key("category_chat"), with(context, categoryList));
    table.add("POST", key("category_chat"), with(context, addCategory));
    table.add("PUT", key("category_chat/{id}"), with(context, editCategory));
    table.add("DELETE", key("category_chat/{id}"), with(context, deleteCategory));
}
