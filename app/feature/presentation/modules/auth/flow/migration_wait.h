#pragma once

#include "cubits/check_migration/check_migration_cubit.h"
#include "cubits/generate_user/generate_user_cubit.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>

class Clock;
class PendingTimer;

// The wait for the account's migration after a sign-in: one check, then a re-check 2 s after
// every answer that is not "migrated" (a failed check counts as such), at most 10 of them;
// the user is verified on the first "migrated" or after the last re-check, and the
// verification opens onboarding (a new tenant) or the home frame, which a failed verification
// opens as well. A 401 at any point is left to the session renewal, which has already gone to
// sign-in. The pending re-check dies with the wait, that is with its page.
class MigrationWait : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CheckMigrationCubit* checkMigration READ checkMigration WRITE setCheckMigration
                   NOTIFY changed)
    Q_PROPERTY(
        GenerateUserCubit* generateUser READ generateUser WRITE setGenerateUser NOTIFY changed)
    Q_PROPERTY(int rechecks READ rechecks NOTIFY changed)
public:
    static constexpr int maxRechecks = 10;
    static constexpr std::chrono::seconds recheckDelay{2};

    explicit MigrationWait(QObject* parent = nullptr);
    explicit MigrationWait(Clock& clock, QObject* parent = nullptr);
    ~MigrationWait() override;

    CheckMigrationCubit* checkMigration() const { return m_check; }
    void setCheckMigration(CheckMigrationCubit* holder);
    GenerateUserCubit* generateUser() const { return m_generateUser; }
    void setGenerateUser(GenerateUserCubit* holder);
    int rechecks() const { return m_rechecks; }

    // Listens to both holders and makes the first check.
    Q_INVOKABLE void start();

signals:
    void changed();

private:
    void onCheckState();
    void onUserState();
    void recheckMigration();

    Clock& m_clock;
    QPointer<CheckMigrationCubit> m_check;
    QPointer<GenerateUserCubit> m_generateUser;
    std::unique_ptr<PendingTimer> m_timer;
    int m_rechecks = 0;
    bool m_started = false;
};
