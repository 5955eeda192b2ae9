#pragma once

#include "core/services/http/api_path.h"
#include "core/services/http/http_client_dependencies.h"

#include <QCoro/QCoroTask>

// How a session renewal ended.
enum class RenewalResult {
    renewed,
    // No refresh token, or the backend did not give a new token: the session is over.
    refused,
    // The session could not be read from the secure store: nothing is known about it.
    sessionUnreadable,
};

// The path of the renewal request; a 401 on it never starts a renewal.
ApiPath sessionRenewalPath();

// Renews the login session with the stored refresh token through a short-lived client of its
// own (header step and the renewal retry policy). Never throws.
QCoro::Task<RenewalResult> renewSession(HttpClientDependencies dependencies);
