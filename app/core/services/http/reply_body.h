#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <optional>

// A reply body as the caller sees it: decoded JSON when the content type says JSON, else the
// body as text (a JSON string value); an empty JSON body is null. A JSON body that does not
// parse throws TransportError marked as a format error, carrying `status`.
namespace reply_body {

bool isJsonType(const QByteArray& contentType);
// The JSON value of a body, null when it is empty; nothing when it does not parse.
std::optional<QJsonValue> parse(const QByteArray& bytes);
QJsonValue decode(const QByteArray& contentType, const QByteArray& bytes, int status);

} // namespace reply_body
