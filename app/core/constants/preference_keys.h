#pragma once

#include <QString>

// Keys of the user's plain preferences (QSettings), the one list for the preference store
// and for the start-up reads of the theme and the language.
namespace PreferenceKeys {

inline const QString themeMode = QStringLiteral("themeMode");
inline const QString language = QStringLiteral("sharedPreferencesKeyLanguage");
inline const QString windowsId = QStringLiteral("windowsId");
inline const QString hasRunBefore = QStringLiteral("hasRunBefore");

} // namespace PreferenceKeys
