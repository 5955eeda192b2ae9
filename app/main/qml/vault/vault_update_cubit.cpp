/*
 * Repeats a read of the secret store on a timer and publishes its progress as states. A tick and a
 * direct call both end in getVaultData(), where m_reading lets one read through at a time. The
 * answer or the failure clears that flag, so the next tick can read again.
 */
#include "vault/vault_update_cubit.h"

#include "core/utils/detached_task.h"
#include "feature/domain/usecases/vault/get_vault_data_use_case.h"
#include "injection/service_locator.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcVaultRefresh, "pelnari.vault")

VaultUpdateCubit::VaultUpdateCubit(QObject* parent)
    : VaultUpdateCubit([]() -> GetVaultDataUseCase& { return di().get<GetVaultDataUseCase>(); },
                       std::make_unique<QtRepeatingTimer>(), parent) {}

VaultUpdateCubit::VaultUpdateCubit(GetVaultDataUseCase& useCase,
                                   std::unique_ptr<RepeatingTimer> timer, QObject* parent)
    : VaultUpdateCubit([&useCase]() -> GetVaultDataUseCase& { return useCase; }, std::move(timer),
                       parent) {}

VaultUpdateCubit::VaultUpdateCubit(std::function<GetVaultDataUseCase&()> useCase,
                                   std::unique_ptr<RepeatingTimer> timer, QObject* parent)
    : Cubit(VaultUpdateState{}, parent)
    , m_useCase(std::move(useCase))
    , m_timer(std::move(timer)) {}

VaultUpdateCubit::~VaultUpdateCubit() {
    m_timer->stop();
}

void VaultUpdateCubit::listenVaultUpdate() {
    // Stopping first makes a repeated call count a full interval anew; a closed cubit is left with
    // its timer stopped.
    m_timer->stop();
    if (!isClosed())
        m_timer->start(refreshInterval, [this] { onTick(); });
}

void VaultUpdateCubit::onTick() {
    if (isClosed()) {
        m_timer->stop();
        return;
    }
    if (m_reading) {
        qCDebug(lcVaultRefresh) << "refresh skipped: the previous read is still under way";
        return;
    }
    getVaultData();
}

void VaultUpdateCubit::getVaultData() {
    if (m_reading || isClosed())
        return;
    GetVaultDataUseCase* useCase = nullptr;
    try {
        // The lookup can throw when the use case is not registered. That becomes a failed state
        // with m_reading still false, so the next tick tries again.
        useCase = &m_useCase();
    } catch (...) {
        emitState(VaultUpdateState::failed(describeException(std::current_exception())));
        return;
    }
    // Set before the loading state goes out, so a listener that calls getVaultData() in answer to
    // it starts no second read.
    m_reading = true;
    emitState(VaultUpdateState::loading());
    request(
        useCase->invoke(),
        [this](VaultActionData result) {
            m_reading = false;
            emitState(VaultUpdateState::success(std::move(result)));
        },
        [this](const RequestFailure& failure) {
            m_reading = false;
            emitState(VaultUpdateState::failed(failure.message));
        });
}
