#pragma once

#include <optional>

// Steps the records' copyWith share.
namespace copy_changes {

// A given change replaces the field; an absent one keeps it.
template <typename T>
void take(std::optional<T>& field, const std::optional<T>& change) {
    if (change)
        field = change;
}

} // namespace copy_changes
