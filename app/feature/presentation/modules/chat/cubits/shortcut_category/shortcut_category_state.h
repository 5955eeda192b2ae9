/*
 * Carries the category load to QML as a value, with one status from which the three flags are
 * derived. At most one flag is true at a time, and in idle none is.
 */
#pragma once

#include "core/abstract/record_field_values.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/quick_reply/category_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Every quick-reply category, for the category tabs of the shortcut menu: idle, loading,
// loaded or failed (the text).
struct ShortcutCategoryState {
    Q_GADGET
    QML_VALUE_TYPE(shortcutCategoryState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QVariant categories READ categoryMaps)
    Q_PROPERTY(QString message MEMBER message)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    // Kept as entities and converted by categoryMaps on each read from QML, so the property hands
    // out a fresh value, not a live view of this list.
    QList<CategoryEntity> categories;
    QString message;

    bool loading() const { return status == DataStatusEnum::loading; }
    bool hasData() const { return status == DataStatusEnum::loaded; }
    bool failed() const { return status == DataStatusEnum::failed; }
    QVariant categoryMaps() const { return record_values::toVariant(categories); }

    bool operator==(const ShortcutCategoryState&) const = default;
};
