/*
 * Builds error reports as JSON and posts them, with a bounded history of HTTP requests and the
 * current user as context. The DSN parsed in the constructor switches the whole class: without
 * one, addBreadcrumb(), recordHttpRequests() and prepare() return at once. capture() takes its
 * body from prepare(), which copies the stored context into an event, passes it through
 * beforeSend() and turns what is left into JSON.
 */
#include "core/services/crash_reports/crash_report_client.h"

#include "core/services/crash_reports/crash_report_filter.h"
#include "core/services/crash_reports/crash_report_scrubber.h"
#include "core/services/http/http_breadcrumbs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

namespace {

QJsonObject breadcrumbJson(const CrashReportBreadcrumb& crumb) {
    QJsonObject data{{QStringLiteral("method"), crumb.method}, {QStringLiteral("url"), crumb.url}};
    // A request without a status leaves the key out instead of writing a made-up number.
    if (crumb.statusCode)
        data.insert(QStringLiteral("status_code"), *crumb.statusCode);
    return QJsonObject{{QStringLiteral("timestamp"), crumb.time.toUTC().toString(Qt::ISODate)},
                       {QStringLiteral("type"), QStringLiteral("http")},
                       {QStringLiteral("category"), QStringLiteral("http")},
                       {QStringLiteral("data"), data}};
}

} // namespace

CrashReportClient::CrashReportClient(QNetworkAccessManager& network, const QString& dsn,
                                     QString release, QString environment, QObject* parent)
    : QObject(parent)
    , m_dsn(CrashReportDsn::parse(dsn))
    , m_network(network)
    , m_release(std::move(release))
    , m_environment(std::move(environment)) {}

CrashReportClient::~CrashReportClient() = default;

void CrashReportClient::addBreadcrumb(const QByteArray& method, const QUrl& url,
                                      std::optional<int> status) {
    if (!isEnabled())
        return;
    // The address is cleaned before it is stored, so prepare() can copy breadcrumbs as they are.
    m_breadcrumbs.append({QDateTime::currentDateTimeUtc(), QString::fromLatin1(method),
                          crash_report_scrubber::url(url), status});
    // One item is added per call, so removing one is enough: the 51st breadcrumb pushes out the
    // oldest.
    if (m_breadcrumbs.size() > maxBreadcrumbs)
        m_breadcrumbs.removeFirst();
}

void CrashReportClient::recordHttpRequests() {
    if (!isEnabled())
        return;
    // Recorded requests pass through addBreadcrumb(), so the scrubbing and the limit hold for them
    // too.
    HttpBreadcrumbs::setRecorder([this](const HttpBreadcrumb& crumb) {
        addBreadcrumb(crumb.method, crumb.url, crumb.statusCode);
    });
}

std::optional<QByteArray> CrashReportClient::prepare(const QString& errorType,
                                                     const QString& message) const {
    if (!isEnabled())
        return std::nullopt;
    // The event gets copies of the breadcrumbs and the user, so whatever the filter changes stays
    // in this one report. The attachment list starts empty.
    const std::optional<CrashReportEvent> event =
        beforeSend(CrashReportEvent{errorType, message, m_breadcrumbs, m_user, {}});
    if (!event)
        return std::nullopt;
    QJsonArray crumbs;
    for (const CrashReportBreadcrumb& crumb : event->breadcrumbs)
        crumbs.append(breadcrumbJson(crumb));
    // The message is free text that may quote addresses or tokens, so it is scrubbed here, after
    // the filter. The error type goes out unchanged.
    QJsonObject exception{{QStringLiteral("type"), event->errorType},
                          {QStringLiteral("value"), crash_report_scrubber::text(event->message)}};
    // Id128 writes the event id as 32 hex digits without dashes or braces. A new id is made on
    // each call, so preparing the same error twice gives two different events.
    QJsonObject body{
        {QStringLiteral("event_id"), QUuid::createUuid().toString(QUuid::Id128)},
        {QStringLiteral("timestamp"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {QStringLiteral("platform"), QStringLiteral("native")},
        {QStringLiteral("level"), QStringLiteral("error")},
        {QStringLiteral("release"), m_release},
        {QStringLiteral("environment"), m_environment},
        {QStringLiteral("exception"),
         QJsonObject{{QStringLiteral("values"), QJsonArray{exception}}}},
        {QStringLiteral("breadcrumbs"), QJsonObject{{QStringLiteral("values"), crumbs}}},
    };
    // Without a user the key is absent, not an object with empty fields.
    if (event->user) {
        body.insert(QStringLiteral("user"),
                    QJsonObject{{QStringLiteral("id"), event->user->id},
                                {QStringLiteral("email"), event->user->email},
                                {QStringLiteral("username"), event->user->name}});
    }
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

bool CrashReportClient::capture(const QString& errorType, const QString& message) {
    // A body exists only when the client is enabled, which is what makes reading m_dsn below
    // valid.
    const std::optional<QByteArray> body = prepare(errorType, message);
    if (!body)
        return false;
    QNetworkRequest request(m_dsn->storeUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    // The service's protocol names its authentication header after itself.
    request.setRawHeader("X-Sentry-Auth", "Sentry sentry_version=7, sentry_client=pelnari-chat/" +
                                              m_release.toUtf8() +
                                              ", sentry_key=" + m_dsn->publicKey.toUtf8());
    QNetworkReply* reply = m_network.post(request, *body);
    // Nothing waits for the answer; the reply deletes itself when it finishes. The true returned
    // below means the report was handed to the network, not that the server accepted it.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    return true;
}
