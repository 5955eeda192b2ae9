/*
 * Turns the stored groups and categories into key and label pairs for the choices, and finds the
 * applied category's name.
 */
#include "cubits/quick_reply_list/quick_reply_list_state.h"

#include <QVariantList>
#include <QVariantMap>

namespace {

// The id becomes text, so 12 gives "12", the same form categoryKey returns, and the two can be
// compared.
QVariantMap choice(qint64 id, const QString& label) {
    return {{QStringLiteral("key"), QString::number(id)}, {QStringLiteral("label"), label}};
}

} // namespace

QVariant QuickReplyListState::groupChoices() const {
    QVariantList out;
    for (const GroupEntity& group : groups)
        out.append(choice(group.groupId, group.groupName));
    return out;
}

QVariant QuickReplyListState::categoryChoiceList() const {
    QVariantList out;
    for (const CategoryEntity& category : categories) {
        if (category.categoryId != -1)
            out.append(choice(category.categoryId, category.categoryName));
    }
    return out;
}

// Searches the loaded categories, so the name stays empty until they have arrived.
QString QuickReplyListState::categoryName() const {
    for (const CategoryEntity& category : categories) {
        if (category.categoryId == categoryId)
            return category.categoryName;
    }
    return QString();
}
