/*
 * Judges whether a failed write may have been stored, from the network error or from the answer
 * itself. Network errors not listed here count as possibly arrived.
 */
#include "core/services/http/write_outcome.h"

#include "core/services/http/reply_body.h"

namespace write_outcome {

bool unansweredMayHaveArrived(QNetworkReply::NetworkError error,
                              std::optional<TransportErrorKind> expired) {
    // An expired watchdog aborts the reply, so the network error would tell of the abort only; the
    // kind of time-out decides instead.
    if (expired)
        return *expired != TransportErrorKind::connectionTimeout;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return false;
    default:
        return true;
    }
}

bool answerLeavesItOpen(int status, const QByteArray& contentType, const QByteArray& body) {
    if (status == 502 || status == 503 || status == 504)
        return true;
    if (status < 200 || status > 299 || body.isEmpty())
        return false;
    // A 200 with the JSON body `{"id":` does not parse and leaves the outcome open.
    return !reply_body::isJsonType(contentType) || !reply_body::parse(body);
}

} // namespace write_outcome
