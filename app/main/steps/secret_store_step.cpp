/*
 * Reads the secret store once during start-up and bounds how long the launch waits for it. A
 * failed registration, a missing configuration, a failed read and a missed limit each end in a
 * warning, and the step then completes.
 */
#include "main/steps/secret_store_step.h"

#include "core/utils/detached_task.h"
#include "core/utils/finished_within.h"
#include "feature/data/remote/vault_api_service.h"
#include "feature/domain/usecases/vault/get_vault_data_use_case.h"
#include "injection/service_locator.h"
#include "injection/vault_registrations.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSecretStoreStep, "pelnari.vault")

namespace {

QCoro::Task<> readSecretStore(GetVaultDataUseCase& useCase) {
    // The error is caught inside the awaited task, so a failed read counts as finished and ends
    // the wait at once instead of throwing into the launch.
    std::exception_ptr error;
    try {
        co_await useCase.invoke();
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        qCWarning(lcSecretStoreStep).noquote()
            << "secret store not read at start:" << describeException(error);
}

} // namespace

QCoro::Task<> fetchSecretStoreAtStart(ServiceLocator& locator, std::chrono::milliseconds limit) {
    GetVaultDataUseCase* useCase = nullptr;
    try {
        registerVaultServices(locator);
        useCase = &locator.get<GetVaultDataUseCase>();
    } catch (const std::exception& error) {
        qCWarning(lcSecretStoreStep) << "secret store not available at start:" << error.what();
    }
    // Still null when registering or looking up the use case threw above.
    if (!useCase)
        co_return;
    // Without a secret store there is nothing to wait for (and no failure to unwind).
    if (!locator.get<VaultApiService>().isConfigured()) {
        qCWarning(lcSecretStoreStep) << "secret store not read at start: not configured";
        co_return;
    }
    // With the default limit of 10 s the warning below reads 10000 ms.
    const bool inTime = co_await finishedWithin(readSecretStore(*useCase), limit);
    if (!inTime)
        qCWarning(lcSecretStoreStep) << "secret store gave no answer within" << limit.count()
                                     << "ms; starting with the configured backend address";
}

LaunchStep secretStoreFetchStep() {
    // The locator is asked for when the step runs, not when the list of steps is built.
    return {QStringLiteral("secret store fetch"), [] { return fetchSecretStoreAtStart(di()); }};
}
