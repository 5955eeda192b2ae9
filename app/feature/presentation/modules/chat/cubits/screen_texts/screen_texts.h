#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class AppLocalizations;

// The texts of the inbox actions follow the language of the mounted app root; without a root
// (no screen to show them on) an action reports the plain "success" or "failed".
namespace screen_texts {

// The root's texts, or none when no root with a locale is mounted.
const AppLocalizations* current();

QString successWithoutScreen();
QString failedWithoutScreen();

// The text of `id` in the root's language, or `withoutScreen` when no root is mounted.
QString text(const char* id, const QString& withoutScreen);
// The same for a text with one `%1` (a name).
QString text(const char* id, const QString& withoutScreen, const QString& name);

// Milliseconds since the epoch for a state's `time`: later than `previous`, so that every
// publication differs from the one before.
qint64 publicationTime(const std::optional<qint64>& previous);

} // namespace screen_texts
