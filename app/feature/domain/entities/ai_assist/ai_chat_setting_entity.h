#pragma once

#include "core/abstract/record_fields.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

// The AI auto-reply setting of one conversation. `hasTemplate` ("template"; the word is taken in
// C++) tells whether an AI assistant template covers the conversation's store.
struct AIChatSettingEntity {
    Q_GADGET

public:
    std::optional<bool> isAiActive;
    std::optional<bool> hasTemplate;
    std::optional<QString> nonactiveAiAt;
    std::optional<QString> nonactiveAiBy;

    struct Changes {
        std::optional<bool> isAiActive;
        std::optional<QString> nonactiveAiAt;
        std::optional<QString> nonactiveAiBy;
        // Clears both non-active fields, whatever else is given.
        bool nullableNonactive = false;
    };

    bool operator==(const AIChatSettingEntity&) const = default;

    static std::span<const RecordField<AIChatSettingEntity>> fields();
    Q_INVOKABLE QVariantMap toVariantMap() const;

    static AIChatSettingEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    // `hasTemplate` is always kept.
    AIChatSettingEntity copyWith(const Changes& changes) const;
};
