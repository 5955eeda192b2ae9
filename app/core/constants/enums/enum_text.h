#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

// Names of an enumeration's values in declared order. Each enumeration header specialises it.
template <typename E>
struct EnumNames;

template <typename E>
constexpr std::size_t enumCount() {
    return EnumNames<E>::values.size();
}

// The value's name alone, as in "idle".
template <typename E>
QString enumName(E value) {
    const auto name = EnumNames<E>::values.at(static_cast<std::size_t>(value));
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The text form of a value: the enumeration's name, a full stop and the value's name, as in
// "DataStatusEnum.idle".
template <typename E>
QString enumText(E value) {
    const auto type = EnumNames<E>::type;
    return QString::fromLatin1(type.data(), static_cast<qsizetype>(type.size())) +
           QLatin1Char('.') + enumName(value);
}

// The value at a position, for the choices that are selected by position.
template <typename E>
constexpr bool enumFromIndex(int index, E& out) {
    if (index < 0 || static_cast<std::size_t>(index) >= enumCount<E>())
        return false;
    out = static_cast<E>(index);
    return true;
}
