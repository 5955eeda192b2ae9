#pragma once

#include "core/services/http/api_reply.h"
#include "core/services/http/api_request.h"
#include "core/services/http/http_client_dependencies.h"
#include "core/services/http/http_client_options.h"

#include <QCoro/QCoroTask>
#include <memory>
#include <vector>

class RequestStep;

// The backend REST client. Every verb answers with the reply when its status is 200 to 299,
// 400 or 422, and throws ServerException for every other status and every transport failure,
// and for a path whose data cannot be sent (an empty, "." or ".." segment).
// Requests pass the request steps in order: the authentication step, then the retry step.
//
// All clients share one set of options, made when the first client is built. A client must
// outlive the requests it sends.
class BaseApiService {
public:
    explicit BaseApiService(HttpClientDependencies dependencies);
    ~BaseApiService();
    BaseApiService(const BaseApiService&) = delete;
    BaseApiService& operator=(const BaseApiService&) = delete;

    // Replaces the request steps; the renewal client uses its own.
    void setInterceptors(std::vector<std::shared_ptr<RequestStep>> steps);

    // Moves every client, present and future, to a new backend. Requests under way keep the
    // address they were built with.
    static void setBaseUrl(const QUrl& url);
    // The shared options; only tests change the time-outs.
    static HttpClientOptions& options();

    QCoro::Task<ApiReply> get(ApiPath path, ApiQuery query = ApiQuery());
    QCoro::Task<ApiReply> post(ApiPath path, RequestBody data = {}, RequestOptions options = {});
    QCoro::Task<ApiReply> put(ApiPath path, RequestBody data = {}, RequestOptions options = {});
    QCoro::Task<ApiReply> deleteRequest(ApiPath path, RequestBody data = {},
                                        RequestOptions options = {});

    // Runs a request through every step and the network; throws TransportError. The steps
    // send requests again through this.
    QCoro::Task<ApiReply> dispatch(ApiRequest request);

    // Expires with the client. Steps that send a request again after a pause check it first:
    // a test or a sign-out can end the client while a retry waits.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

    // A request as get/post/put/deleteRequest build it, for a caller that dispatches it.
    ApiRequest makeRequest(QByteArray method, ApiPath path, RequestBody body,
                           RequestOptions requestOptions = {}) const;

private:
    QCoro::Task<ApiReply> send(ApiRequest request);

    HttpClientDependencies m_dependencies;
    std::vector<std::shared_ptr<RequestStep>> m_steps;
    std::shared_ptr<const void> m_lifetime = std::make_shared<int>(0);
};
