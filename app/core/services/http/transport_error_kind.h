#pragma once

#include <QString>

// The kinds of failure the HTTP client reports when no usable reply arrived, or when a reply
// came with a status the client does not accept.
enum class TransportErrorKind {
    connectionTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    badResponse,
    cancel,
    connectionError,
    unknown,
};

// The client's own error text for each kind ("Connection Timeout", ...).
QString transportErrorText(TransportErrorKind kind);
