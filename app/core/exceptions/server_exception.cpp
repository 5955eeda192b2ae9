/*
 * Turns the result of a failed backend call into one error value. getError starts with the text of
 * the transport failure, if there is one, and lets a "message" in a JSON object body replace it.
 * The "status" member goes through parseStatus. Both members are read by way of textForm, so the
 * server may send either one as a string or as a number.
 */
#include "core/exceptions/server_exception.h"

#include "core/services/http/api_reply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace {

// The text form of a JSON value: a number as its decimal text, a whole number without a
// fraction.
QString textForm(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Below 1e15 a double holds whole numbers exactly and the cast cannot overflow: 404.0
        // becomes "404", while 1.5 goes to the general form below.
        if (std::trunc(number) == number && std::abs(number) < 1e15)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', 17);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

std::optional<int> parseStatus(const QJsonValue& status) {
    if (status.isNull() || status.isUndefined())
        return std::nullopt;
    bool ok = false;
    // Parsing the text accepts both 404 and "404"; 404.5, true or an object does not parse and
    // gives no status.
    const qint64 parsed = textForm(status).toLongLong(&ok);
    // The range is checked at 64 bits before narrowing, so 3000000000 gives no status instead of a
    // wrapped number.
    if (!ok || parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(parsed);
}

} // namespace

// m_what is built from m_message because the parameter has already been moved from; this relies on
// m_message being declared first.
ServerException::ServerException(std::optional<QString> message, std::optional<int> statusCode)
    : m_message(std::move(message))
    , m_statusCode(statusCode)
    , m_what(m_message ? m_message->toStdString() : std::string("ServerException")) {}

ServerException ServerException::getError(const ApiReply* reply,
                                          std::optional<TransportErrorKind> exception) {
    std::optional<QString> kindText;
    if (exception)
        kindText = transportErrorText(*exception);

    if (!reply || !reply->body.isObject())
        return ServerException(kindText, std::nullopt);

    const QJsonObject body = reply->body.toObject();
    const QJsonValue message = body.value(QLatin1StringView("message"));
    std::optional<QString> text = kindText;
    // A missing or null "message" keeps the transport text, but an empty string replaces it.
    if (!message.isNull() && !message.isUndefined())
        text = textForm(message);
    return ServerException(text, parseStatus(body.value(QLatin1StringView("status"))));
}
