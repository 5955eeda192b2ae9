#include "kit_texts.h"

#include "core/services/navigator_key.h"
#include "l10n/app_localizations.h"

const AppLocalizations& kitTexts() {
    if (const AppLocalizations* current = NavigatorKey::instance().localizations())
        return *current;
    static const std::unique_ptr<AppLocalizations> fallback =
        AppLocalizations::lookup(QStringLiteral("id"));
    return *fallback;
}
