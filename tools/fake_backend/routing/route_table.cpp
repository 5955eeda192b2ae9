/*
 * Keeps the routes in the order they were added and finds the best one for a method and path by a
 * linear scan.
 */
#include "routing/route_table.h"

void RouteTable::add(const QByteArray& method, const QString& pattern, RouteHandler handler,
                     RouteAccess access) {
    m_routes.append({method, RoutePattern(pattern), std::move(handler), access});
}

// The result points into m_routes, so it must not be kept across a later add(), which may move the
// routes.
std::optional<RouteTable::Match> RouteTable::match(const QByteArray& method,
                                                   const QStringList& segments) const {
    std::optional<Match> best;
    for (const Route& route : m_routes) {
        if (route.method != "*" && route.method != method)
            continue;
        QHash<QString, QString> params;
        if (!route.pattern.match(segments, &params))
            continue;
        // Strictly more literals are needed to replace the best, so on a tie the route added first
        // wins.
        if (!best || route.pattern.literalCount() > best->route->pattern.literalCount())
            best = Match{&route, std::move(params)};
    }
    return best;
}

// Ignores the method, so it tells of another method only after match() has found nothing.
bool RouteTable::knowsPath(const QStringList& segments) const {
    for (const Route& route : m_routes) {
        if (route.pattern.match(segments))
            return true;
    }
    return false;
}
