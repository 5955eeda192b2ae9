#pragma once

#include <QString>
#include <QUrl>

// A "pnchat" link that may be the marketplace coming back from an authorisation.
struct AuthorisationLink {
    // A "connect" or "shop-connected" segment of the host or path, as a whole segment.
    bool returning = false;
    // The marketplace reported a refusal in the query ("error").
    bool refused = false;
    // The state issued with the opened page; empty when the link has none.
    QString state;

    static AuthorisationLink read(const QUrl& link);
};
