#pragma once

#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The assistant form: the configuration being edited, and the messages its fields show after
// a check (empty: none).
struct CollectionPromptsState {
    Q_GADGET
    QML_VALUE_TYPE(collectionPromptsState)
    Q_PROPERTY(QString nameError MEMBER nameError)
    Q_PROPERTY(QString storeError MEMBER storeError)
    Q_PROPERTY(QString scheduleDayError MEMBER scheduleDayError)
    Q_PROPERTY(QString scheduleStartError MEMBER scheduleStartError)
    Q_PROPERTY(QString scheduleEndError MEMBER scheduleEndError)
    Q_PROPERTY(QString fallbackError READ fallbackErrorText)
    // The configuration by its JSON names, for the form's starting values.
    Q_PROPERTY(QVariantMap prompt READ promptMap)
public:
    PromptAIParam promptAIParam;
    QString nameError;
    QString storeError;
    QString scheduleDayError;
    QString scheduleStartError;
    QString scheduleEndError;
    // Set by a check that found no keyword; cleared by one that found some, or by the field.
    std::optional<QString> fallbackError;

    QString fallbackErrorText() const { return fallbackError.value_or(QString()); }
    QVariantMap promptMap() const { return promptAIParam.toJson().toVariantMap(); }

    bool operator==(const CollectionPromptsState&) const = default;
};
