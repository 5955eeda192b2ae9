/*
 * Reduces a locale code to its language, accepts two languages, and loads the matching compiled
 * translation for lookups by text id.
 */
#include "l10n/app_localizations.h"

#include <stdexcept>

QString AppLocalizations::normalizeLanguageCode(const QString& code) {
    // Either separator ends the language part, so "en_US" gives "en" and "in-ID" gives "id". Case
    // is kept: "EN" is not supported.
    const QString language = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    return language == QLatin1String("in") ? QStringLiteral("id") : language;
}

bool AppLocalizations::isSupported(const QString& code) {
    const QString language = normalizeLanguageCode(code);
    return language == QLatin1String("en") || language == QLatin1String("id");
}

std::unique_ptr<AppLocalizations> AppLocalizations::lookup(const QString& code) {
    if (!isSupported(code))
        throw std::invalid_argument(
            QStringLiteral("unsupported locale \"%1\"").arg(code).toStdString());
    return std::unique_ptr<AppLocalizations>(new AppLocalizations(normalizeLanguageCode(code)));
}

AppLocalizations::AppLocalizations(QString languageCode)
    : m_languageCode(std::move(languageCode)) {
    // A failed load only warns; the object stays usable and text() returns the ids.
    if (!m_translator.load(QStringLiteral(":/i18n/pelnari_") + m_languageCode))
        qWarning("translation file for \"%s\" is missing", qPrintable(m_languageCode));
}

QString AppLocalizations::text(const char* id) const {
    const QString found = m_translator.translate(nullptr, id);
    return found.isEmpty() ? QString::fromUtf8(id) : found;
}
