/*
 * Reads the access token from the store and makes the request's Authorization header match it, so
 * that a request sent again goes with the token stored now.
 */
#include "core/services/http/session_headers.h"

#include "core/services/http/api_request.h"
#include "core/services/http/session_token_store.h"
#include "core/services/http/transport_error.h"

QCoro::Task<> applySessionHeaders(ApiRequest& request, SessionTokenStore& tokens) {
    std::optional<QString> token;
    bool readable = true;
    try {
        token = co_await tokens.getToken();
    } catch (const std::exception&) {
        // The session store has logged why.
        readable = false;
    }
    if (!readable)
        throw TransportError(TransportErrorKind::unknown);
    if (token)
        request.setHeader("Authorization", "Bearer " + token->toUtf8());
    else
        request.removeHeader("Authorization");
    request.setHeader("Accept", "*/*");
    // An empty optional is recorded too: the request then went without a token.
    request.sentToken = token;
}
