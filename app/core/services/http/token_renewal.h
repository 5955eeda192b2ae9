#pragma once

#include "core/services/http/http_client_dependencies.h"

#include <QCoro/QCoroTask>

// Renews the login session with the stored refresh token through a short-lived client of its
// own (header step and the renewal retry policy). True when a new token was stored. Never
// throws: every failure means not renewed.
QCoro::Task<bool> renewSession(HttpClientDependencies dependencies);
