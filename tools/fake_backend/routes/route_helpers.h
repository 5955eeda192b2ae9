#pragma once

#include "routes/routes.h"

#include <QJsonArray>
#include <QList>

// Small reads shared by the route files.
namespace helpers {

QString key(const char* name);

// A handler of this file's kind bound to the context.
using ContextHandler = RouteReply (*)(RouteContext, const RouteRequest&);
inline RouteHandler with(RouteContext context, ContextHandler handler) {
    return [context, handler](const RouteRequest& request) { return handler(context, request); };
}

// The signed-in user's row; an empty object when the account has no user row.
QJsonObject currentUser(const RouteContext& context, const RouteRequest& request);
qint64 currentUserId(const RouteContext& context, const RouteRequest& request);

// The trimmed text under `name` in the body, empty when absent or not a text.
QString bodyText(const RouteRequest& request, const char* name);
// A list of integer ids under `name`; nothing when it is no list of integers.
std::optional<QList<qint64>> bodyIds(const RouteRequest& request, const char* name);
QJsonArray idArray(const QList<qint64>& ids);

// Rows whose `field` text holds `search` (case-insensitive); all rows for an empty search.
QList<QJsonObject> searched(const QList<QJsonObject>& rows, const QString& search,
                            std::initializer_list<const char*> fields);

} // namespace helpers
