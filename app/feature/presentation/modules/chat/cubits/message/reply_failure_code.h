#pragma once

#include <QString>
#include <exception>

// The code a failed reply keeps in `logMessage`: the server's or the transport's text,
// "no_internet" for an unreachable network, "unknown" otherwise.
QString replyFailureCode(std::exception_ptr error);
