/*
 * Gives each failure kind its text and builds the exception that carries it. The text is copied
 * into the error at construction, so the pointer from what() stays valid as long as the error
 * itself.
 */
#include "core/services/http/transport_error.h"

QString transportErrorText(TransportErrorKind kind) {
    // There is no default case, so a compiler that warns about unhandled enum values points out a
    // kind added without a text.
    switch (kind) {
    case TransportErrorKind::connectionTimeout:
        return QStringLiteral("Connection Timeout");
    case TransportErrorKind::sendTimeout:
        return QStringLiteral("Send Timeout");
    case TransportErrorKind::receiveTimeout:
        return QStringLiteral("Receive Timeout");
    case TransportErrorKind::badCertificate:
        return QStringLiteral("Bad Certificate");
    case TransportErrorKind::badResponse:
        return QStringLiteral("Bad Response");
    case TransportErrorKind::cancel:
        return QStringLiteral("Request Cancel");
    case TransportErrorKind::connectionError:
        return QStringLiteral("Connection Error");
    case TransportErrorKind::unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

TransportError::TransportError(TransportErrorKind kind, std::optional<ApiReply> reply,
                               bool formatError, bool outcomeUnknown)
    : m_kind(kind)
    , m_reply(std::move(reply))
    , m_formatError(formatError)
    , m_outcomeUnknown(outcomeUnknown)
    , m_what(transportErrorText(kind).toStdString()) {}

bool TransportError::hasStatus(int statusCode) const {
    // False when no reply arrived, so callers need not check reply() first.
    return m_reply && m_reply->statusCode == statusCode;
}
