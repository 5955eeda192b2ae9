#include "core/services/http/session_headers.h"

#include "core/services/http/api_request.h"
#include "core/services/http/session_token_store.h"

QCoro::Task<> applySessionHeaders(ApiRequest& request, SessionTokenStore& tokens) {
    const std::optional<QString> token = co_await tokens.getToken();
    if (token)
        request.setHeader("Authorization", "Bearer " + token->toUtf8());
    else
        request.removeHeader("Authorization");
    request.setHeader("Accept", "*/*");
}
