#pragma once

#include "core/abstract/repeating_timer.h"
#include "core/configs/qml/state_holder.h"
#include "vault/vault_update_state.h"

#include <chrono>
#include <functional>
#include <memory>

class GetVaultDataUseCase;

// Asks the secret store every minute whether the backend address has changed; the use case
// applies the answer. The app root owns the one that runs for the life of the process. One
// read at a time: a tick that comes while a read is under way is skipped, so an older answer
// never lands after a newer one.
class VaultUpdateCubit : public PELNARI_CUBIT(VaultUpdateState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(VaultUpdateCubit, VaultUpdateState)
public:
    static constexpr std::chrono::milliseconds refreshInterval{std::chrono::seconds(60)};

    // The use case comes from the service locator at each read, so a root without the
    // secret-store services (as in UI tests) still loads; the timer is the event loop's.
    explicit VaultUpdateCubit(QObject* parent = nullptr);
    VaultUpdateCubit(GetVaultDataUseCase& useCase, std::unique_ptr<RepeatingTimer> timer,
                     QObject* parent = nullptr);
    ~VaultUpdateCubit() override;

    // (Re)starts the refresh: the first read comes one interval from now, the one at start is
    // start-up's.
    Q_INVOKABLE void listenVaultUpdate();
    // One read now, unless one is under way.
    Q_INVOKABLE void getVaultData();

    bool isReading() const { return m_reading; }

private:
    VaultUpdateCubit(std::function<GetVaultDataUseCase&()> useCase,
                     std::unique_ptr<RepeatingTimer> timer, QObject* parent);

    void onTick();

    std::function<GetVaultDataUseCase&()> m_useCase;
    std::unique_ptr<RepeatingTimer> m_timer;
    bool m_reading = false;
};
