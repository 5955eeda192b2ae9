#pragma once

#include "core/abstract/record_fields.h"
#include "feature/domain/entities/chat_assistant/chart_entity.h"
#include "feature/domain/entities/chat_assistant/custom_instruction_entity.h"
#include "feature/domain/entities/store/channel_store_entity.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

struct ChatAssistantEntity;
struct PromptAIParam;

// One full assistant template. Times of day are "HH:mm" texts.
struct ChatAssistantDetailEntity {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)

public:
    qint64 id = 0;
    std::optional<QString> title;
    std::optional<QString> createdAt;
    std::optional<QString> createdBy;
    std::optional<QString> updatedAt;
    std::optional<QString> updatedBy;
    std::optional<QList<ChannelStoreEntity>> stores;
    std::optional<bool> modeAutoReply;
    std::optional<bool> modeAssistOnly;
    std::optional<QStringList> fallback;
    // Working days, 1 Monday to 7 Sunday.
    std::optional<QList<qint64>> scheduleDays;
    std::optional<QString> scheduleStartTime;
    std::optional<QString> scheduleEndTime;
    std::optional<bool> is24Hours;
    std::optional<QString> regularShippingTime;
    std::optional<bool> samedayShipping;
    std::optional<QString> samedayShippingTime;
    std::optional<bool> instantShipping;
    std::optional<QString> instantShippingTime;
    std::optional<bool> holidayShipping;
    std::optional<bool> productRecommendation;
    // "6" Saturday, "7" Sunday, "99" national holiday.
    std::optional<QStringList> holidayShippingDays;
    std::optional<QList<CustomInstructionEntity>> customInstructions;
    std::optional<QList<ChartEntity>> charts;

    bool operator==(const ChatAssistantDetailEntity&) const = default;

    static std::span<const RecordField<ChatAssistantDetailEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static ChatAssistantDetailEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    // The list row of this template, not selected.
    ChatAssistantEntity toChatAssistantEntity() const;
    // The editable body of this template, without a preview conversation.
    PromptAIParam toPromptAIParam() const;

    // "00:00-23:59" all day, otherwise start and end time, "-" when either is missing.
    QString getTimeTitle() const;
};
