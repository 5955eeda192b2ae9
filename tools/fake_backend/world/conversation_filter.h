#pragma once

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class FakeWorld;
struct RouteRequest;

// The inbox's filters as the list query carries them: search, status ("unread", "unreply",
// "opened", "closed"), stores, saved view, tags, sentiment and order id.
struct ConversationFilter {
    QString search;
    QString status;
    QSet<qint64> storeIds;
    QSet<qint64> tagIds;
    QString sentiment;
    QString orderId;
    std::optional<QJsonObject> view;
    qint64 userId = 0;

    static ConversationFilter fromQuery(const FakeWorld& world, const RouteRequest& request,
                                        qint64 userId);
    // The filter of a saved view alone, for its conversation count.
    static ConversationFilter ofView(const QJsonObject& view, qint64 userId);

    bool accepts(const FakeWorld& world, const QJsonObject& conversation) const;
    // Matching conversations, most recent first.
    QList<QJsonObject> apply(const FakeWorld& world) const;
};

// "[1, 2]" (or "1,2") as ids; anything that is no integer is skipped.
QSet<qint64> idsFromListText(const QString& text);
