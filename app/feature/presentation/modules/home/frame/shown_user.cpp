#include "frame/shown_user.h"

#include "core/services/navigator_key.h"
#include "feature/domain/account/account_helper.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

ShownUser::ShownUser(QObject* parent)
    : ShownUser(di().get<AccountHelper>(), parent) {}

ShownUser::ShownUser(AccountHelper& account, QObject* parent)
    : QObject(parent)
    , m_account(account) {
    connect(&m_account, &AccountHelper::userChanged, this, &ShownUser::changed);
}

bool ShownUser::present() const {
    return m_account.user().has_value();
}

QString ShownUser::name() const {
    return present() ? m_account.user()->name : QString();
}

QString ShownUser::email() const {
    return present() ? m_account.user()->email : QString();
}

QString ShownUser::picture() const {
    return present() ? m_account.user()->picture.value_or(QString()) : QString();
}

int ShownUser::roleId() const {
    return present() ? int(m_account.user()->roleId) : 0;
}

QString ShownUser::roleName() const {
    if (!present())
        return {};
    if (const AppLocalizations* texts = NavigatorKey::instance().localizations())
        return m_account.user()->getRoleName(*texts);
    return m_account.user()->getRoleName(*AppLocalizations::lookup(QStringLiteral("id")));
}

QStringList ShownUser::groupNames() const {
    QStringList names;
    if (present())
        for (const GroupEntity& group : m_account.user()->groups.value_or(QList<GroupEntity>()))
            names.append(group.groupName);
    return names;
}

bool ShownUser::newTenant() const {
    return present() && m_account.user()->isNewTenant.value_or(false);
}
