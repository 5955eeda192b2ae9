#pragma once

#include <QVariant>
#include <concepts>
#include <span>

// One field of a record as QML sees it: the role or property name and a reader that turns the
// field into a QVariant (an absent optional reads as a null QVariant).
template <typename T>
struct RecordField {
    const char* name;
    QVariant (*read)(const T&);
};

// A record that describes its fields once: `static std::span<const RecordField<T>> fields()`.
// List models take their roles from this description when a record has one.
template <typename T>
concept DescribedRecord = requires {
    { T::fields() } -> std::convertible_to<std::span<const RecordField<T>>>;
};
