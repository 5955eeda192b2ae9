/*
 * Passes both helpers through to the shared UiContext on each call, caching nothing here.
 */
#include "core/utils/helper_toast.h"

#include "core/services/ui_context.h"

const AppLocalizations* helperTexts() {
    return UiContext::instance().localizations();
}

void showHelperError(const QString& text) {
    UiContext::instance().toasts().show(ToastRequests::Kind::error, text);
}
