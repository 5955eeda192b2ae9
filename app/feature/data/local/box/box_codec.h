#pragma once

#include <QByteArray>
#include <QCborMap>
#include <QJsonObject>
#include <QString>
#include <optional>

// The bytes of one box record: a CBOR array of the record's type id and a map from field
// number to typed value. Every field is written, an empty one as CBOR null. Reading never
// goes past the end of the bytes: truncated, corrupt or foreign input throws BoxException.
namespace box_codec {

QByteArray encode(int typeId, const QCborMap& fields);
// The field map of a record of the given type. Data that ends too early throws
// BoxException("Not enough bytes available.").
QCborMap decode(const QByteArray& bytes, int typeId);

void put(QCborMap& fields, int number, const std::optional<qint64>& value);
void put(QCborMap& fields, int number, const std::optional<bool>& value);
void put(QCborMap& fields, int number, const std::optional<QString>& value);
void put(QCborMap& fields, int number, const std::optional<QJsonObject>& value);

// An absent number or null gives no value; a value of another type throws BoxException.
std::optional<qint64> optInt(const QCborMap& fields, int number);
std::optional<bool> optFlag(const QCborMap& fields, int number);
std::optional<QString> optText(const QCborMap& fields, int number);
// A map with text keys.
std::optional<QJsonObject> optTextMap(const QCborMap& fields, int number);
qint64 requireInt(const QCborMap& fields, int number);

} // namespace box_codec
