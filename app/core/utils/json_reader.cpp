/*
 * Reads typed values out of backend JSON in three layers. The to... functions check the kind of a
 * bare value and throw JsonTypeError; the opt... functions look a key up, give nullopt for a
 * missing or null value and check the kind of anything else; the require... functions call an
 * opt... function and throw when it comes back empty. Lists pass through optArray and are then
 * converted element by element, while objectFromText starts from text instead of an object.
 */
#include "core/utils/json_reader.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>

namespace json {

namespace {

QString keyText(QLatin1StringView key) {
    return QString(key);
}

// QJsonObject::value gives Undefined for a missing key, so this one test covers both a missing key
// and an explicit null.
bool isAbsent(const QJsonValue& v) {
    return v.isUndefined() || v.isNull();
}

} // namespace

// Numbers that QJsonValue can give as a 64-bit integer return early; the rest go through double.
// 812.9 takes the second way and gives 812, -812.9 gives -812, and both throw under IntegersOnly.
qint64 toInt(const QJsonValue& value, QLatin1StringView key, NumberRule rule) {
    if (!value.isDouble())
        throw JsonTypeError(keyText(key), QStringLiteral("a number"));
    // Integers that arrived as integers keep full 64-bit precision.
    const qint64 exact = value.toInteger(std::numeric_limits<qint64>::min());
    // The lowest qint64 doubles as the mark for "not an integer". When it is the real value it
    // still comes out right, because -2^63 is exact as a double and passes the checks below.
    if (exact != std::numeric_limits<qint64>::min())
        return exact;
    const double d = value.toDouble();
    if (!std::isfinite(d))
        throw JsonTypeError(keyText(key), QStringLiteral("a finite number"));
    const double whole = std::trunc(d);
    if (rule == NumberRule::IntegersOnly && whole != d)
        throw JsonTypeError(keyText(key), QStringLiteral("an integer"));
    // Both literals are 2^63 as a double. 2^63 itself no longer fits a qint64, hence >=, while
    // -2^63 does, hence <. Casting a double outside this range would be undefined behaviour.
    if (whole >= 9.2233720368547758e18 || whole < -9.2233720368547758e18)
        throw JsonTypeError(keyText(key), QStringLiteral("a 64-bit integer"));
    return static_cast<qint64>(whole);
}

QString toString(const QJsonValue& value, QLatin1StringView key) {
    if (!value.isString())
        throw JsonTypeError(keyText(key), QStringLiteral("a text"));
    return value.toString();
}

QJsonObject toObject(const QJsonValue& value, QLatin1StringView key) {
    if (!value.isObject())
        throw JsonTypeError(keyText(key), QStringLiteral("an object"));
    return value.toObject();
}

std::optional<qint64> optInt(const QJsonObject& obj, QLatin1StringView key, NumberRule rule) {
    const QJsonValue v = obj.value(key);
    if (isAbsent(v))
        return std::nullopt;
    return toInt(v, key, rule);
}

// 7 and 7.0 pass; 7.5 is already turned away by optInt; 0, -3, null and a missing key fail the
// check here.
qint64 requireId(const QJsonObject& obj, QLatin1StringView key) {
    const std::optional<qint64> id = optInt(obj, key, NumberRule::IntegersOnly);
    if (!id || *id < 1)
        throw JsonTypeError(keyText(key), QStringLiteral("a positive integer"));
    return *id;
}

std::optional<double> optDouble(const QJsonObject& obj, QLatin1StringView key) {
    const QJsonValue v = obj.value(key);
    if (isAbsent(v))
        return std::nullopt;
    if (!v.isDouble())
        throw JsonTypeError(keyText(key), QStringLiteral("a number"));
    return v.toDouble();
}

// An empty text is a value and comes back as such, not as nullopt.
std::optional<QString> optString(const QJsonObject& obj, QLatin1StringView key) {
    const QJsonValue v = obj.value(key);
    if (isAbsent(v))
        return std::nullopt;
    return toString(v, key);
}

std::optional<bool> optBool(const QJsonObject& obj, QLatin1StringView key) {
    const QJsonValue v = obj.value(key);
    if (isAbsent(v))
        return std::nullopt;
    if (!v.isBool())
        throw JsonTypeError(keyText(key), QStringLiteral("true or false"));
    return v.toBool();
}

std::optional<QJsonObject> optObject(const QJsonObject& obj, QLatin1StringView key) {
    const QJsonValue v = obj.value(key);
    if (isAbsent(v))
        return std::nullopt;
    return toObject(v, key);
}

std::optional<QJsonArray> optArray(const QJsonObject& obj, QLatin1StringView key) {
    const QJsonValue v = obj.value(key);
    if (isAbsent(v))
        return std::nullopt;
    if (!v.isArray())
        throw JsonTypeError(keyText(key), QStringLiteral("a list"));
    return v.toArray();
}

// optInt throws by itself for a wrong kind, so the throw at the end is reached only for a missing
// or null key. The other require... readers below work the same way.
qint64 requireInt(const QJsonObject& obj, QLatin1StringView key, NumberRule rule) {
    if (auto v = optInt(obj, key, rule))
        return *v;
    throw JsonTypeError(keyText(key), QStringLiteral("a required number"));
}

QString requireString(const QJsonObject& obj, QLatin1StringView key) {
    if (auto v = optString(obj, key))
        return *v;
    throw JsonTypeError(keyText(key), QStringLiteral("a required text"));
}

QJsonObject requireObject(const QJsonObject& obj, QLatin1StringView key) {
    if (auto v = optObject(obj, key))
        return *v;
    throw JsonTypeError(keyText(key), QStringLiteral("a required object"));
}

bool requireBool(const QJsonObject& obj, QLatin1StringView key) {
    if (auto v = optBool(obj, key))
        return *v;
    throw JsonTypeError(keyText(key), QStringLiteral("a required true or false"));
}

// A null element is not skipped: toString throws for it and the whole list is rejected. An empty
// array gives an empty list, not nullopt.
std::optional<QStringList> optTextList(const QJsonObject& obj, QLatin1StringView key) {
    const auto array = optArray(obj, key);
    if (!array)
        return std::nullopt;
    QStringList out;
    out.reserve(array->size());
    for (const QJsonValue& element : *array)
        out.append(toString(element, key));
    return out;
}

// Elements are read with the default Truncate rule, so [1, 2.9] gives 1 and 2.
std::optional<QList<qint64>> optIntList(const QJsonObject& obj, QLatin1StringView key) {
    const auto array = optArray(obj, key);
    if (!array)
        return std::nullopt;
    QList<qint64> out;
    out.reserve(array->size());
    for (const QJsonValue& element : *array)
        out.append(toInt(element, key));
    return out;
}

std::optional<QJsonObject> objectFromText(const QString& text, QLatin1StringView key) {
    // Wrapped in a list so that any top-level value parses; more than one value is not JSON.
    QJsonParseError error{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray("[") + text.toUtf8() + QByteArray("]"), &error);
    // "{}" becomes "[{}]" and holds one value. "{},{}" also parses once wrapped but holds two, so
    // the count has to be checked as well as the parse error.
    if (error.error != QJsonParseError::NoError || doc.array().size() != 1)
        throw JsonFormatError(keyText(key), error.error != QJsonParseError::NoError
                                                ? error.errorString()
                                                : QStringLiteral("more than one value"));
    const QJsonValue value = doc.array().at(0);
    if (value.isNull())
        return std::nullopt;
    // A number, a text or a list is good JSON but no object, and throws JsonTypeError here.
    return toObject(value, key);
}

} // namespace json
