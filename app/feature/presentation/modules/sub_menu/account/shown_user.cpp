/*
 * Keeps one copy of the user and feeds it from two sources: the account cache, through
 * `userChanged`, and the verifier's states. Both go through `show`, which emits `changed` only
 * when the user differs, so the source that reported last wins. The getters read that copy and
 * return empty, zero or false when there is no user.
 */
#include "account/shown_user.h"

#include "core/services/ui_context.h"
#include "cubits/verify_user/verify_user_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/texts/record_texts.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

ShownUser::ShownUser(QObject* parent)
    : ShownUser(di().get<AccountHelper>(), parent) {}

ShownUser::ShownUser(AccountHelper& account, QObject* parent)
    : QObject(parent)
    , m_account(account)
    , m_user(account.user()) {
    // The user was already read in the initialiser list, so this only has to catch later changes.
    connect(&m_account, &AccountHelper::userChanged, this, &ShownUser::resetToCached);
}

VerifyUserCubit* ShownUser::verifier() const {
    return m_verifier;
}

void ShownUser::setVerifier(VerifyUserCubit* verifier) {
    if (m_verifier == verifier)
        return;
    // Without this, the replaced verifier's states would still change the shown user.
    if (m_verifier)
        disconnect(m_verifier, nullptr, this, nullptr);
    m_verifier = verifier;
    // A state the new verifier already holds is not read here; the shown user follows from its
    // next `stateChanged`.
    if (m_verifier)
        connect(m_verifier, &VerifyUserCubit::stateChanged, this, &ShownUser::onVerified);
    emit verifierChanged();
}

void ShownUser::resetToCached() {
    show(m_account.user());
}

// Only states that carry a user change what is shown.
void ShownUser::onVerified() {
    const VerifyUserState& state = m_verifier->state();
    if ((state.kind == VerifyUserState::hasData || state.kind == VerifyUserState::failed) &&
        state.user)
        show(state.user);
}

void ShownUser::show(std::optional<UserEntity> user) {
    if (user == m_user)
        return;
    m_user = std::move(user);
    emit changed();
}

bool ShownUser::present() const {
    return m_user.has_value();
}

QString ShownUser::name() const {
    return present() ? m_user->name : QString();
}

QString ShownUser::email() const {
    return present() ? m_user->email : QString();
}

QString ShownUser::picture() const {
    return present() ? m_user->picture.value_or(QString()) : QString();
}

int ShownUser::roleId() const {
    return present() ? int(m_user->roleId) : 0;
}

QString ShownUser::roleName() const {
    if (!present())
        return {};
    if (const AppLocalizations* texts = UiContext::instance().localizations())
        return record_texts::roleName(*m_user, *texts);
    // With no localizations in the UI context, the label is taken from the "id" texts.
    return record_texts::roleName(*m_user, *AppLocalizations::lookup(QStringLiteral("id")));
}

QStringList ShownUser::groupNames() const {
    QStringList names;
    // A user without a group list gives the same empty result as no user.
    if (present())
        for (const GroupEntity& group : m_user->groups.value_or(QList<GroupEntity>()))
            names.append(group.groupName);
    return names;
}

bool ShownUser::newTenant() const {
    return present() && m_user->isNewTenant.value_or(false);
}
