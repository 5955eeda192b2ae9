#pragma once

#include "core/services/http/transport_error_kind.h"

#include <QString>
#include <exception>
#include <optional>
#include <string>

struct ApiReply;

// The one error of every backend call. `message` is the server's own text or the text of the
// transport failure; `statusCode` is the "status" member of the reply body, never the HTTP
// status of the reply.
class ServerException : public std::exception {
public:
    ServerException(std::optional<QString> message, std::optional<int> statusCode);

    const std::optional<QString>& message() const { return m_message; }
    std::optional<int> statusCode() const { return m_statusCode; }

    const char* what() const noexcept override { return m_what.c_str(); }

    // Builds the error from an optional reply and an optional transport failure.
    static ServerException getError(const ApiReply* reply,
                                    std::optional<TransportErrorKind> exception = std::nullopt);

private:
    std::optional<QString> m_message;
    std::optional<int> m_statusCode;
    std::string m_what;
};
