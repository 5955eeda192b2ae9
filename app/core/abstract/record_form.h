#pragma once

#include "core/abstract/record_field_values.h"
#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QVariantMap>
#include <array>
#include <cstddef>
#include <tuple>

// A record's fields described once, and the forms that come from that description: the field
// table QML and list models read (`fields()`), the JSON reader and the JSON writer. A record's
// .cpp holds
//
//     constexpr record_form::Description messageEntityFields{
//         RECORD_FIELD(MessageEntity, messageId, "message_id", IntegersOnly),
//         RECORD_FIELD(MessageEntity, sendDate, "send_date"),
//         RECORD_LOCAL_FIELD(MessageEntity, imagePath), // never in JSON
//     };
//
// (named after the record, so unity builds keep the tables apart) and its fields() / fromJson /
// toJson / toVariantMap return messageEntityFields.table / readJson / writeJson / toVariantMap.
// The member's name is the QML name; its type decides how the value reads and writes
// (core/abstract/record_field_values.h).
// Each field is a type of its own, so the reader and the writer unfold at compile time into
// the same code as a hand-written one (bench/bench_records.cpp).
#define RECORD_FIELD(Record, member, key, ...)                                                     \
    record_form::Field<&Record::member __VA_OPT__(, __VA_ARGS__)>(#member, key)
#define RECORD_LOCAL_FIELD(Record, member)                                                         \
    record_form::Field<&Record::member, record_form::localOnly>(#member)

// How a field's JSON form is read. Flags combine with `|`.
enum RecordFieldRule : unsigned {
    NoRule = 0,
    // Absent or null throws JsonTypeError naming the key (otherwise it leaves the field empty,
    // or at its default when the member is no optional).
    Required = 1u << 0,
    // A number with a fraction throws instead of being truncated.
    IntegersOnly = 1u << 1,
    // Written but not read by the description: the record reads it by hand (a key alias, a
    // value that is an object or a text) or it is local state that a reply never sets.
    NotRead = 1u << 2,
};

namespace record_form {

inline constexpr unsigned localOnly = 1u << 8;

template <auto Member>
struct MemberOf;
template <typename R, typename V, V R::*Member>
struct MemberOf<Member> {
    using Record = R;
    using Value = V;
};

template <typename Json>
concept HasRequire = requires(const QJsonObject& json, QLatin1StringView key) {
    Json::require(json, key, json::NumberRule::Truncate);
};

template <auto Member>
QVariant readField(const typename MemberOf<Member>::Record& record) {
    return record_values::toVariant(record.*Member);
}

template <auto Member, unsigned Rules = NoRule>
struct Field {
    using Record = typename MemberOf<Member>::Record;
    using Value = typename MemberOf<Member>::Value;
    using Plain = typename record_values::Optional<Value>::Value;

    const char* name;
    QLatin1StringView key;

    template <std::size_t N>
    constexpr Field(const char* memberName, const char (&jsonKey)[N])
        : name(memberName)
        , key(jsonKey, N - 1) {}
    constexpr explicit Field(const char* memberName)
        : name(memberName) {}

    static constexpr bool reads = !(Rules & (NotRead | localOnly));
    static constexpr bool writes = !(Rules & localOnly) && record_values::Writable<Plain>;

    constexpr RecordField<Record> entry() const {
        return {name, &readField<Member>, key, record_values::Optional<Value>::value};
    }

    void readJson(Record& record, const QJsonObject& json) const {
        if constexpr (reads) {
            using Json = record_values::Json<Plain>;
            constexpr auto rule = (Rules & IntegersOnly) ? json::NumberRule::IntegersOnly
                                                         : json::NumberRule::Truncate;
            if constexpr ((Rules & Required) && HasRequire<Json>) {
                record.*Member = Json::require(json, key, rule);
            } else if constexpr (Rules & Required) {
                auto v = Json::read(json, key, rule);
                if (!v)
                    throw JsonTypeError(QString(key), QStringLiteral("a required value"));
                record.*Member = std::move(*v);
            } else if constexpr (record_values::Optional<Value>::value) {
                record.*Member = Json::read(json, key, rule);
            } else if (auto v = Json::read(json, key, rule)) {
                // A member that is no optional keeps its default when the key is absent.
                record.*Member = std::move(*v);
            }
        }
    }

    void writeJson(const Record& record, QJsonObject& out) const {
        if constexpr (writes)
            out.insert(key, record_values::toJsonValue(record.*Member));
    }
};

template <typename First, typename... Rest>
struct Description {
    using Record = typename First::Record;

    std::tuple<First, Rest...> fields;
    std::array<RecordField<Record>, 1 + sizeof...(Rest)> table;

    constexpr Description(First first, Rest... rest)
        : fields(first, rest...)
        , table{first.entry(), rest.entry()...} {}
};

// Every described key, each by its member's type and rules; fields the description does not
// read keep what the record holds.
template <typename... F>
void readJson(const Description<F...>& description, typename Description<F...>::Record& record,
              const QJsonObject& json) {
    std::apply([&](const F&... field) { (field.readJson(record, json), ...); }, description.fields);
}

template <typename... F>
auto readJson(const Description<F...>& description, const QJsonObject& json) {
    typename Description<F...>::Record record;
    readJson(description, record, json);
    return record;
}

// Every described key; an empty field is written as null, so no key is left out.
template <typename... F>
QJsonObject writeJson(const Description<F...>& description,
                      const typename Description<F...>::Record& record) {
    QJsonObject out;
    std::apply([&](const F&... field) { (field.writeJson(record, out), ...); }, description.fields);
    return out;
}

using record_values::toVariantMap;

} // namespace record_form
