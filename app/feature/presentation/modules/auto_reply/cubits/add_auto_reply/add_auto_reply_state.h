#pragma once

#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/shortcut_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// A responder form's save (with its image uploaded first), and the quick-reply shortcuts and
// categories the form offers while the message is typed.
struct AddAutoReplyState {
    Q_GADGET
    QML_VALUE_TYPE(addAutoReplyState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(bool saving READ saving)
    Q_PROPERTY(bool succeeded READ succeeded)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(bool added MEMBER added)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(int shortcutCount READ shortcutCount)
    Q_PROPERTY(int categoryCount READ categoryCount)
    Q_PROPERTY(QVariantList categoryChoices READ categoryChoices)
public:
    enum Kind {
        init,
        loadingKind,
        success,
        failedKind,
        shortcutLoading,
        shortcutData,
        categoryLoading,
        categoryData
    };
    Q_ENUM(Kind)

    int kind = init;
    // A template was added (true) or updated (false).
    bool added = false;
    QString message;
    QList<ShortcutEntity> shortcuts;
    QList<CategoryEntity> categories;

    bool saving() const { return kind == loadingKind; }
    bool succeeded() const { return kind == success; }
    bool failed() const { return kind == failedKind; }
    int shortcutCount() const { return int(shortcuts.size()); }
    int categoryCount() const { return int(categories.size()); }
    // The categories as picker items, {key: category id, label: its name}.
    QVariantList categoryChoices() const {
        QVariantList items;
        for (const CategoryEntity& category : categories)
            items.append(QVariantMap{{QStringLiteral("key"), QString::number(category.categoryId)},
                                     {QStringLiteral("label"), category.categoryName}});
        return items;
    }

    AddAutoReplyState with(int next, QString text = {}) const {
        AddAutoReplyState copy = *this;
        copy.kind = next;
        copy.message = std::move(text);
        return copy;
    }

    bool operator==(const AddAutoReplyState&) const = default;
};
