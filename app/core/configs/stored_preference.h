#pragma once

#include <QString>
#include <optional>

// Reads one stored preference (a key of PreferenceKeys); an absent or unreadable one gives no
// value.
std::optional<QString> readStoredPreference(const QString& key);
// Stores one preference; a failed write is logged and otherwise ignored.
void writeStoredPreference(const QString& key, const QString& value);
