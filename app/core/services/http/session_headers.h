#pragma once

#include <QCoro/QCoroTask>

struct ApiRequest;
class SessionTokenStore;

// Puts "Authorization: Bearer <token>" on the request when an access token is stored (and
// takes away one left from an earlier sending when none is), and "Accept: */*" always; the
// request remembers the token it goes with. When the session cannot be read the request is
// not sent: it fails as an unknown transport error, and the session stays as it is.
QCoro::Task<> applySessionHeaders(ApiRequest& request, SessionTokenStore& tokens);
