/*
 * Turns request fields and table rows into plain values for the route handlers. Missing or
 * mistyped input comes back as an empty value or as nothing, and the handler chooses the error
 * reply.
 */
#include "routes/route_helpers.h"

namespace helpers {

QString key(const char* name) {
    return QString::fromLatin1(name);
}

QJsonObject currentUser(const RouteContext& context, const RouteRequest& request) {
    const QJsonObject* row = context.world.userByEmail(request.userEmail);
    return row ? *row : QJsonObject();
}

// Gives 0 when the account has no user row, because the empty object has no user_id.
qint64 currentUserId(const RouteContext& context, const RouteRequest& request) {
    return currentUser(context, request).value(key("user_id")).toInteger();
}

QString bodyText(const RouteRequest& request, const char* name) {
    return request.body.value(key(name)).toString().trimmed();
}

std::optional<QList<qint64>> bodyIds(const RouteRequest& request, const char* name) {
    const QJsonValue value = request.body.value(key(name));
    // An empty array passes and gives an empty list, so callers that need at least one id must
    // check for that as well.
    if (!value.isArray())
        return std::nullopt;
    QList<qint64> ids;
    for (const QJsonValue& item : value.toArray()) {
        // One item that is not a number rejects the whole list: [3, "4"] gives nothing, not [3].
        if (!item.isDouble())
            return std::nullopt;
        ids.append(item.toInteger());
    }
    return ids;
}

QJsonArray idArray(const QList<qint64>& ids) {
    QJsonArray out;
    for (const qint64 id : ids)
        out.append(id);
    return out;
}

QList<QJsonObject> searched(const QList<QJsonObject>& rows, const QString& search,
                            std::initializer_list<const char*> fields) {
    const QString needle = search.trimmed();
    if (needle.isEmpty())
        return rows;
    QList<QJsonObject> out;
    for (const QJsonObject& row : rows) {
        for (const char* field : fields) {
            if (row.value(key(field)).toString().contains(needle, Qt::CaseInsensitive)) {
                out.append(row);
                // One matching field is enough; going on could add the same row twice.
                break;
            }
        }
    }
    return out;
}

} // namespace helpers
