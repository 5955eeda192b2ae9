#pragma once

#include "core/exceptions/server_exception.h"

// A request refused with 401 because its login session ended: the renewal was refused (the
// refresh token spent or rejected), the session is deleted and the sign-in page replaces every
// page. Its `message` and `statusCode` are the server's, for logs; the user is told in our
// words.
class SessionEndedError : public ServerException {
public:
    using ServerException::ServerException;
};
