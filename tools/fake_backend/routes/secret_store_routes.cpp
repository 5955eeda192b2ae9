/*
 * Answers reads of a single named secret from a FakeSecretStore. The handler checks the token
 * first, then the name, and builds the record from the store's present values and version.
 */
#include "routes/routes.h"

namespace {

// The list may be empty: an unknown name is answered with 404 and no error text.
QJsonObject secretStoreErrors(const QJsonArray& errors) {
    return {{QStringLiteral("errors"), errors}};
}

// The read reply of a key-value record, version 2 of the store's engine.
QJsonObject secretRecord(const FakeSecretStore& store) {
    const QJsonObject metadata{
        {QStringLiteral("created_time"), QStringLiteral("2026-01-05T08:00:00.000000Z")},
        {QStringLiteral("custom_metadata"), QJsonValue::Null},
        {QStringLiteral("deletion_time"), QString()},
        {QStringLiteral("destroyed"), false},
        {QStringLiteral("version"), store.version},
    };
    // The values end up two levels deep, under data.data, with the metadata beside them.
    const QJsonObject data{{QStringLiteral("data"), store.values},
                           {QStringLiteral("metadata"), metadata}};
    // The version is padded to four digits to complete the last group of the id: version 3 ends in
    // 000000000003.
    return {
        {QStringLiteral("request_id"), QStringLiteral("5f0c2a1e-0000-4000-8000-00000000%1")
                                           .arg(store.version, 4, 10, QLatin1Char('0'))},
        {QStringLiteral("lease_id"), QString()},
        {QStringLiteral("renewable"), false},
        {QStringLiteral("lease_duration"), 0},
        {QStringLiteral("data"), data},
        {QStringLiteral("wrap_info"), QJsonValue::Null},
        {QStringLiteral("warnings"), QJsonValue::Null},
        {QStringLiteral("auth"), QJsonValue::Null},
    };
}

} // namespace

// Public to the backend's sign-in: the store checks its own token.
void addSecretStoreRoutes(RouteTable& table, FakeSecretStore& store) {
    // The store is captured by reference, so later changes to it show in the next read; it must
    // outlive the route table.
    const auto read = [&store](const RouteRequest& request) {
        const QByteArray token = request.raw.header("X-Vault-Token").value_or(QByteArray());
        // The token comes before the name, so a caller without it gets 403 for known and unknown
        // names alike.
        if (token.isEmpty() || token != store.token.toUtf8())
            return RouteReply::json(
                403, secretStoreErrors(QJsonArray{QStringLiteral("permission denied")}));
        if (request.param(QStringLiteral("name")) != QLatin1String("production"))
            return RouteReply::json(404, secretStoreErrors(QJsonArray()));
        return RouteReply::json(200, secretRecord(store));
    };
    table.add("GET", QStringLiteral("v1/secret/data/{name...}"), read, RouteAccess::Public);
}
