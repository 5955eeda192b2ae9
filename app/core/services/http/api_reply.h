#pragma once

#include <QJsonObject>
#include <QJsonValue>

// One HTTP reply as the client hands it on: the status and the body, decoded JSON when the
// reply says it is JSON, otherwise its text (a JSON string value). An empty JSON body is null.
struct ApiReply {
    int statusCode = 0;
    QJsonValue body;
};

// Statuses handed to the caller as a reply; every other status is a bad-response failure.
bool isAcceptedStatus(int statusCode);

// The body of a successful reply. Only status 200 counts as success: any other status throws
// the ServerException built from the reply; a 200 whose body is not a JSON object throws
// JsonTypeError.
QJsonObject successBody(const ApiReply& reply);
