#pragma once

#include "cubits/app_version/app_version_cubit.h"
#include "cubits/generate_user/generate_user_cubit.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The splash page's start checks: the latest published version first; once it is known (or
// known to be unavailable) the cached user decides: nobody, sign-in; somebody, the backend's
// verification, then onboarding or the home frame. A failed verification other than a 401
// shows its text as an error toast and goes home with the cached user; a 401 is left to the
// session renewal, which opens sign-in itself. Meanwhile old installers are removed. Every
// move replaces the whole page stack.
class SplashStartChecks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppVersionCubit* appVersion READ appVersion WRITE setAppVersion NOTIFY changed)
    Q_PROPERTY(GenerateUserCubit* generateUser READ generateUser NOTIFY changed)
public:
    using InstallerCleanUp = std::function<void(const QString& latestVersion)>;

    explicit SplashStartChecks(QObject* parent = nullptr);
    SplashStartChecks(InstallerCleanUp cleanUp, QObject* parent = nullptr);

    AppVersionCubit* appVersion() const { return m_appVersion; }
    void setAppVersion(AppVersionCubit* holder);
    // The holder of the user checks, made by start() and owned by this object.
    GenerateUserCubit* generateUser() const { return m_generateUser; }

    // Makes the user holder (from the service locator), takes the application's version
    // holder when none was set (the nearest one above this object's parent), listens to both
    // from now on (never to the states they already have) and asks for the latest version.
    // Without the app's services (a root started bare) it only warns.
    Q_INVOKABLE void start();
    // The same with a given user holder, which this object then owns.
    void start(GenerateUserCubit* generateUser);

signals:
    void changed();

private:
    void onVersionState();
    void onUserState();

    InstallerCleanUp m_cleanUp;
    QPointer<AppVersionCubit> m_appVersion;
    GenerateUserCubit* m_generateUser = nullptr;
    bool m_started = false;
};
