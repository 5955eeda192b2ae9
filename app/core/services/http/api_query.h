#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QJsonObject;

// The query of one request. Items keep the order they were added in. An item is a key with
// a value ("key=value"), a bare key ("key"), or a null; what a null becomes is the endpoint's
// choice: the bare key, or nothing. Keys and values are percent-encoded whole, so "&", "=" or
// "#" in a value can never add an item or end the query.
//
//     ApiQuery query;
//     query.add(u"pageSize"_s, 25).add(u"search"_s, text).addNullable(u"order_id"_s, orderId);
class ApiQuery {
public:
    enum class Nulls { bareKey, drop };

    struct Item {
        QString key;
        // None for a bare key and for a null.
        std::optional<QString> value;
        bool isNull = false;

        bool operator==(const Item&) const = default;
    };

    explicit ApiQuery(Nulls nulls = Nulls::bareKey)
        : m_nulls(nulls) {}

    // A query from a JSON object, in the object's key order (QJsonObject sorts its keys):
    // texts as they are, whole numbers in decimal digits, flags as "true"/"false", lists and
    // objects as compact JSON, nulls as the given choice says.
    static ApiQuery fromJson(const QJsonObject& object, Nulls nulls);
    // The same, with the keys of `order` first and in that order (keys it names that the
    // object lacks are left out), then the object's other keys.
    static ApiQuery fromJson(const QJsonObject& object, const QStringList& order, Nulls nulls);

    ApiQuery& add(const QString& key, const QString& value);
    ApiQuery& add(const QString& key, qint64 value);
    // A value that may be null.
    ApiQuery& addNullable(const QString& key, const std::optional<QString>& value);
    ApiQuery& addBare(const QString& key);

    Nulls nulls() const { return m_nulls; }
    const QList<Item>& items() const { return m_items; }
    // True when nothing is written.
    bool isEmpty() const { return encoded().isEmpty(); }
    // "key=value" and bare keys joined by "&", in order, each part percent-encoded.
    QByteArray encoded() const;

    bool operator==(const ApiQuery&) const = default;

private:
    Nulls m_nulls;
    QList<Item> m_items;
};
