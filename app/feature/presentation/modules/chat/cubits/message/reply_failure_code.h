#pragma once

#include <QString>
#include <exception>

// The code a failed reply keeps in `logMessage`: the server's or the transport's text,
// "no_internet" for an unreachable network, "outcome_unknown" when the answer was lost after
// the reply may have reached the server, "unknown" otherwise.
QString replyFailureCode(std::exception_ptr error);

QString replyOutcomeUnknownCode();
