#pragma once

#include "core/services/http/api_reply.h"
#include "core/services/http/api_request.h"
#include "core/services/http/http_client_options.h"

#include <QCoro/QCoroTask>

class QNetworkAccessManager;

// Sends one request over the network and reads its reply. Throws TransportError for a status
// outside the accepted set, a body that claims JSON and is not, and every network failure.
// Redirects of GET requests are followed here; when one leaves the origin of the request the
// "Authorization" header is not sent on.
QCoro::Task<ApiReply> sendOverNetwork(QNetworkAccessManager& network, ApiRequest request,
                                      HttpClientOptions options);
