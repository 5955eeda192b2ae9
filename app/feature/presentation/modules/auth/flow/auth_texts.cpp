#include "flow/auth_texts.h"

#include "core/services/ui_context.h"
#include "l10n/app_localizations.h"

#include <memory>

namespace auth_texts {

QString text(const char* id) {
    if (const AppLocalizations* texts = UiContext::instance().localizations())
        return texts->text(id);
    // No root with a locale (yet): the default language.
    static const std::unique_ptr<AppLocalizations> fallback =
        AppLocalizations::lookup(QStringLiteral("id"));
    return fallback->text(id);
}

QString problemOccurred() {
    return text("auth_problem_occurred");
}

} // namespace auth_texts
