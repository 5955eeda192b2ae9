/*
 * Fetches the latest app version and turns either outcome into a finished state. Both constructors
 * store a function that returns the use case, and getLatestAppVersion() calls it at each fetch.
 */
#include "cubits/app_version/app_version_cubit.h"

#include "feature/domain/usecases/changelog/get_latest_app_version_use_case.h"
#include "injection/service_locator.h"

AppVersionCubit::AppVersionCubit(QObject* parent)
    : Cubit(AppVersionState{}, parent)
    , m_latest(
          []() -> GetLatestAppVersionUseCase& { return di().get<GetLatestAppVersionUseCase>(); }) {}

AppVersionCubit::AppVersionCubit(GetLatestAppVersionUseCase& latest, QObject* parent)
    : Cubit(AppVersionState{}, parent)
    , m_latest([&latest]() -> GetLatestAppVersionUseCase& { return latest; }) {}

void AppVersionCubit::getLatestAppVersion() {
    // Drops the version fetched before, so hasVersion() is false while loading.
    emitState(AppVersionState{AppVersionState::loading_, std::nullopt});
    request(
        m_latest().invoke(),
        [this](std::optional<AppVersionEntity> entity) {
            emitState(AppVersionState{AppVersionState::hasData_, std::move(entity)});
        },
        [this](const RequestFailure&) {
            // A failure also ends in has-data, so whoever waits for hasData() can go on.
            emitState(AppVersionState{AppVersionState::hasData_, std::nullopt});
        });
}
