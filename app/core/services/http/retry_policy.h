#pragma once

#include <QSet>
#include <chrono>

class TransportError;
struct ApiRequest;

// How often and on which failures a client sends a request again.
struct RetryPolicy {
    int maxRetries = 0;
    QSet<int> retriedStatuses;
    // Whether a request that changes data (any method but GET, HEAD and OPTIONS) is sent again
    // after a failure that may have come after the server got it. Without, such a request is
    // sent again only when it never reached the server (the connection was not made in time).
    bool resendsWrites = false;

    // The main backend client. 401 is left out: the authentication step has already dealt
    // with it, and sending it again without a session only ends the session a second time.
    static RetryPolicy mainClient();
    // The short-lived client of a session renewal.
    static RetryPolicy renewalClient();

    // Whether `error` may be sent again: a rejected status in the list (or a reply without
    // a status), or any network failure except a cancelled request and unreadable data.
    bool isRetryable(const TransportError& error, const ApiRequest& request) const;

    // The pause before the given attempt (1-based): 1 s, then 3 s, then 5 s.
    static std::chrono::milliseconds delayBefore(int attempt);
};
