/*
 * Holds the configuration of the process and fills it from the deployment settings. initial()
 * first clears any stored choice and then configures; a start may also call the two halves
 * separately, since neither relies on the other. The getters all pass through checked(), which
 * ties them to m_configured.
 */
#include "core/configs/environment.h"

#include "core/configs/deployment_settings.h"
#include "core/configs/environment_store.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEnvironment, "pelnari.environment")

Environment& Environment::instance() {
    static Environment environment;
    return environment;
}

// The settings are taken by value so that the coroutine owns them across the co_await. The store
// is only referenced and must outlive the task.
QCoro::Task<> Environment::initial(EnvironmentStore& store, DeploymentSettings settings) {
    co_await dropStoredChoice(store);
    configureDefaultEnvironment(settings);
}

QCoro::Task<> Environment::dropStoredChoice(EnvironmentStore& store) {
    // A choice stored by an earlier version is dropped; a custom host URL is left alone.
    const std::optional<QString> stored = co_await store.getEnvironment();
    if (stored)
        co_await store.deleteEnvironment();
}

// Running this again resets the host address to the deployment value, discarding one set through
// setAppHostUrl().
void Environment::configureDefaultEnvironment(const DeploymentSettings& settings) {
    m_name = QStringLiteral("production");
    m_appHostUrl = settings.backendBaseUrl;
    m_appTitle = QStringLiteral("Pelnari Chat");
    m_windowsToastClsid = QStringLiteral("28c344c5-4bed-4d0a-b95d-b1678d340684");
    m_sentryDsn = settings.crashReportDsn;
    m_urlVault = settings.secretStoreHost;
    m_pathVault = QStringLiteral("v1/secret/data/production");
    m_tokenVault = settings.secretStoreToken;
    // Records that configuration ran, not that every value is filled: unset settings remain empty
    // strings and are only warned about below.
    m_configured = true;
    // Names only: two of these values are secrets.
    const QStringList missing = settings.missing();
    if (!missing.isEmpty())
        qCWarning(lcEnvironment).noquote()
            << "deployment settings not set:" << missing.join(QStringLiteral(", "));
}

// Q_ASSERT_X vanishes in builds with QT_NO_DEBUG, where an early read yields an empty string.
const QString& Environment::checked(const QString& field) const {
    Q_ASSERT_X(m_configured, "Environment", "read before initial()");
    return field;
}

const QString& Environment::name() const {
    return checked(m_name);
}
const QString& Environment::appHostUrl() const {
    return checked(m_appHostUrl);
}
const QString& Environment::appTitle() const {
    return checked(m_appTitle);
}
const QString& Environment::windowsToastClsid() const {
    return checked(m_windowsToastClsid);
}
const QString& Environment::sentryDsn() const {
    return checked(m_sentryDsn);
}
const QString& Environment::urlVault() const {
    return checked(m_urlVault);
}
const QString& Environment::pathVault() const {
    return checked(m_pathVault);
}
const QString& Environment::tokenVault() const {
    return checked(m_tokenVault);
}

void Environment::setAppHostUrl(const QString& url) {
    m_appHostUrl = url;
}
