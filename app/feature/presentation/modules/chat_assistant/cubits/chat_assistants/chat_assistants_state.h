#pragma once

#include "core/abstract/record_field_values.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistants_param.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The assistant list so far: the query of the last page asked for (page 0 before the first),
// every row in the order received with the local edits applied, whether the last page came
// back empty, when it last changed, and the last failure's text.
struct ChatAssistantsState {
    Q_GADGET
    QML_VALUE_TYPE(chatAssistantsState)
    Q_PROPERTY(qint64 page READ page)
    Q_PROPERTY(QVariant chatAssistants READ rowMaps)
    Q_PROPERTY(bool isLastPage MEMBER isLastPage)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(bool empty READ empty)
    Q_PROPERTY(QString messageError READ messageErrorText)
public:
    ChatAssistantsParam param;
    QList<ChatAssistantEntity> chatAssistants;
    bool isLastPage = false;
    std::optional<qint64> time;
    std::optional<QString> messageError;
    DataStatusEnum status = DataStatusEnum::idle;

    qint64 page() const { return param.page; }
    bool loading() const { return status == DataStatusEnum::loading; }
    bool failed() const { return status == DataStatusEnum::failed; }
    bool empty() const { return status == DataStatusEnum::loaded && chatAssistants.isEmpty(); }
    QString messageErrorText() const { return messageError.value_or(QString()); }
    QVariant rowMaps() const { return record_values::toVariant(chatAssistants); }

    bool operator==(const ChatAssistantsState&) const = default;
};
