/*
 * Turns the raw bytes of a reply into a QJsonValue. decode() picks the route by content type:
 * other types pass through as text, while JSON goes through parse(), whose empty optional becomes
 * a thrown TransportError.
 */
#include "core/services/http/reply_body.h"

#include "core/services/http/transport_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace reply_body {

bool isJsonType(const QByteArray& contentType) {
    // Parameters are cut off first, so "Application/JSON; charset=utf-8" is compared as
    // "application/json".
    const QByteArray mime = contentType.split(';').first().trimmed().toLower();
    return mime == "application/json" || mime == "text/json" || mime.endsWith("+json");
}

std::optional<QJsonValue> parse(const QByteArray& bytes) {
    if (bytes.trimmed().isEmpty())
        return QJsonValue(QJsonValue::Null);
    QJsonParseError parseError;
    // Wrapped in an array so that a bare scalar body parses too.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + bytes + "]", &parseError);
    // The size check refuses bodies that parse only thanks to the added brackets: `1,2` becomes
    // `[1,2]`, with two elements.
    if (parseError.error != QJsonParseError::NoError || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().first();
}

QJsonValue decode(const QByteArray& contentType, const QByteArray& bytes, int status) {
    if (!isJsonType(contentType))
        return QJsonValue(QString::fromUtf8(bytes));
    std::optional<QJsonValue> value = parse(bytes);
    if (!value)
        throw TransportError(TransportErrorKind::unknown, ApiReply{status, QJsonValue()}, true);
    return *value;
}

} // namespace reply_body
