#pragma once

#include "core/abstract/record_field_values.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/quick_reply/shortcut_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The quick replies the composer's shortcut menu offers for the current query: idle, loading,
// loaded (at most the first 50) or failed (the text).
struct ShortcutsState {
    Q_GADGET
    QML_VALUE_TYPE(shortcutsState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QVariant shortcuts READ shortcutMaps)
    Q_PROPERTY(QString message MEMBER message)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    QList<ShortcutEntity> shortcuts;
    QString message;

    bool loading() const { return status == DataStatusEnum::loading; }
    bool hasData() const { return status == DataStatusEnum::loaded; }
    bool failed() const { return status == DataStatusEnum::failed; }
    QVariant shortcutMaps() const { return record_values::toVariant(shortcuts); }

    bool operator==(const ShortcutsState&) const = default;
};
