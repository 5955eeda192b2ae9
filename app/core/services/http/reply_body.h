#pragma once

#include <QByteArray>
#include <QJsonValue>

// A reply body as the caller sees it: decoded JSON when the content type says JSON, else the
// body as text (a JSON string value); an empty JSON body is null. A JSON body that does not
// parse throws TransportError marked as a format error, carrying `status`.
namespace reply_body {

bool isJsonType(const QByteArray& contentType);
QJsonValue decode(const QByteArray& contentType, const QByteArray& bytes, int status);

} // namespace reply_body
