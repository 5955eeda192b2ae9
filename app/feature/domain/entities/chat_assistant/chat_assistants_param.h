#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <optional>

// Page query of the assistant template list.
struct ChatAssistantsParam {
    Q_GADGET
    Q_PROPERTY(qint64 page MEMBER page)

public:
    static constexpr qint64 pageSize = 25;

    // No screen searches the templates, so there is no search text and the query carries
    // the bare key "q".
    std::optional<QString> search;
    qint64 page = 0;

    bool operator==(const ChatAssistantsParam&) const = default;

    QJsonObject toJson() const;
    ChatAssistantsParam copyWith(qint64 newPage) const;
};
