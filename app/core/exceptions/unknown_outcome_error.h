#pragma once

#include "core/exceptions/server_exception.h"

// A request that changes data whose answer was lost after it may have reached the server (the
// connection dropped after it went out, or no answer came in time): the change may be stored.
// Callers show it as unknown, not as failed, and read back before sending it again. Its
// `message` is the transport's text, for logs.
class UnknownOutcomeError : public ServerException {
public:
    using ServerException::ServerException;
};
