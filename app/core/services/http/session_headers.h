#pragma once

#include <QCoro/QCoroTask>

struct ApiRequest;
class SessionTokenStore;

// Puts "Authorization: Bearer <token>" on the request when an access token is stored (and
// takes away one left from an earlier sending when none is), and "Accept: */*" always.
QCoro::Task<> applySessionHeaders(ApiRequest& request, SessionTokenStore& tokens);
