/*
 * Sets the state once, at construction, from the stored language, or "id" when none is stored.
 */
#include "cubits/language/language_cubit.h"

#include "core/configs/stored_preference.h"
#include "core/constants/preference_keys.h"

LanguageCubit::LanguageCubit(QObject* parent)
    : Cubit(storedLanguage(), parent) {}

LanguageState LanguageCubit::storedLanguage() {
    return LanguageState{
        readStoredPreference(PreferenceKeys::language).value_or(QStringLiteral("id"))};
}
