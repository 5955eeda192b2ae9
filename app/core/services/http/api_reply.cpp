/*
 * Sorts replies by status, in two steps of different strictness: a 201 or a 422 is accepted as a
 * reply, yet successBody() throws for it.
 */
#include "core/services/http/api_reply.h"

#include "core/exceptions/server_exception.h"
#include "core/utils/json_reader.h"

bool isAcceptedStatus(int statusCode) {
    return (statusCode >= 200 && statusCode <= 299) || statusCode == 400 || statusCode == 422;
}

QJsonObject successBody(const ApiReply& reply) {
    if (reply.statusCode != 200)
        throw ServerException::getError(&reply);
    return json::toObject(reply.body, QLatin1StringView("body"));
}
