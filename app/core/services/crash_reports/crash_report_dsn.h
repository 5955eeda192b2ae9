#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Where reports go: "<scheme>://<public key>@<host>[:port][/path]/<project id>".
struct CrashReportDsn {
    QString publicKey;
    QString projectId;
    // "<scheme>://<host>[:port][/path]/api/<project id>/store/"
    QUrl storeUrl;

    // None for an empty or malformed DSN.
    static std::optional<CrashReportDsn> parse(const QString& dsn);
};
