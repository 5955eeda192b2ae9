#pragma once

#include "core/services/crash_reports/crash_report_dsn.h"
#include "core/services/crash_reports/crash_report_event.h"

#include <QByteArray>
#include <QObject>
#include <optional>

class QNetworkAccessManager;

// Our small crash-report client: keeps the last requests as breadcrumbs and the signed-in
// user on its scope, runs every report through the before-send filter, removes queries,
// tokens and passwords from what it says, and posts it as JSON to the DSN's store address.
// Without a DSN it is off: nothing is kept and nothing is sent.
class CrashReportClient : public QObject {
    Q_OBJECT
public:
    static constexpr int maxBreadcrumbs = 50;

    CrashReportClient(QNetworkAccessManager& network, const QString& dsn, QString release,
                      QString environment, QObject* parent = nullptr);
    ~CrashReportClient() override;

    bool isEnabled() const { return m_dsn.has_value(); }

    void setUser(std::optional<CrashReportUser> user) { m_user = std::move(user); }
    void addBreadcrumb(const QByteArray& method, const QUrl& url, std::optional<int> status);
    // Feeds the HTTP client's request breadcrumbs to this client (when enabled).
    void recordHttpRequests();

    // The report as it would be sent, or none when the filter drops it or the client is off.
    std::optional<QByteArray> prepare(const QString& errorType, const QString& message) const;
    // Sends it; false when nothing was sent.
    bool capture(const QString& errorType, const QString& message);

private:
    std::optional<CrashReportDsn> m_dsn;
    QNetworkAccessManager& m_network;
    QString m_release;
    QString m_environment;
    std::optional<CrashReportUser> m_user;
    QList<CrashReportBreadcrumb> m_breadcrumbs;
};
