/*
 * Looks the installed localizations up on each call, so a change of locale shows at the next call;
 * the caller never owns the result.
 */
#include "kit_texts.h"

#include "core/services/ui_context.h"
#include "l10n/app_localizations.h"

const AppLocalizations& kitTexts() {
    if (const AppLocalizations* current = UiContext::instance().localizations())
        return *current;
    // Built on the first call that needs it, then kept for the rest of the run.
    static const std::unique_ptr<AppLocalizations> fallback =
        AppLocalizations::lookup(QStringLiteral("id"));
    return *fallback;
}
