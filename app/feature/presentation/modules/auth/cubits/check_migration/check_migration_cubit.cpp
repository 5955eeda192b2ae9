/*
 * Runs the migration check and turns its outcome into states for QML. A call publishes loading,
 * starts the use case, and one of two callbacks then publishes the result or the failure.
 */
#include "cubits/check_migration/check_migration_cubit.h"

#include "feature/domain/usecases/auth/check_migration_use_case.h"
#include "flow/auth_texts.h"
#include "injection/service_locator.h"

CheckMigrationCubit::CheckMigrationCubit(QObject* parent)
    : CheckMigrationCubit(di().get<CheckMigrationUseCase>(), parent) {}

CheckMigrationCubit::CheckMigrationCubit(CheckMigrationUseCase& check, QObject* parent)
    : Cubit(CheckMigrationState{}, parent)
    , m_check(check) {}

void CheckMigrationCubit::checkMigration() {
    // Starts from a default state, so the flag, text and status of an earlier check are gone while
    // the new one runs.
    emitState(CheckMigrationState::of(CheckMigrationState::loading_));
    request(
        m_check.invoke(),
        [this](bool migrated) {
            CheckMigrationState next = CheckMigrationState::of(CheckMigrationState::hasData);
            next.migrated = migrated;
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            CheckMigrationState next = CheckMigrationState::of(CheckMigrationState::failed);
            // Only an expected failure has a text fit to show; the status is copied in either
            // case.
            next.message =
                failure.expected ? failure.message : auth_texts::text("auth_migration_failed");
            next.statusCode = failure.statusCode;
            emitState(std::move(next));
        });
}
