#pragma once

#include <QString>
#include <optional>

// The backend environment chosen on this machine: its name and, for a custom one, its address.
struct StoredEnvironment {
    std::optional<QString> name;
    std::optional<QString> url;
};
