/*
 * Packs a numbered field map and a type id into CBOR bytes, and unpacks them with strict checks.
 * Codecs fill a map through the put overloads and hand it to encode; on the way back decode checks
 * the envelope once, then the opt readers check each field as it is asked for. A record can
 * therefore pass decode and still fail at a single field.
 */
#include "feature/data/local/box/box_codec.h"

#include "core/exceptions/box_exception.h"

#include <QCborArray>
#include <QCborParserError>
#include <QCborValue>

using namespace Qt::Literals::StringLiterals;

namespace box_codec {

namespace {

[[noreturn]] void corrupt(const QString& why) {
    throw BoxException(u"Corrupt box record: "_s + why);
}

QString fieldText(int number) {
    return u"field "_s + QString::number(number);
}

// A number that is not in the map gives an undefined value, not an error; absent() treats that
// like a written null.
QCborValue field(const QCborMap& fields, int number) {
    return fields.value(static_cast<qint64>(number));
}

bool absent(const QCborValue& v) {
    return v.isUndefined() || v.isNull();
}

} // namespace

QByteArray encode(int typeId, const QCborMap& fields) {
    return QCborArray{typeId, fields}.toCborValue().toCbor();
}

QCborMap decode(const QByteArray& bytes, int typeId) {
    QCborParserError error;
    const QCborValue root = QCborValue::fromCbor(bytes, &error);
    // Tested apart from the other parser errors because truncated data has its own message.
    if (error.error == QCborError::EndOfFile)
        throw BoxException(u"Not enough bytes available."_s);
    if (error.error != QCborError::NoError)
        corrupt(error.errorString());
    // The parser stops after the first complete item, so 10 bytes holding an 8-byte record parse
    // without error and only the offset shows the 2 left over.
    if (error.offset != bytes.size())
        corrupt(u"bytes after the record"_s);
    // toArray() gives an empty array for any other type, so it can run before the isArray() check
    // below, whose short circuit keeps at() within the two elements.
    const QCborArray record = root.toArray();
    if (!root.isArray() || record.size() != 2 || !record.at(0).isInteger() || !record.at(1).isMap())
        corrupt(u"not a typed record"_s);
    if (record.at(0).toInteger() != typeId)
        corrupt(u"type id "_s + QString::number(record.at(0).toInteger()) + u" instead of "_s +
                QString::number(typeId));
    const QCborMap fields = record.at(1).toMap();
    // Fields are looked up by integer only; a field under a text key would otherwise be ignored
    // without notice.
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        if (!it.key().isInteger())
            corrupt(u"a field number that is not an integer"_s);
    return fields;
}

void put(QCborMap& fields, int number, const std::optional<qint64>& value) {
    fields.insert(number, value ? QCborValue(*value) : QCborValue(nullptr));
}

void put(QCborMap& fields, int number, const std::optional<bool>& value) {
    fields.insert(number, value ? QCborValue(*value) : QCborValue(nullptr));
}

void put(QCborMap& fields, int number, const std::optional<QString>& value) {
    fields.insert(number, value ? QCborValue(*value) : QCborValue(nullptr));
}

void put(QCborMap& fields, int number, const std::optional<QJsonObject>& value) {
    fields.insert(number,
                  value ? QCborValue(QCborMap::fromJsonObject(*value)) : QCborValue(nullptr));
}

std::optional<qint64> optInt(const QCborMap& fields, int number) {
    const QCborValue v = field(fields, number);
    if (absent(v))
        return std::nullopt;
    // No conversion is tried: the text "5" in an integer field is corrupt, not 5.
    if (!v.isInteger())
        corrupt(fieldText(number) + u" is not an integer"_s);
    return v.toInteger();
}

std::optional<bool> optFlag(const QCborMap& fields, int number) {
    const QCborValue v = field(fields, number);
    if (absent(v))
        return std::nullopt;
    if (!v.isBool())
        corrupt(fieldText(number) + u" is not a flag"_s);
    return v.toBool();
}

std::optional<QString> optText(const QCborMap& fields, int number) {
    const QCborValue v = field(fields, number);
    if (absent(v))
        return std::nullopt;
    if (!v.isString())
        corrupt(fieldText(number) + u" is not a text"_s);
    return v.toString();
}

std::optional<QJsonObject> optTextMap(const QCborMap& fields, int number) {
    const QCborValue v = field(fields, number);
    if (absent(v))
        return std::nullopt;
    if (!v.isMap())
        corrupt(fieldText(number) + u" is not a map"_s);
    const QCborMap map = v.toMap();
    // The JSON conversion would turn other keys into text, so integer 7 and text "7" could
    // collide; such a map is refused instead.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        if (!it.key().isString())
            corrupt(fieldText(number) + u" has a key that is not a text"_s);
    return map.toJsonObject();
}

// Missing and null both end in the "is missing" error, while a wrong type already throws inside
// optInt.
qint64 requireInt(const QCborMap& fields, int number) {
    if (auto v = optInt(fields, number))
        return *v;
    corrupt(fieldText(number) + u" is missing"_s);
}

} // namespace box_codec
