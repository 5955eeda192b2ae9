#pragma once

#include "core/abstract/record_fields.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_reader.h"

#include <QColor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <type_traits>

// What a described field's value looks like to QML and in JSON, by the member's type. Plain
// values stay as they are; nested records become maps and lists of records lists of maps, so
// QML reads `row.tagBuyer.tagName`; an absent optional is null in both forms.
namespace record_values {

template <typename T>
struct Optional : std::false_type {
    using Value = T;
};
template <typename T>
struct Optional<std::optional<T>> : std::true_type {
    using Value = T;
};

template <typename T>
concept ReadsJson = requires(const QJsonObject& json) {
    { T::fromJson(json) } -> std::same_as<T>;
};
template <typename T>
concept WritesJson = requires(const T& record) {
    { record.toJson() } -> std::same_as<QJsonObject>;
};

// Every field by name; what a screen binds to for one record.
template <DescribedRecord T>
QVariantMap toVariantMap(const T& record);

inline QVariant toVariant(qint64 v) {
    return QVariant(v);
}
inline QVariant toVariant(double v) {
    return QVariant(v);
}
inline QVariant toVariant(bool v) {
    return QVariant(v);
}
inline QVariant toVariant(const QString& v) {
    return QVariant(v);
}
inline QVariant toVariant(const QDateTime& v) {
    return QVariant(v);
}
inline QVariant toVariant(const QJsonObject& v) {
    return QVariant(v.toVariantMap());
}
inline QVariant toVariant(const QJsonValue& v) {
    return v.toVariant();
}
inline QVariant toVariant(const QColor& v) {
    return QVariant(v);
}
inline QVariant toVariant(const QVariant& v) {
    return v;
}

template <typename E>
requires std::is_enum_v<E> QVariant toVariant(E v) {
    return QVariant(static_cast<int>(v));
}

template <DescribedRecord R>
QVariant toVariant(const R& record) {
    return QVariant(toVariantMap(record));
}

template <typename V>
QVariant toVariant(const QList<V>& list) {
    QVariantList out;
    out.reserve(list.size());
    for (const V& item : list)
        out.append(toVariant(item));
    return out;
}

template <typename V>
QVariant toVariant(const std::optional<V>& v) {
    // QML reads a QVariant holding nullptr as null; an invalid QVariant would be undefined.
    return v ? toVariant(*v) : QVariant::fromValue(nullptr);
}

template <DescribedRecord T>
QVariantMap toVariantMap(const T& record) {
    QVariantMap out;
    for (const RecordField<T>& field : T::fields())
        out.insert(QString::fromLatin1(field.name), field.read(record));
    return out;
}

// Reading one key: `read` gives no value for an absent key or null, `require` throws
// JsonTypeError naming the key; a value of the wrong kind throws in both.
template <typename V>
struct Json;

template <>
struct Json<qint64> {
    static std::optional<qint64> read(const QJsonObject& o, QLatin1StringView k,
                                      json::NumberRule r) {
        return json::optInt(o, k, r);
    }
    static qint64 require(const QJsonObject& o, QLatin1StringView k, json::NumberRule r) {
        return json::requireInt(o, k, r);
    }
    static QJsonValue write(qint64 v) { return v; }
};

template <>
struct Json<double> {
    static std::optional<double> read(const QJsonObject& o, QLatin1StringView k, json::NumberRule) {
        return json::optDouble(o, k);
    }
    static QJsonValue write(double v) { return v; }
};

template <>
struct Json<bool> {
    static std::optional<bool> read(const QJsonObject& o, QLatin1StringView k, json::NumberRule) {
        return json::optBool(o, k);
    }
    static bool require(const QJsonObject& o, QLatin1StringView k, json::NumberRule) {
        return json::requireBool(o, k);
    }
    static QJsonValue write(bool v) { return v; }
};

template <>
struct Json<QString> {
    static std::optional<QString> read(const QJsonObject& o, QLatin1StringView k,
                                       json::NumberRule) {
        return json::optString(o, k);
    }
    static QString require(const QJsonObject& o, QLatin1StringView k, json::NumberRule) {
        return json::requireString(o, k);
    }
    static QJsonValue write(const QString& v) { return v; }
};

template <>
struct Json<QJsonObject> {
    static std::optional<QJsonObject> read(const QJsonObject& o, QLatin1StringView k,
                                           json::NumberRule) {
        return json::optObject(o, k);
    }
    static QJsonObject require(const QJsonObject& o, QLatin1StringView k, json::NumberRule) {
        return json::requireObject(o, k);
    }
    static QJsonValue write(const QJsonObject& v) { return v; }
};

// A value carried unread; absent reads as null, so that it is written back as null.
template <>
struct Json<QJsonValue> {
    static std::optional<QJsonValue> read(const QJsonObject& o, QLatin1StringView k,
                                          json::NumberRule) {
        const QJsonValue v = o.value(k);
        return v.isUndefined() ? QJsonValue(QJsonValue::Null) : v;
    }
    static QJsonValue write(const QJsonValue& v) { return v; }
};

// An ISO-8601 text (core/utils/iso_date_time); a text that is no date throws.
template <>
struct Json<QDateTime> {
    static QDateTime parse(const QString& text, QLatin1StringView k) {
        if (auto at = iso_date_time::parse(text))
            return *at;
        throw JsonTypeError(QString(k), QStringLiteral("an ISO-8601 date-time"));
    }
    static std::optional<QDateTime> read(const QJsonObject& o, QLatin1StringView k,
                                         json::NumberRule) {
        if (auto text = json::optString(o, k))
            return parse(*text, k);
        return std::nullopt;
    }
    static QDateTime require(const QJsonObject& o, QLatin1StringView k, json::NumberRule) {
        return parse(json::requireString(o, k), k);
    }
    static QJsonValue write(const QDateTime& v) { return iso_date_time::toText(v); }
};

template <>
struct Json<QStringList> {
    static std::optional<QStringList> read(const QJsonObject& o, QLatin1StringView k,
                                           json::NumberRule) {
        return json::optTextList(o, k);
    }
    static QJsonValue write(const QStringList& v) { return QJsonArray::fromStringList(v); }
};

template <>
struct Json<QList<qint64>> {
    static std::optional<QList<qint64>> read(const QJsonObject& o, QLatin1StringView k,
                                             json::NumberRule) {
        return json::optIntList(o, k);
    }
    static QJsonValue write(const QList<qint64>& v) {
        QJsonArray out;
        for (qint64 item : v)
            out.append(item);
        return out;
    }
};

// A nested record, read and written by its own JSON form (a record may have only one of them).
template <typename R>
requires(ReadsJson<R> || WritesJson<R>) struct Json<R> {
    static std::optional<R> read(const QJsonObject& o, QLatin1StringView k,
                                 json::NumberRule) requires ReadsJson<R> {
        return json::optRecord<R>(o, k);
    }
    static R require(const QJsonObject& o, QLatin1StringView k,
                     json::NumberRule) requires ReadsJson<R> {
        return R::fromJson(json::requireObject(o, k));
    }
    static QJsonValue write(const R& v) requires WritesJson<R> { return v.toJson(); }
};

template <typename R>
requires(ReadsJson<R> || WritesJson<R>) struct Json<QList<R>> {
    static std::optional<QList<R>> read(const QJsonObject& o, QLatin1StringView k,
                                        json::NumberRule) requires ReadsJson<R> {
        return json::optRecordList<R>(o, k);
    }
    static QJsonValue write(const QList<R>& v) requires WritesJson<R> {
        return json::recordArray(v);
    }
};

template <typename V>
concept Writable = requires(const V& v) {
    { Json<V>::write(v) } -> std::same_as<QJsonValue>;
};

template <typename V>
QJsonValue toJsonValue(const V& v) {
    if constexpr (Optional<V>::value)
        return v ? Json<typename Optional<V>::Value>::write(*v) : QJsonValue(QJsonValue::Null);
    else
        return Json<V>::write(v);
}

} // namespace record_values
