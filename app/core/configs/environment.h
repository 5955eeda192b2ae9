#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class EnvironmentStore;
struct DeploymentSettings;

// The configuration of the process. Start-up always configures production; only the backend
// base URL changes later, when the secret store names another one. Reading a value before
// initial() has run is a programming error.
class Environment {
public:
    static Environment& instance();

    // Discards a stored environment choice, then configures production from the deployment
    // settings. Never fails: the store absorbs its own errors.
    QCoro::Task<> initial(EnvironmentStore& store, DeploymentSettings settings);
    // The two halves of initial(), for a start that configures before its first frame and
    // touches the store (the secret store) behind the splash.
    void configureDefaultEnvironment(const DeploymentSettings& settings);
    static QCoro::Task<> dropStoredChoice(EnvironmentStore& store);

    const QString& name() const;
    const QString& appHostUrl() const;
    const QString& appTitle() const;
    const QString& windowsToastClsid() const;
    const QString& sentryDsn() const;
    const QString& urlVault() const;
    const QString& pathVault() const;
    const QString& tokenVault() const;

    bool isConfigured() const { return m_configured; }

    // Only the secret-store refresh calls this, together with the HTTP client's base URL.
    void setAppHostUrl(const QString& url);

private:
    const QString& checked(const QString& field) const;

    bool m_configured = false;
    QString m_name;
    QString m_appHostUrl;
    QString m_appTitle;
    QString m_windowsToastClsid;
    QString m_sentryDsn;
    QString m_urlVault;
    QString m_pathVault;
    QString m_tokenVault;
};

// The same object as Environment::instance().
inline Environment& environment() {
    return Environment::instance();
}
