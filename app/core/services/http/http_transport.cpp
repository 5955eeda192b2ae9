/*
 * Sends one request and turns what Qt reports into an ApiReply or a TransportError. Each pass of
 * the loop issues the request, waits under a watchdog and sorts the result in a fixed order:
 * time-out, no usable answer, redirect to follow, unreadable body, unaccepted status, accepted
 * reply. A followed redirect starts another pass with a new URL. Errors thrown after the sending
 * also say whether a write of user work may have been done without a clear answer.
 */
#include "core/services/http/http_transport.h"

#include "core/services/http/http_breadcrumbs.h"
#include "core/services/http/one_shot_body.h"
#include "core/services/http/reply_body.h"
#include "core/services/http/reply_watchdog.h"
#include "core/services/http/transport_error.h"
#include "core/services/http/write_outcome.h"

#include <QCoro/QCoroNetworkReply>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Redirects are counted from 0, so five are followed and a sixth is handled like an ordinary reply
// with its 3xx status.
constexpr int maxRedirects = 5;

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// Codes not listed become unknown, including NoError on a reply that ended without a status.
TransportErrorKind kindOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::OperationCanceledError:
        return TransportErrorKind::cancel;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return TransportErrorKind::connectionTimeout;
    case QNetworkReply::SslHandshakeFailedError:
        return TransportErrorKind::badCertificate;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
        return TransportErrorKind::connectionError;
    default:
        return TransportErrorKind::unknown;
    }
}

// A request that changes data goes with a body Qt cannot rewind, so Qt never sends it again
// by itself; the length is given, since Qt does not buffer such a body.
QNetworkReply* issueOnce(QNetworkAccessManager& network, QNetworkRequest request,
                         const QByteArray& method, QByteArray bytes) {
    // Without this attribute Qt would buffer the sequential body in memory, and that buffer could
    // be rewound.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
    auto* body = new OneShotBody(std::move(bytes));
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    // Qt reads the body while sending, so it has to live as long as the reply; as its child it is
    // deleted with it.
    body->setParent(reply);
    return reply;
}

QNetworkReply* issue(QNetworkAccessManager& network, const QNetworkRequest& request,
                     const QByteArray& method, const RequestBody& body, bool changesData) {
    const auto* json = std::get_if<QJsonDocument>(&body);
    // Applies to a request without data too: it goes out with an empty one-shot body and a
    // Content-Length of 0. Forms take their own branch below.
    if (changesData && !std::holds_alternative<MultipartForm>(body))
        return issueOnce(network, request, method,
                         json ? json->toJson(QJsonDocument::Compact) : QByteArray());
    if (json)
        return network.sendCustomRequest(request, method, json->toJson(QJsonDocument::Compact));
    if (const auto* form = std::get_if<MultipartForm>(&body)) {
        QHttpMultiPart* multiPart = form->build(nullptr);
        // A file that cannot be opened fails the request before anything is sent.
        if (!multiPart)
            throw TransportError(TransportErrorKind::unknown);
        QNetworkReply* reply = network.sendCustomRequest(request, method, multiPart);
        multiPart->setParent(reply);
        return reply;
    }
    return network.sendCustomRequest(request, method);
}

QNetworkRequest networkRequest(const QUrl& url, const ApiRequest& request) {
    QNetworkRequest out(url);
    // Qt must not follow redirects by itself, or the loop below could not count them, refuse a
    // downgrade or drop the Authorization header.
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        out.setRawHeader(name, value);
    if (std::holds_alternative<QJsonDocument>(request.body)) {
        out.setHeader(QNetworkRequest::ContentTypeHeader,
                      request.contentType.isEmpty() ? QByteArrayLiteral("application/json")
                                                    : request.contentType);
    }
    // A multipart body sets its own content type, with the boundary.
    return out;
}

} // namespace

// The request and options are taken by value because the coroutine suspends while the caller's
// objects may go away. The network manager is only referenced and must outlive the call.
QCoro::Task<ApiReply> sendOverNetwork(QNetworkAccessManager& network, ApiRequest request,
                                      HttpClientOptions options) {
    const QUrl origin = request.url();
    QUrl url = origin;
    for (int redirects = 0;; ++redirects) {
        QNetworkReply* reply = issue(network, networkRequest(url, request), request.method,
                                     request.body, request.changesData());
        auto* watchdog = new ReplyWatchdog(reply, options.connectTimeout, options.receiveTimeout);
        co_await reply;
        // Deletion waits for the event loop and nothing below suspends within this pass, so the
        // reply can still be read.
        reply->deleteLater();

        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const std::optional<int> status =
            statusAttribute.isValid() ? std::optional<int>(statusAttribute.toInt()) : std::nullopt;
        HttpBreadcrumbs::record(request.method, url, status);

        const QNetworkReply::NetworkError error = reply->error();
        // A status alone is not an answer: a 200 whose connection then closes (error 2) counts as
        // unanswered, while a 404 (error 203) is a full reply.
        const bool unanswered = !status || (error != QNetworkReply::NoError && error < 200);
        const bool outcomeUnknown =
            unanswered && request.writesUserWork() &&
            write_outcome::unansweredMayHaveArrived(error, watchdog->expired());
        // Asked before the network error, so a time-out is reported as the kind the watchdog gives
        // and not as what kindOf makes of the reply's error.
        if (const auto expired = watchdog->expired())
            throw TransportError(*expired, std::nullopt, false, outcomeUnknown);
        // Connection and proxy failures are codes below 200; above are replies with a status.
        if (unanswered)
            throw TransportError(kindOf(error), std::nullopt, false, outcomeUnknown);

        const QByteArray location = reply->rawHeader("Location");
        if (isRedirect(*status) && request.method == "GET" && !location.isEmpty() &&
            redirects < maxRedirects) {
            const QUrl next = url.resolved(QUrl::fromEncoded(location));
            const bool downgrade =
                url.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https");
            // A redirect that is invalid or leaves https is not followed; it falls through and is
            // judged by its status.
            if (next.isValid() && !downgrade) {
                // The header is removed for good: a chain that goes to another host and back
                // arrives without it.
                if (!sameOrigin(next, origin))
                    request.removeHeader("Authorization");
                url = next;
                continue;
            }
        }

        const QByteArray contentType =
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        const QByteArray bytes = reply->readAll();
        const bool answerLeavesItOpen =
            request.writesUserWork() &&
            write_outcome::answerLeavesItOpen(*status, contentType, bytes);
        // Built before decoding, so an error about an unreadable body still carries the status,
        // with a null body.
        ApiReply result{*status, QJsonValue()};
        try {
            result.body = reply_body::decode(contentType, bytes, *status);
        } catch (const TransportError& unreadable) {
            throw TransportError(unreadable.kind(), result, true, answerLeavesItOpen);
        }
        // Checked after decoding, so the error carries the body the server sent with its refusal.
        if (!isAcceptedStatus(*status))
            throw TransportError(TransportErrorKind::badResponse, std::move(result), false,
                                 answerLeavesItOpen);
        // A page where the service's JSON belongs.
        if (answerLeavesItOpen)
            throw TransportError(TransportErrorKind::unknown, std::move(result), true, true);
        co_return result;
    }
}
