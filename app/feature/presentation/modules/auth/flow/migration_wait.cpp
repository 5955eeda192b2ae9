/*
 * Polls the migration check until it may verify the user, then turns the verification's result
 * into a page move. The two holders are set first and start() connects to them; from there their
 * state changes drive everything, with a timer between one check's answer and the next check.
 */
#include "flow/migration_wait.h"

#include "core/constants/route_names.h"
#include "core/utils/clock.h"
#include "cubits/check_migration/check_migration_cubit.h"
#include "cubits/generate_user/generate_user_cubit.h"
#include "flow/page_moves.h"

MigrationWait::MigrationWait(QObject* parent)
    : MigrationWait(Clock::system(), parent) {}

MigrationWait::MigrationWait(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock) {}

// Defined here because the header only forward-declares PendingTimer, and unique_ptr needs the
// complete type to delete it.
MigrationWait::~MigrationWait() = default;

void MigrationWait::setCheckMigration(CheckMigrationCubit* holder) {
    if (m_check == holder)
        return;
    m_check = holder;
    emit changed();
}

void MigrationWait::setGenerateUser(GenerateUserCubit* holder) {
    if (m_generateUser == holder)
        return;
    m_generateUser = holder;
    emit changed();
}

void MigrationWait::start() {
    // A call made before both holders are set changes nothing, so start() can be called again
    // later; after a real start it has no further effect.
    if (m_started || !m_check || !m_generateUser)
        return;
    m_started = true;
    // Connected before the first check, so that its answer cannot be missed.
    connect(m_check, &CubitBase::stateChanged, this, &MigrationWait::onCheckState);
    connect(m_generateUser, &CubitBase::stateChanged, this, &MigrationWait::onUserState);
    m_check->checkMigration();
}

void MigrationWait::onCheckState() {
    const CheckMigrationState& state = m_check->state();
    if (state.kind == CheckMigrationState::hasData) {
        if (state.migrated)
            m_generateUser->verifyUser();
        else
            recheckMigration();
    } else if (state.kind == CheckMigrationState::failed && state.statusCode != 401) {
        recheckMigration();
    }
}

void MigrationWait::recheckMigration() {
    // The count rises when a re-check fires, not when it is scheduled. After the tenth it is 10,
    // so the next unmigrated answer verifies the user: 11 checks in all, with at least 20 s of
    // waiting.
    if (m_rechecks >= maxRechecks) {
        if (m_generateUser)
            m_generateUser->verifyUser();
        return;
    }
    m_timer = m_clock.singleShot(recheckDelay, [this] {
        ++m_rechecks;
        emit changed();
        if (m_check)
            m_check->checkMigration();
    });
}

void MigrationWait::onUserState() {
    const GenerateUserState& state = m_generateUser->state();
    switch (state.kind) {
    case GenerateUserState::onBoarding:
        page_moves::replaceStackSoon(route_names::onboardingPage());
        return;
    case GenerateUserState::onHome:
        page_moves::replaceStackSoon(route_names::homePage());
        return;
    case GenerateUserState::failed:
        if (state.serverFailure && state.statusCode == 401)
            return;
        page_moves::replaceStackSoon(route_names::homePage());
        return;
    default:
        return;
    }
}
