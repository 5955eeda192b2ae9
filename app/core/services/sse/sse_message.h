#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

// One server-sent event; each part may be absent.
struct SseMessage {
    std::optional<QString> id;
    std::optional<QString> event;
    std::optional<QString> data;

    bool operator==(const SseMessage&) const = default;

    // "SseMessage(id: 7, event: message, data: {...})", an absent part written as "null".
    QString toString() const;
};

Q_DECLARE_METATYPE(SseMessage)
