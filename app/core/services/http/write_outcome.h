#pragma once

#include "core/services/http/transport_error_kind.h"

#include <QByteArray>
#include <QNetworkReply>
#include <optional>

// Whether a request that changes data may have been stored although it failed. A refusal by
// the service itself (a 4xx, a 500 with its error) or a connection never made is a definite
// failure; the cases below leave the outcome unknown, and the caller reads back before sending
// the change again.
namespace write_outcome {

// No answer came: only a connection that was never made proves the request did not arrive.
bool unansweredMayHaveArrived(QNetworkReply::NetworkError error,
                              std::optional<TransportErrorKind> expired);

// An answer came, but it may not be the service's: a gateway answers 502, 503 or 504 with its
// own page, also after the service stored the request, and a 2xx whose body is not readable
// JSON (cut short, or a page) says nothing of what was stored.
bool answerLeavesItOpen(int status, const QByteArray& contentType, const QByteArray& body);

} // namespace write_outcome
