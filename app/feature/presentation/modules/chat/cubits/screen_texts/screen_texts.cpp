/*
 * Looks up the texts for action outcomes in the mounted root's language, with a plain fallback
 * when there is none, and supplies the strictly rising times that states carry.
 */
#include "cubits/screen_texts/screen_texts.h"

#include "core/services/ui_context.h"
#include "l10n/app_localizations.h"

#include <QDateTime>
#include <algorithm>

namespace screen_texts {

const AppLocalizations* current() {
    return UiContext::instance().localizations();
}

// Words for a result nobody sees: never shown, so never translated.
QString successWithoutScreen() {
    return QStringLiteral("success");
}

QString failedWithoutScreen() {
    return QStringLiteral("failed");
}

QString text(const char* id, const QString& withoutScreen) {
    const AppLocalizations* texts = current();
    return texts ? texts->text(id) : withoutScreen;
}

QString text(const char* id, const QString& withoutScreen, const QString& name) {
    const AppLocalizations* texts = current();
    return texts ? texts->text(id).arg(name) : withoutScreen;
}

qint64 publicationTime(const std::optional<qint64>& previous) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // With a previous time of 1000, a clock reading of 1000 or 900 gives 1001, so the time rises
    // even when the clock stands still or goes back.
    return previous ? std::max(now, *previous + 1) : now;
}

} // namespace screen_texts
