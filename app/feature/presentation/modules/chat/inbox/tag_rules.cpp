/*
 * Tells QML whether the cached user may manage tags and converts colours to and from text, through
 * a singleton that refers to an AccountHelper, which must outlive it.
 */
#include "inbox/tag_rules.h"

#include "core/utils/color_extension.h"
#include "cubits/tags/tag_rows.h"
#include "feature/domain/account/account_helper.h"
#include "injection/service_locator.h"

#include <QQmlEngine>

TagRules* TagRules::create(QQmlEngine*, QJSEngine*) {
    auto* rules = new TagRules(di().get<AccountHelper>());
    QQmlEngine::setObjectOwnership(rules, QQmlEngine::JavaScriptOwnership);
    return rules;
}

TagRules::TagRules(AccountHelper& account, QObject* parent)
    : QObject(parent)
    , m_account(account) {
    // Sent at each user change, even when the right itself stays the same.
    connect(&account, &AccountHelper::userChanged, this, &TagRules::adminChanged);
}

bool TagRules::admin() const {
    const std::optional<UserEntity>& user = m_account.user();
    // Both ends count: roles 1 and 3 pass, 0 and 4 do not.
    return user && user->roleId >= 1 && user->roleId <= 3;
}

QString TagRules::colourText(const QColor& colour) const {
    return tag_rows::colourText(colour);
}

QVariant TagRules::colourOf(const QVariant& text) const {
    // QML receives null here; an invalid QVariant would reach it as undefined.
    if (text.isNull() || !text.isValid())
        return QVariant::fromValue(nullptr);
    const std::optional<QColor> colour = ColorExtension::fromHex(text.toString());
    return colour ? QVariant(*colour) : QVariant::fromValue(nullptr);
}
