#include "core/utils/helper_toast.h"

#include "core/services/navigator_key.h"
#include "l10n/app_localizations.h"

void showHelperError(const char* textId) {
    NavigatorKey& navigator = NavigatorKey::instance();
    const AppLocalizations* texts = navigator.localizations();
    if (!texts)
        return;
    navigator.showToast(NavigatorKey::ToastKind::error, texts->text(textId));
}
