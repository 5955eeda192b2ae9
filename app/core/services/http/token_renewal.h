#pragma once

#include "core/services/http/api_path.h"
#include "core/services/http/http_client_dependencies.h"

#include "core/services/http/transport_error.h"

#include <QCoro/QCoroTask>
#include <optional>

// How a session renewal ended.
enum class RenewalResult {
    renewed,
    // No refresh token, a refusal (400, 401, 403, 422) or a reply without a new token: the
    // session is over.
    refused,
    // The session could not be read from the secure store: nothing is known about it.
    sessionUnreadable,
    // The backend could not be reached or failed (a dropped connection, a timeout, a 5xx or
    // any other status): nothing is known about the session, which stays.
    unreachable,
    // The session it renewed ended while it was on its way (a sign-out, another sign-in):
    // whatever it brought is dropped, and the session stored now is left alone.
    sessionEnded,
};

struct RenewalOutcome {
    RenewalResult result = RenewalResult::refused;
    // For an unreachable backend: the failure the waiting requests end with.
    std::optional<TransportError> failure;
};

// The path of the renewal request; a 401 on it never starts a renewal.
ApiPath sessionRenewalPath();

// Renews the login session with the stored refresh token through a short-lived client of its
// own (header step and the renewal retry policy). Its tokens are stored only while that
// refresh token is still the stored one. Never throws.
QCoro::Task<RenewalOutcome> renewSession(HttpClientDependencies dependencies);
