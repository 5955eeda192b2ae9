#include "core/utils/helper_toast.h"

#include "core/services/navigator_key.h"

const AppLocalizations* helperTexts() {
    return NavigatorKey::instance().localizations();
}

void showHelperError(const QString& text) {
    NavigatorKey::instance().showToast(NavigatorKey::ToastKind::error, text);
}
