/*
 * Chooses the words for a failed assistant call. Whether a screen is present is judged by whether
 * the UI context has localizations at that moment.
 */
#include "cubits/assistant_texts/assistant_texts.h"

#include "core/abstract/request_failure.h"
#include "core/services/ui_context.h"
#include "l10n/app_localizations.h"

namespace assistant_texts {

namespace {

const AppLocalizations* screenTexts() {
    return UiContext::instance().localizations();
}

} // namespace

QString fixedText(const char* id) {
    const AppLocalizations* texts = screenTexts();
    // Never shown to anyone, so never translated.
    return texts ? texts->text(id) : QStringLiteral("failed");
}

QString failureText(const RequestFailure& failure, const char* id, bool serverTextWithoutScreen) {
    // The server's text needs both its flag and a non-empty message; flagged but empty, it falls
    // back to the fixed text.
    if (failure.ownText && !failure.message.isEmpty() && (serverTextWithoutScreen || screenTexts()))
        return failure.message;
    return fixedText(id);
}

} // namespace assistant_texts
