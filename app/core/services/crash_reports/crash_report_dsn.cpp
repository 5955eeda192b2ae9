/*
 * Checks a DSN and derives from it the address reports are posted to, leaving the key out of that
 * address.
 */
#include "core/services/crash_reports/crash_report_dsn.h"

std::optional<CrashReportDsn> CrashReportDsn::parse(const QString& dsn) {
    const QUrl url(dsn, QUrl::StrictMode);
    if (dsn.isEmpty() || !url.isValid() || url.userName().isEmpty() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return std::nullopt;
    QString path = url.path();
    // With the path "/base/42" the slash is at 5: the project is "42" and the store path becomes
    // "/base/api/42/store/". An empty project fails the number check.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString project = path.mid(slash + 1);
    bool numeric = false;
    project.toLongLong(&numeric);
    if (!numeric)
        return std::nullopt;
    QUrl store;
    store.setScheme(url.scheme());
    store.setHost(url.host());
    // port() is -1 when the DSN names none, and setting -1 leaves the port unset.
    store.setPort(url.port());
    store.setPath(path.left(slash) + QStringLiteral("/api/") + project + QStringLiteral("/store/"));
    return CrashReportDsn{url.userName(), project, store};
}
