/*
 * Sends one GET and returns its status and raw bytes, without request steps, decoding or
 * breadcrumbs. A time-out or a missing answer throws TransportError, while an HTTP error such as
 * 404 comes back as a reply for the caller to judge.
 */
#include "core/services/http/plain_request.h"

#include "core/services/http/reply_watchdog.h"
#include "core/services/http/transport_error.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

QCoro::Task<PlainReply> sendPlainGet(QNetworkAccessManager& network, QNetworkRequest request,
                                     std::chrono::milliseconds timeout) {
    // Redirects are not followed; the caller receives the 3xx status.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    auto* watchdog = new ReplyWatchdog(reply, timeout, timeout);
    co_await reply;
    reply->deleteLater();

    // Asked first, since the check below would report a reply cut off by a time-out as a
    // connectionError.
    if (const auto expired = watchdog->expired())
        throw TransportError(*expired);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Connection and proxy failures are codes below 200; above are replies with a status.
    if (!status.isValid() || (reply->error() != QNetworkReply::NoError && reply->error() < 200)) {
        const TransportErrorKind kind = reply->error() == QNetworkReply::SslHandshakeFailedError
                                            ? TransportErrorKind::badCertificate
                                            : TransportErrorKind::connectionError;
        throw TransportError(kind);
    }
    PlainReply out;
    out.statusCode = status.toInt();
    out.body = reply->readAll();
    co_return out;
}
