/*
 * Runs the chain that leads from the splash to the first real page. start() connects to the
 * version and user holders and asks for the version once the launch gate opens; a version state
 * with data triggers the user lookup, and the user holder's states then either ask for
 * verification or queue a page move. The holders' signals are the only link between these steps.
 */
#include "flow/splash_start_checks.h"

#include "core/constants/route_names.h"
#include "core/services/ui_context.h"
#include "core/utils/launch_gate.h"
#include "core/utils/version_utils.h"
#include "cubits/app_version/app_version_cubit.h"
#include "cubits/generate_user/generate_user_cubit.h"
#include "feature/domain/usecases/auth/verify_user_use_case.h"
#include "feature/domain/usecases/changelog/get_latest_app_version_use_case.h"
#include "flow/auth_navigation.h"
#include "flow/page_moves.h"
#include "injection/service_locator.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSplash, "pelnari.splash")

SplashStartChecks::SplashStartChecks(QObject* parent)
    : SplashStartChecks(&VersionUtils::startDeletingWindowsInstallers, parent) {}

// The clean-up is passed in so that it can be replaced; an empty function is accepted and simply
// not called.
SplashStartChecks::SplashStartChecks(InstallerCleanUp cleanUp, QObject* parent)
    : QObject(parent)
    , m_cleanUp(std::move(cleanUp)) {}

void SplashStartChecks::setAppVersion(AppVersionCubit* holder) {
    if (m_appVersion == holder)
        return;
    m_appVersion = holder;
    emit changed();
}

void SplashStartChecks::start() {
    if (m_started)
        return;
    // Tested before the user holder is made. m_started stays false here, so a later call can still
    // start the checks.
    if (!di().isRegistered<VerifyUserUseCase>() ||
        !di().isRegistered<GetLatestAppVersionUseCase>()) {
        qCWarning(lcSplash) << "start checks skipped: the app's services are not set up";
        return;
    }
    start(new GenerateUserCubit());
}

void SplashStartChecks::start(GenerateUserCubit* generateUser) {
    if (m_started)
        return;
    // Ownership passes to this object through the Qt parent, which is why m_generateUser can be a
    // plain pointer.
    generateUser->setParent(this);
    m_generateUser = generateUser;
    emit changed();
    // A version holder set beforehand wins; the lookup above the parent is only the fallback.
    if (!m_appVersion)
        setAppVersion(providedHolder<AppVersionCubit>(parent() ? parent() : this));
    if (!m_appVersion)
        return;
    // Set only once both holders are there, so the connections below are made once.
    m_started = true;
    connect(m_appVersion, &CubitBase::stateChanged, this, &SplashStartChecks::onVersionState);
    connect(m_generateUser, &CubitBase::stateChanged, this, &SplashStartChecks::onUserState);
    // The first request waits for the start-up steps behind the splash (secret store, session).
    LaunchGate::instance().callWhenOpen(this, [this] {
        // The gate may open much later, and the version holder, which is not owned here, may be
        // gone by then.
        if (m_appVersion)
            m_appVersion->getLatestAppVersion();
    });
}

void SplashStartChecks::onVersionState() {
    const AppVersionState& state = m_appVersion->state();
    if (!state.hasData() || !m_generateUser)
        return;
    // The user lookup does not depend on the clean-up: a state with data but an empty version
    // still gets here and only skips the removal.
    m_generateUser->getUser();
    if (const QString version = state.version(); !version.isEmpty() && m_cleanUp)
        m_cleanUp(version);
}

void SplashStartChecks::onUserState() {
    const GenerateUserState& state = m_generateUser->state();
    switch (state.kind) {
    case GenerateUserState::success:
        // Success only means that the cached user was read. Without one the path ends at sign-in;
        // with one, verifyUser() reports back through this same handler as onBoarding, onHome or
        // failed.
        if (!state.user) {
            qCInfo(lcSplash) << "no saved session: sign-in";
            page_moves::replaceStackSoon(route_names::loginPage());
        } else {
            m_generateUser->verifyUser();
        }
        return;
    case GenerateUserState::onBoarding:
        qCInfo(lcSplash) << "saved session verified: onboarding";
        AuthNavigation::dropLaunchLink();
        page_moves::replaceStackSoon(route_names::onboardingPage());
        return;
    case GenerateUserState::onHome:
        qCInfo(lcSplash) << "saved session verified: home";
        AuthNavigation::dropLaunchLink();
        page_moves::replaceStackSoon(route_names::homePage());
        return;
    case GenerateUserState::failed:
        // Both conditions are needed: a failure that is not a server failure goes home even if its
        // code reads 401.
        if (state.serverFailure && state.statusCode == 401)
            return;
        // Shown through the UI context, not by the splash page, which the move queued below
        // replaces.
        UiContext::instance().toasts().show(ToastRequests::Kind::error, state.message);
        AuthNavigation::dropLaunchLink();
        page_moves::replaceStackSoon(route_names::homePage());
        return;
    default:
        return;
    }
}
