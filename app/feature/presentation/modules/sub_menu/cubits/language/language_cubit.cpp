#include "cubits/language/language_cubit.h"

#include "core/configs/stored_preference.h"

LanguageCubit::LanguageCubit(QObject* parent)
    : Cubit(storedLanguage(), parent) {}

LanguageState LanguageCubit::storedLanguage() {
    return LanguageState{
        readStoredPreference(preference_keys::language).value_or(QStringLiteral("id"))};
}
