/*
 * Reads the stored backend choice into the page state, lets a row be marked, stores the marked row
 * and ends the program after a sign-out. Reading, storing and signing out go through request;
 * callbacks that change the state copy the current one, alter it and emit it whole.
 * onChangedEnvironment works from the selection in the state, so select or initialEnvironment must
 * have set one first. Storing ends with the restart dialog effect, and quitting waits for a
 * separate call to restart.
 */
#include "cubits/setting_environment/setting_environment_cubit.h"

#include "core/constants/enums/environment_enum.h"
#include "core/utils/loopback_host.h"
#include "feature/domain/entities/settings/stored_environment.h"
#include "feature/domain/usecases/auth/logout_user_use_case.h"
#include "feature/domain/usecases/setting/get_stored_environment_use_case.h"
#include "feature/domain/usecases/setting/store_environment_use_case.h"
#include "injection/service_locator.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// The member named `name`, or -1.
int environmentNamed(const std::optional<QString>& name) {
    // An absent name fails the loop condition before the first pass, so it gives -1 just as a name
    // that matches no enumerator does.
    for (int index = 0; name && index < int(enumCount<EnvironmentEnum>()); ++index)
        if (enumName(static_cast<EnvironmentEnum>(index)) == *name)
            return index;
    return -1;
}

// The coroutine keeps a reference to the use case, not a copy, so that object must outlive the
// sign-out.
QCoro::Task<> signOut(const LogoutUserUseCase& logout) {
    co_await logout.invoke();
}

} // namespace

SettingEnvironmentCubit::SettingEnvironmentCubit(QObject* parent)
    : SettingEnvironmentCubit(
          di().get<GetStoredEnvironmentUseCase>(), di().get<StoreEnvironmentUseCase>(),
          di().get<LogoutUserUseCase>(), [] { QCoreApplication::exit(0); }, parent) {}

SettingEnvironmentCubit::SettingEnvironmentCubit(GetStoredEnvironmentUseCase& stored,
                                                 StoreEnvironmentUseCase& store,
                                                 LogoutUserUseCase& logout,
                                                 std::function<void()> quit, QObject* parent)
    : Cubit(SettingEnvironmentState{}, parent)
    , m_stored(stored)
    , m_store(store)
    , m_logout(logout)
    , m_quit(std::move(quit)) {}

void SettingEnvironmentCubit::initialEnvironment() {
    request(
        m_stored.invoke(),
        [this](const StoredEnvironment& stored) {
            SettingEnvironmentState next = state();
            // A row chosen before the store answered stays chosen.
            if (next.selected < 0)
                next.selected = environmentNamed(stored.name);
            // The address is taken over even when the row was chosen early; with none stored it
            // becomes an empty string.
            next.url = stored.url.value_or(QString());
            emitState(next);
        },
        [](const RequestFailure&) {});
}

void SettingEnvironmentCubit::select(int environment) {
    EnvironmentEnum value{};
    if (!enumFromIndex(environment, value))
        return;
    SettingEnvironmentState next = state();
    next.selected = environment;
    emitState(next);
}

void SettingEnvironmentCubit::onChangedEnvironment(const QString& customUrl) {
    EnvironmentEnum environment{};
    // A selection that maps to no enumerator ends here, with nothing stored and no message.
    if (!enumFromIndex(state().selected, environment))
        return;
    // Stays without a value for every environment but custom, so an address typed earlier is not
    // stored along with them.
    std::optional<QString> url;
    if (environment == EnvironmentEnum::custom) {
        if (customUrl.isEmpty()) {
            emitEffect(Effect::toastError(qtTrId("setting_environment_url_empty")));
            return;
        }
        if (!isAllowedBackendUrl(customUrl)) {
            emitEffect(Effect::toastError(qtTrId("setting_environment_url_invalid")));
            return;
        }
        url = customUrl;
    }
    request(
        m_store.invoke(enumName(environment), url),
        [this] {
            emitEffect(
                Effect::dialog(QStringLiteral("restart"), qtTrId("setting_environment_restart")));
        },
        [](const RequestFailure&) {});
}

void SettingEnvironmentCubit::restart() {
    // A second call while the sign-out runs would start another one.
    if (state().signingOut)
        return;
    SettingEnvironmentState next = state();
    next.signingOut = true;
    emitState(next);
    // Quitting happens in the success callback alone. After a failure the flag is cleared again,
    // since the guard above would otherwise block another try.
    request(
        signOut(m_logout), [this] { m_quit(); },
        [this](const RequestFailure&) {
            SettingEnvironmentState back = state();
            back.signingOut = false;
            emitState(back);
            emitEffect(Effect::toastError(qtTrId("setting_environment_signout_failed")));
        });
}

bool SettingEnvironmentCubit::isAllowedBackendUrl(const QString& text) {
    const bool secure = text.startsWith(QLatin1String("https://"));
    if (!secure && !text.startsWith(QLatin1String("http://")))
        return false;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || text.trimmed() != text)
        return false;
    return secure || isLoopbackHost(url.host());
}
