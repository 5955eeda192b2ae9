#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QNetworkRequest>
#include <chrono>

class QNetworkAccessManager;

// The answer to one plain request: its HTTP status and body, whatever the status.
struct PlainReply {
    int statusCode = 0;
    QByteArray body;
};

// One GET outside the backend client: no base URL, no session, no renewal, no retry, no
// redirect followed (a redirect would carry the request's headers elsewhere). Throws
// TransportError for a network failure, and when `timeout` passes without a sign of the reply.
QCoro::Task<PlainReply> sendPlainGet(QNetworkAccessManager& network, QNetworkRequest request,
                                     std::chrono::milliseconds timeout);
