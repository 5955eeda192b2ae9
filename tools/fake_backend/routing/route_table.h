#pragma once

#include "routing/route_pattern.h"
#include "routing/route_request.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <optional>

using RouteHandler = std::function<RouteReply(const RouteRequest&)>;

// Who may call a route: anyone, or only a request with a valid bearer token.
enum class RouteAccess { Public, SignedIn };

struct Route {
    QByteArray method; // "*" for any method
    RoutePattern pattern;
    RouteHandler handler;
    RouteAccess access = RouteAccess::SignedIn;
};

// The backend's routes: method and path pattern to handler. Of several matching routes the
// one with the most literal segments wins, so "autoreply/remove" beats "autoreply/{id}".
class RouteTable {
public:
    struct Match {
        const Route* route = nullptr;
        QHash<QString, QString> params;
    };

    void add(const QByteArray& method, const QString& pattern, RouteHandler handler,
             RouteAccess access = RouteAccess::SignedIn);

    std::optional<Match> match(const QByteArray& method, const QStringList& segments) const;
    // True when some route has this path under another method.
    bool knowsPath(const QStringList& segments) const;

    const QList<Route>& routes() const { return m_routes; }

private:
    QList<Route> m_routes;
};
