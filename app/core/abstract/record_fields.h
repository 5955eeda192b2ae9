#pragma once

#include <QLatin1StringView>
#include <QVariant>
#include <concepts>
#include <span>

// One field of a record as QML sees it: the role or property name (the C++ member's name) and
// a reader that turns the field into a QVariant (an absent optional reads as null), plus the
// field's JSON key (empty for local state that never appears in JSON) and whether it may be
// absent. Records build these from one description (core/abstract/record_form.h).
template <typename T>
struct RecordField {
    const char* name;
    QVariant (*read)(const T&);
    QLatin1StringView jsonKey{};
    bool optional = false;
};

// A record that describes its fields once: `static std::span<const RecordField<T>> fields()`.
// List models take their roles from this description when a record has one.
template <typename T>
concept DescribedRecord = requires {
    { T::fields() } -> std::convertible_to<std::span<const RecordField<T>>>;
};
