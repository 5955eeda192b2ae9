#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/app_version/app_version_state.h"

#include <functional>

class GetLatestAppVersionUseCase;

// The latest published desktop version. The app root declares one for the whole application;
// the start checks fetch it and later screens (update prompts) read its last state. The root
// exists before anything asks for a version, so the use case is looked up at the first fetch.
class AppVersionCubit : public PELNARI_CUBIT(AppVersionState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AppVersionCubit, AppVersionState)
public:
    explicit AppVersionCubit(QObject* parent = nullptr);
    explicit AppVersionCubit(GetLatestAppVersionUseCase& latest, QObject* parent = nullptr);

    // Loading, then has-data, with a version or without one whatever went wrong.
    Q_INVOKABLE void getLatestAppVersion();

private:
    std::function<GetLatestAppVersionUseCase&()> m_latest;
};
