#pragma once

#include <QString>
#include <optional>

// The preference keys that the theme and the locale read at start-up.
namespace preference_keys {
inline constexpr char themeMode[] = "themeMode";
inline constexpr char language[] = "sharedPreferencesKeyLanguage";
} // namespace preference_keys

// Reads one stored preference; an absent or unreadable one gives no value.
std::optional<QString> readStoredPreference(const char* key);
// Stores one preference; a failed write is logged and otherwise ignored.
void writeStoredPreference(const char* key, const QString& value);
