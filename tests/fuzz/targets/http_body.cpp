#include "core/services/http/reply_body.h"
#include "core/services/http/transport_error.h"
#include "fuzz_target.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <optional>

// A reply as any server may send it: its content type (the first line of the input) and its
// body (the rest). A body is refused only as a format error that keeps the status; a JSON
// object or array reads as it reads on its own, and every decoded value, written back, decodes
// to itself.
PELNARI_FUZZ_TARGET(http_body) {
    const qsizetype lineEnd = input.indexOf('\n');
    const QByteArray contentType = input.first(std::max<qsizetype>(lineEnd, 0)).toByteArray();
    const QByteArray body = input.sliced(lineEnd + 1).toByteArray();
    const bool json = reply_body::isJsonType(contentType);

    std::optional<QJsonValue> value;
    try {
        value = reply_body::decode(contentType, body, 200);
    } catch (const TransportError& error) {
        fuzz::check(json && error.isFormatError(), "a body refused without a format error");
        fuzz::check(error.reply() && error.reply()->statusCode == 200, "the status was lost");
    }
    if (!json) {
        fuzz::check(value && value->isString(), "a body that is not JSON is no text");
        return;
    }
    const QByteArray trimmed = body.trimmed();
    if (trimmed.startsWith('{') || trimmed.startsWith('[')) {
        QJsonParseError error;
        const QJsonDocument alone = QJsonDocument::fromJson(body, &error);
        fuzz::check(value.has_value() == (error.error == QJsonParseError::NoError),
                    "a document is taken otherwise than on its own");
        if (value)
            fuzz::check(*value == (alone.isObject() ? QJsonValue(alone.object())
                                                    : QJsonValue(alone.array())),
                        "a document reads otherwise than on its own");
    }
    if (value && !value->isNull()) {
        const QByteArray written = QJsonDocument(QJsonArray{*value}).toJson(QJsonDocument::Compact);
        const QJsonValue again = reply_body::decode(contentType, written.sliced(1).chopped(1), 200);
        fuzz::check(again == *value, "a decoded body written back decodes otherwise");
    }
}
