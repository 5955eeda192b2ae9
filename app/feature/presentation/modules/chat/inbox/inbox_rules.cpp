/*
 * Gives QML the column shares, the cached user's name and the row views, through a singleton that
 * refers to an AccountHelper, which must outlive it, and passes on its userChanged.
 */
#include "inbox/inbox_rules.h"

#include "feature/domain/account/account_helper.h"
#include "injection/service_locator.h"

#include <QQmlEngine>

InboxRules::Shares InboxRules::sharesFor(qreal windowWidth) {
    // Each set adds up to 1; a width of exactly 1700 takes the second, giving 425, 833 and 442
    // pixels.
    return windowWidth > wideFrom ? Shares{0.22, 0.55, 0.23} : Shares{0.25, 0.49, 0.26};
}

InboxRules* InboxRules::create(QQmlEngine* engine, QJSEngine*) {
    auto* rules = new InboxRules(di().get<AccountHelper>());
    // The QML engine deletes the object, so nothing here keeps the pointer.
    QQmlEngine::setObjectOwnership(rules, QQmlEngine::JavaScriptOwnership);
    Q_UNUSED(engine);
    return rules;
}

InboxRules::InboxRules(AccountHelper& account, QObject* parent)
    : QObject(parent)
    , m_account(account) {
    connect(&account, &AccountHelper::userChanged, this, &InboxRules::userNameChanged);
}

QString InboxRules::userName() const {
    const std::optional<UserEntity>& user = m_account.user();
    return user ? user->name : QString();
}

QList<qreal> InboxRules::columnShares(qreal windowWidth) const {
    const Shares shares = sharesFor(windowWidth);
    return {shares.left, shares.middle, shares.right};
}

BuyerItemView InboxRules::rowView(const QVariant& conversation) const {
    // A value that is no conversation gives a default row view.
    if (!conversation.canConvert<ConversationEntity>())
        return {};
    return BuyerItemView::of(conversation.value<ConversationEntity>());
}
