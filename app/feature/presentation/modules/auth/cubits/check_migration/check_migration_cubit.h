#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/check_migration/check_migration_state.h"

class CheckMigrationUseCase;

// Asks the backend whether the signed-in tenant's account has been migrated.
class CheckMigrationCubit : public PELNARI_CUBIT(CheckMigrationState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(CheckMigrationCubit, CheckMigrationState)
public:
    explicit CheckMigrationCubit(QObject* parent = nullptr);
    explicit CheckMigrationCubit(CheckMigrationUseCase& check, QObject* parent = nullptr);

    // Loading, then has-data (no "is_migrated" reads as not migrated) or failed: the server's
    // text, else "Gagal dapatkan data Migrasi" / "Failed get data Migration".
    Q_INVOKABLE void checkMigration();

private:
    CheckMigrationUseCase& m_check;
};
