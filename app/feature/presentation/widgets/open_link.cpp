/*
 * Hands a link over and tells the user when that fails, so callers need no toast of their own.
 */
#include "open_link.h"

#include "core/utils/launch_url.h"
#include "custom_toast.h"
#include "kit_texts.h"
#include "l10n/app_localizations.h"

bool openLinkOrTell(const QString& link, UrlOpener& opener) {
    if (onLaunchUrl(link, opener))
        return true;
    CustomToast::instance().showError(kitTexts().text("url_cannot_be_opened"));
    return false;
}
