#pragma once

#include "core/abstract/record_field_values.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/ai_assist/ai_assist_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The AI reply suggestions the composer offers for the open conversation: idle (none asked,
// reset, or the answer was for another buyer), loading, loaded or failed (the text).
struct AIAssistState {
    Q_GADGET
    QML_VALUE_TYPE(aiAssistState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool hasData READ hasData)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(QVariant suggestions READ suggestionMaps)
    Q_PROPERTY(QString message MEMBER message)
public:
    DataStatusEnum status = DataStatusEnum::idle;
    QList<AIAssistEntity> suggestions;
    QString message;

    bool loading() const { return status == DataStatusEnum::loading; }
    bool hasData() const { return status == DataStatusEnum::loaded; }
    bool failed() const { return status == DataStatusEnum::failed; }
    QVariant suggestionMaps() const { return record_values::toVariant(suggestions); }

    bool operator==(const AIAssistState&) const = default;
};
