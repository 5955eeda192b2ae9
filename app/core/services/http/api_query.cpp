/*
 * Collects query items and writes them in percent-encoded form. The fromJson() functions turn JSON
 * values into text through queryText() and add them with addNullable(), so a JSON null becomes an
 * item marked as null. What such an item turns into is decided late, in encoded(), by the choice
 * given to the constructor; until then it stays in the list.
 */
#include "core/services/http/api_query.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <cmath>

namespace {

std::optional<QString> queryText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers below this bound are under 2^53, where a double holds integers exactly, so
        // 25.0 is written as "25".
        if (std::trunc(number) == number && std::abs(number) < 9.0e15)
            return QString::number(value.toInteger());
        // 17 significant digits are enough to read back the same double, at the price of long
        // texts: 0.1 becomes "0.10000000000000001".
        return QString::number(number, 'g', 17);
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return std::nullopt;
}

} // namespace

ApiQuery ApiQuery::fromJson(const QJsonObject& object, Nulls nulls) {
    ApiQuery query(nulls);
    for (auto it = object.begin(); it != object.end(); ++it)
        query.addNullable(it.key(), queryText(it.value()));
    return query;
}

ApiQuery ApiQuery::fromJson(const QJsonObject& object, const QStringList& order, Nulls nulls) {
    ApiQuery query(nulls);
    for (const QString& key : order) {
        const auto found = object.constFind(key);
        if (found != object.constEnd())
            query.addNullable(key, queryText(found.value()));
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Skips the keys already written by the first loop, which would otherwise appear twice.
        if (!order.contains(it.key()))
            query.addNullable(it.key(), queryText(it.value()));
    }
    return query;
}

ApiQuery& ApiQuery::add(const QString& key, const QString& value) {
    m_items.append({key, value, false});
    return *this;
}

ApiQuery& ApiQuery::add(const QString& key, qint64 value) {
    return add(key, QString::number(value));
}

ApiQuery& ApiQuery::addNullable(const QString& key, const std::optional<QString>& value) {
    // An empty text is still a value and gives "key="; only a missing one is marked as null.
    m_items.append({key, value, !value.has_value()});
    return *this;
}

ApiQuery& ApiQuery::addBare(const QString& key) {
    // Not marked as null, so a bare key is written even when nulls are dropped.
    m_items.append({key, std::nullopt, false});
    return *this;
}

QByteArray ApiQuery::encoded() const {
    QByteArray out;
    for (const Item& item : m_items) {
        if (item.isNull && m_nulls == Nulls::drop)
            continue;
        // Looks at the output and not at the position, because dropped nulls may come first: a
        // null "a" followed by b=1 gives "b=1", not "&b=1".
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(item.key);
        if (item.value) {
            out += '=';
            out += QUrl::toPercentEncoding(*item.value);
        }
    }
    return out;
}
