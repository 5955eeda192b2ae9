#pragma once

#include "core/services/http/api_reply.h"
#include "core/services/http/transport_error_kind.h"

#include <exception>
#include <optional>
#include <string>

// A failed exchange as it travels through the request steps: its kind, the reply when one
// arrived (a status outside the accepted set), whether a body could not be decoded, and
// whether a request that changes data may have reached the server all the same (its answer
// was lost: the connection dropped after it went out, or no answer came in time).
// Carries no URL and no Qt error string, which would hold the query of the request.
class TransportError : public std::exception {
public:
    explicit TransportError(TransportErrorKind kind, std::optional<ApiReply> reply = std::nullopt,
                            bool formatError = false, bool outcomeUnknown = false);

    TransportErrorKind kind() const { return m_kind; }
    const ApiReply* reply() const { return m_reply ? &*m_reply : nullptr; }
    bool isFormatError() const { return m_formatError; }
    bool isOutcomeUnknown() const { return m_outcomeUnknown; }
    // A 401 of a session that a refused renewal ended: the sign-in page follows.
    bool endedTheSession() const { return m_endedTheSession; }
    TransportError endingTheSession() const {
        TransportError ended = *this;
        ended.m_endedTheSession = true;
        return ended;
    }
    // True for a reply with the given HTTP status.
    bool hasStatus(int statusCode) const;

    const char* what() const noexcept override { return m_what.c_str(); }

private:
    TransportErrorKind m_kind;
    std::optional<ApiReply> m_reply;
    bool m_formatError;
    bool m_outcomeUnknown;
    bool m_endedTheSession = false;
    std::string m_what;
};
