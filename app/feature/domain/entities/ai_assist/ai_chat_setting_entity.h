#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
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

    static AIChatSettingEntity fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    // `hasTemplate` is always kept.
    AIChatSettingEntity copyWith(const Changes& changes) const;
};
