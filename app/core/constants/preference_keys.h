#pragma once

#include <QString>

// Keys of the user's plain preferences (QSettings).
namespace PreferenceKeys {

inline const QString themeMode = QStringLiteral("themeMode");
inline const QString language = QStringLiteral("sharedPreferencesKeyLanguage");
inline const QString windowsId = QStringLiteral("windowsId");
inline const QString hasRunBefore = QStringLiteral("hasRunBefore");

} // namespace PreferenceKeys
