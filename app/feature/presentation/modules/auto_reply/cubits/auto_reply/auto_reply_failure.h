#pragma once

#include <QString>

struct RequestFailure;

// What the auto-reply holders show for a failed request: the server's or the transport's
// own text, else the general text that asks to try again or restart.
QString autoReplyFailureText(const RequestFailure& failure);
// The general text alone, for a request refused before it is sent.
QString autoReplyGeneralFailure();
