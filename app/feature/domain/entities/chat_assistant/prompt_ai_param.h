#pragma once

#include "feature/domain/entities/chat_assistant/ai_message_entity.h"
#include "feature/domain/entities/chat_assistant/chart_entity.h"
#include "feature/domain/entities/chat_assistant/custom_instruction_entity.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// The body that creates, updates and previews an assistant template. A new template starts
// with both mode flags false and everything else empty.
struct PromptAIParam {
    Q_GADGET

public:
    // Empty for a new template; a copy never changes it.
    std::optional<qint64> id;
    // The preview conversation so far; empty outside the preview.
    std::optional<QList<AIMessageEntity>> content;
    std::optional<QString> title;
    std::optional<QList<qint64>> storeIds;
    std::optional<bool> modeAutoReply = false;
    std::optional<bool> modeAssistOnly = false;
    std::optional<QStringList> fallback;
    std::optional<QList<qint64>> scheduleDays;
    std::optional<QString> scheduleStartTime;
    std::optional<QString> scheduleEndTime;
    std::optional<bool> is24Hours;
    std::optional<QString> regularShippingTime;
    std::optional<bool> instantShipping;
    std::optional<QString> instantShippingTime;
    std::optional<bool> samedayShipping;
    std::optional<QString> samedayShippingTime;
    std::optional<bool> holidayShipping;
    std::optional<bool> productRecommendation;
    std::optional<QStringList> holidayShippingDays;
    std::optional<QList<CustomInstructionEntity>> customInstructions;
    std::optional<QList<ChartEntity>> charts;

    bool operator==(const PromptAIParam&) const = default;

    QJsonObject toJson() const;

    // A change left empty keeps the current value. A clearing flag wins over a value given in
    // the same call.
    struct Changes {
        std::optional<QString> title;
        std::optional<QList<AIMessageEntity>> content;
        std::optional<QList<qint64>> storeIds;
        std::optional<bool> modeAutoReply;
        std::optional<bool> modeAssistOnly;
        std::optional<QStringList> fallback;
        std::optional<QList<qint64>> scheduleDays;
        std::optional<QString> scheduleStartTime;
        std::optional<QString> scheduleEndTime;
        std::optional<bool> is24Hours;
        std::optional<QString> regularShippingTime;
        std::optional<bool> instantShipping;
        std::optional<QString> instantShippingTime;
        std::optional<bool> samedayShipping;
        std::optional<QString> samedayShippingTime;
        std::optional<bool> holidayShipping;
        std::optional<bool> productRecommendation;
        std::optional<QStringList> holidayShippingDays;
        std::optional<QList<CustomInstructionEntity>> customInstructions;
        std::optional<QList<ChartEntity>> charts;
        // All-day working: clears both the start and the end time.
        bool nullableScheduleStartTime = false;
        bool nullableSamedayShippingTime = false;
        bool nullableInstantShippingTime = false;
        bool nullableHolidayShippingDays = false;
    };
    PromptAIParam copyWith(const Changes& changes) const;

    // Every shipping question is answered: a regular cut-off, and same-day, instant and
    // holiday shipping each either off or on with its cut-off or days.
    bool validateShippingQuestion() const;
};
