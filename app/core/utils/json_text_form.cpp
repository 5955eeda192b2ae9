/*
 * Renders a JSON value as plain text, with of calling itself for the contents of lists and maps
 * and leaving numbers to ofNumber.
 */
#include "core/utils/json_text_form.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

namespace json_text_form {

QString ofNumber(const QJsonValue& number) {
    // QJsonValue reports Double for whole and fractional numbers alike; the CBOR value tells them
    // apart and keeps all digits of a 64-bit integer.
    const QCborValue cbor = QCborValue::fromJsonValue(number);
    if (cbor.isInteger())
        return QString::number(cbor.toInteger());
    QString text = QString::number(number.toDouble(), 'g', QLocale::FloatingPointShortest);
    // "812.5" and "1e+300" already show that they are no integers; any other form gets ".0".
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

QString of(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return ofNumber(value);
    case QJsonValue::String:
        // Texts are not quoted, so the text "null" and a JSON null look the same.
        return value.toString();
    case QJsonValue::Array: {
        QStringList parts;
        for (const QJsonValue& element : value.toArray())
            parts.append(of(element));
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    case QJsonValue::Object: {
        QStringList parts;
        // QJsonObject holds its keys sorted, so the result does not depend on the order in the
        // source: b and a come out as "{a: 1, b: 2}".
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            parts.append(it.key() + QStringLiteral(": ") + of(it.value()));
        return u'{' + parts.join(QStringLiteral(", ")) + u'}';
    }
    }
    return {};
}

} // namespace json_text_form
