/*
 * Hands out a reference to the texts in use; the fallback is loaded once, at the first call that
 * needs it.
 */
#include "commerce/commerce_texts.h"

#include "cubits/screen_texts/screen_texts.h"
#include "l10n/app_localizations.h"

#include <memory>

const AppLocalizations& commerceTexts() {
    if (const AppLocalizations* texts = screen_texts::current())
        return *texts;
    static const std::unique_ptr<AppLocalizations> indonesian =
        AppLocalizations::lookup(QStringLiteral("id"));
    return *indonesian;
}
