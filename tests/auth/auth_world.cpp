/*
 * Puts the process-wide services into a known signed-out state around a fake backend, and gives
 * tests typed access to what those services recorded. Building a world fills the locator, points
 * the environment at its own backend, wipes the stored session and the records, and then starts
 * two signal spies. Destroying it signs out again. The services sit in the locator rather than in
 * the world, so whatever one test leaves in them has to be wiped here before the next one looks.
 */
#include "auth_world.h"

#include "core/configs/deployment_settings.h"
#include "core/configs/environment.h"
#include "core/services/connectivity/connectivity_checker.h"
#include "core/services/local/preference_store.h"
#include "core/services/package_version.h"
#include "core/services/ui_context.h"
#include "core/utils/clock.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/vault_api_service.h"
#include "injection/realtime_registrations.h"
#include "injection/service_locator.h"
#include "injection/service_locator_init.h"
#include "support/process_locator.h"
#include "support/recording_notifier.h"
#include "support/wait_for.h"

#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void fillAuthLocator() {
    // Doubles are registered in `before`, realtime services in `after`. `crashReporter()` below
    // casts to the recording type without a check, so the type made here and that cast must change
    // together.
    fillProcessLocatorOnce(
        {.before =
             [](ServiceLocator& locator) {
                 locator.registerLazySingleton<CrashReporter>(
                     []() -> std::unique_ptr<CrashReporter> {
                         return std::make_unique<RecordingCrashReporter>();
                     });
                 locator.registerLazySingleton<DesktopNotifier>(
                     []() -> std::unique_ptr<DesktopNotifier> {
                         return std::make_unique<RecordingNotifier>();
                     });
                 locator.registerLazySingleton<SoundPlayer>([]() -> std::unique_ptr<SoundPlayer> {
                     return std::make_unique<RecordingSoundPlayer>();
                 });
                 // The probe answers true at once, so a test's result does not depend on the
                 // machine's network.
                 locator.registerLazySingleton<ConnectivityChecker>([] {
                     return std::make_unique<ConnectivityChecker>(
                         []() -> QCoro::Task<bool> { co_return true; }, Clock::system());
                 });
             },
         .after =
             [](ServiceLocator& locator) {
                 registerRealtimeServices(locator);
                 PackageVersion::instance().read();
             }});
}

} // namespace

AuthWorld::AuthWorld() {
    fillAuthLocator();
    environment().setAppHostUrl(backend.baseUrl().toString());
    // Deleting comes before clearing, so whatever the deletion records in the store is wiped with
    // the rest.
    awaitTask(local().deleteLoginSession());
    secureStorage().values.clear();
    secureStorage().operations.clear();
    secureStorage().onOperation = nullptr;
    secureStorage().refusedWrites.clear();
    crashReporter().users.clear();
    // The spies start last and so miss anything the set-up above emits.
    replaced = std::make_unique<QSignalSpy>(&UiContext::instance().pages(),
                                            &PageNavigator::replaceStackRequested);
    toasts = std::make_unique<QSignalSpy>(&UiContext::instance().toasts(),
                                          &ToastRequests::toastRequested);
}

AuthWorld::~AuthWorld() {
    awaitTask(local().deleteLoginSession());
    // The store outlasts this world; a hook left in it could still refer to locals of a finished
    // test.
    secureStorage().onOperation = nullptr;
    secureStorage().refusedWrites.clear();
}

InMemorySecureStorage& AuthWorld::secureStorage() {
    return static_cast<InMemorySecureStorage&>(di().get<SecureStorageService>());
}

RecordingCrashReporter& AuthWorld::crashReporter() {
    return static_cast<RecordingCrashReporter&>(di().get<CrashReporter>());
}

LocalDataSource& AuthWorld::local() {
    return di().get<LocalDataSource>();
}

UserEntity AuthWorld::seedUser() {
    UserEntity user;
    user.userId = 101;
    user.email = seedEmail();
    user.name = QStringLiteral("Dewi Lestari");
    user.roleId = 1;
    user.isNewTenant = false;
    return user;
}

// Writes in the order a sign-in does: token, refresh token, then the user as compact JSON text.
// The record of operations is emptied last, so a test sees just the writes it causes itself.
void AuthWorld::signIn(const UserEntity& user) {
    const auto [token, refresh] = freshTokens();
    awaitTask(local().setToken(token));
    awaitTask(local().setRefreshToken(refresh));
    awaitTask(local().setUser(
        QString::fromUtf8(QJsonDocument(user.toJson()).toJson(QJsonDocument::Compact))));
    secureStorage().operations.clear();
}

std::pair<QString, QString> AuthWorld::freshTokens() {
    // Asks the backend's accounts directly. The result is used unchecked, so the seed e-mail and
    // password must be ones the accounts accept.
    const auto session = backend.accounts().signIn(seedEmail(), seedPassword());
    return {session->token, session->refreshToken};
}

int AuthWorld::requestCount(const QString& path) const {
    return int(backend.requestsTo(path).size());
}

QStringList AuthWorld::replacedRoutes() const {
    QStringList routes;
    for (const QList<QVariant>& call : *replaced)
        routes.append(call.at(0).toString());
    return routes;
}

QStringList AuthWorld::toastTexts() const {
    QStringList texts;
    // Argument 0 is the toast's kind, argument 1 its text.
    for (const QList<QVariant>& call : *toasts)
        texts.append(call.at(1).toString());
    return texts;
}

QByteArray envelope(int status, const QString& message, const QJsonObject& extra) {
    QJsonObject body = extra;
    // Inserted after `extra` is copied, so these two win: an `extra` holding its own "status" of 5
    // still yields the `status` argument.
    body.insert(QStringLiteral("status"), status);
    body.insert(QStringLiteral("message"), message);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}
