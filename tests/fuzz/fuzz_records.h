#pragma once

#include "core/exceptions/json_format_error.h"
#include "core/exceptions/json_type_error.h"
#include "fuzz_target.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>

// Helpers of the record targets: the input is a reply body as JSON text; every object in it,
// at any depth, is offered to each reader of the family, and every array to the list readers.
namespace fuzz_records {

// A reader may refuse a body only with the strict readers' errors.
template <typename T>
std::optional<T> readOrRefuse(const QJsonObject& object) {
    try {
        return T::fromJson(object);
    } catch (const JsonTypeError&) {
    } catch (const JsonFormatError&) {
    }
    return std::nullopt;
}

// A record whose written form is not its wire form (a target names it with a
// specialisation), so writing and reading again need not give it back: it is only written.
template <typename T>
inline constexpr bool writtenFormDiffers = false;

// What a reader accepted, written back, reads again to the same record.
template <typename T>
void readRecord(const QJsonObject& object) {
    const std::optional<T> record = readOrRefuse<T>(object);
    if (!record)
        return;
    if constexpr (requires { record->toJson(); }) {
        const QJsonObject written = record->toJson();
        if constexpr (writtenFormDiffers<T>) {
            (void)readOrRefuse<T>(written);
        } else {
            const T again = T::fromJson(written);
            if constexpr (requires { again == *record; })
                fuzz::check(again == *record, "a record written and read again differs");
        }
    }
}

template <typename T>
void readList(const QJsonValue& value) {
    if constexpr (requires { T::toList(value); }) {
        try {
            (void)T::toList(value);
        } catch (const JsonTypeError&) {
        } catch (const JsonFormatError&) {
        }
    }
}

// Objects and arrays below the top, visited at most this many, so that a deep or wide body
// stays a quick run.
inline constexpr int kMaxVisits = 512;

template <typename... Records>
void visit(const QJsonValue& value, int& visits) {
    if (++visits > kMaxVisits)
        return;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        (readRecord<Records>(object), ...);
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            if (it->isObject() || it->isArray())
                visit<Records...>(*it, visits);
    } else if (value.isArray()) {
        (readList<Records>(value), ...);
        for (const QJsonValue& element : value.toArray())
            if (element.isObject() || element.isArray())
                visit<Records...>(element, visits);
    }
}

template <typename... Records>
void readBody(QByteArrayView input) {
    const QJsonDocument document = QJsonDocument::fromJson(input.toByteArray());
    int visits = 0;
    if (document.isObject())
        visit<Records...>(document.object(), visits);
    else if (document.isArray())
        visit<Records...>(document.array(), visits);
}

} // namespace fuzz_records
