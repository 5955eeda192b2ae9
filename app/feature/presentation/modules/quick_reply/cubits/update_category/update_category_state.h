#pragma once

#include "feature/domain/entities/quick_reply/category_entity.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The outcome of the last category write: under way, added, edited (with the category as it
// was handed in), deleted (with the deleted category) or failed with its text.
struct UpdateCategoryState {
    Q_GADGET
    QML_VALUE_TYPE(updateCategoryState)
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool saved READ saved)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariant category READ categoryMap)
public:
    enum Kind { init, writing, added, edited, deleted, failedWrite };
    Q_ENUM(Kind)

    Kind kind = init;
    QString message;
    std::optional<CategoryEntity> category;

    bool loading() const { return kind == writing; }
    bool saved() const { return kind == added || kind == edited; }
    bool failed() const { return kind == failedWrite; }
    QVariant categoryMap() const {
        return category ? QVariant(category->toVariantMap()) : QVariant();
    }

    bool operator==(const UpdateCategoryState&) const = default;
};
