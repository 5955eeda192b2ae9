#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/setting_environment/setting_environment_state.h"

#include <functional>

class GetStoredEnvironmentUseCase;
class LogoutUserUseCase;
class StoreEnvironmentUseCase;

// The backend a developer build starts against next time: local, staging, production or a
// custom address, kept in the secure store. Saving asks to restart; the restart signs out
// first and quits only once that has completed.
class SettingEnvironmentCubit : public PELNARI_CUBIT(SettingEnvironmentState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(SettingEnvironmentCubit, SettingEnvironmentState)
public:
    explicit SettingEnvironmentCubit(QObject* parent = nullptr);
    SettingEnvironmentCubit(GetStoredEnvironmentUseCase& stored, StoreEnvironmentUseCase& store,
                            LogoutUserUseCase& logout, std::function<void()> quit,
                            QObject* parent = nullptr);

    Q_INVOKABLE void initialEnvironment();
    Q_INVOKABLE void select(int environment);
    // Stores the choice (and for custom the address as typed), then asks for the restart as
    // the dialog effect "restart". A custom address must pass `isAllowedBackendUrl`.
    Q_INVOKABLE void onChangedEnvironment(const QString& customUrl);
    Q_INVOKABLE void restart();

    // Only https, or http to this machine; the scheme as written, no blanks around it. Tokens
    // travel to this address, so nothing else is accepted.
    Q_INVOKABLE static bool isAllowedBackendUrl(const QString& text);

private:
    GetStoredEnvironmentUseCase& m_stored;
    StoreEnvironmentUseCase& m_store;
    LogoutUserUseCase& m_logout;
    std::function<void()> m_quit;
};
