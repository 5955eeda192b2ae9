/*
 * Turns a language code into loaded texts and puts them in force for the Qt translator, the UI
 * context and QML. A language change and the destructor share one way of taking the old texts out,
 * so neither Qt nor the UI context keeps a pointer to freed texts.
 */
#include "app_locale.h"

#include "core/abstract/request_failure.h"
#include "core/services/ui_context.h"
#include "feature/presentation/widgets/request_failure_texts.h"
#include "l10n/app_localizations.h"

#include <QCoreApplication>
#include <QQmlEngine>

AppLocale::AppLocale(QObject* parent)
    : QObject(parent) {
    RequestFailure::setTextSource(&requestFailureText);
}

AppLocale::~AppLocale() {
    uninstall();
}

QStringList AppLocale::supportedLocales() {
    return {QStringLiteral("en"), QStringLiteral("id")};
}

QString AppLocale::resolve(const QString& code) {
    return AppLocalizations::isSupported(code) ? AppLocalizations::normalizeLanguageCode(code)
                                               : supportedLocales().constFirst();
}

void AppLocale::setLanguageCode(const QString& code) {
    // Compares the code as given, not the resolved one: going from "en" to an unsupported "fr"
    // loads "en" again and emits changed(), because languageCode differs.
    if (m_localizations && code == m_languageCode)
        return;
    m_languageCode = code;
    uninstall();
    m_localizations = AppLocalizations::lookup(resolve(code));
    QCoreApplication::installTranslator(&m_localizations->translator());
    UiContext::instance().setLocalizations(m_localizations.get());
    // Texts already bound in QML are looked up again in the new language.
    if (QQmlEngine* engine = qmlEngine(this))
        engine->retranslate();
    emit changed();
}

QString AppLocale::resolvedCode() const {
    return m_localizations ? m_localizations->languageCode() : QString();
}

void AppLocale::uninstall() {
    if (!m_localizations)
        return;
    // Both registrations point into m_localizations, so they are withdrawn before reset() frees
    // it.
    UiContext::instance().setLocalizations(nullptr);
    QCoreApplication::removeTranslator(&m_localizations->translator());
    m_localizations.reset();
}
