#pragma once

#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/ai_assist/ai_chat_setting_entity.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The AI auto-reply switch of the open conversation: the setting (none before a load, after a
// reset, after a failed load or an answer for another buyer), the fetch status and the text of
// the last failure.
struct AISettingState {
    Q_GADGET
    QML_VALUE_TYPE(aiSettingState)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool loaded READ loaded)
    Q_PROPERTY(bool failed READ failed)
    Q_PROPERTY(bool isAiActive READ isAiActive)
    Q_PROPERTY(bool hasTemplate READ hasTemplate)
    Q_PROPERTY(QVariant setting READ settingValue)
    Q_PROPERTY(QString message READ messageText)
public:
    std::optional<AIChatSettingEntity> setting;
    DataStatusEnum fetchStatus = DataStatusEnum::idle;
    std::optional<QString> messageError;

    bool loading() const { return fetchStatus == DataStatusEnum::loading; }
    bool loaded() const { return fetchStatus == DataStatusEnum::loaded; }
    bool failed() const { return fetchStatus == DataStatusEnum::failed; }
    bool isAiActive() const { return setting && setting->isAiActive.value_or(false); }
    bool hasTemplate() const { return setting && setting->hasTemplate.value_or(false); }
    QVariant settingValue() const {
        return setting ? QVariant(setting->toVariantMap()) : QVariant::fromValue(nullptr);
    }
    QString messageText() const { return messageError.value_or(QString()); }

    bool operator==(const AISettingState&) const = default;
};
