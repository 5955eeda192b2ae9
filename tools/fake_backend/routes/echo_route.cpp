#include "routes/routes.h"

// Answers with the request it received, for tests of the HTTP layer itself; "echo" alone
// matches too.
void addEchoRoute(RouteTable& table) {
    const auto echo = [](const RouteRequest& request) {
        const QJsonObject data{
            {QStringLiteral("method"), QString::fromLatin1(request.raw.method)},
            {QStringLiteral("path"), request.raw.path},
            {QStringLiteral("query"), QString::fromUtf8(request.raw.query)},
            {QStringLiteral("content_type"),
             QString::fromUtf8(request.raw.header("Content-Type").value_or(QByteArray()))},
            {QStringLiteral("body"), QString::fromUtf8(request.raw.body)},
        };
        return replies::data(data, QStringLiteral("OK"));
    };
    table.add("*", QStringLiteral("echo/{rest...}"), echo);
}
