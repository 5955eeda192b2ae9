#pragma once

#include "world/json_table.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QObject>

// The seeded world the backend serves, in the wire format, kept in memory. Routes read and
// change it; every change is announced, so a realtime route can follow it.
class FakeWorld : public QObject {
    Q_OBJECT
public:
    explicit FakeWorld(QObject* parent = nullptr);

    // Reads the world's seed files of `folder` (each optional). Every time in the seed moves
    // by the same amount, so that its "anchor_time" becomes `now`. False with a reason on a
    // bad file.
    bool load(const QString& folder, const QDateTime& now, QString* error);

    // Stores, channels and what can be connected.
    JsonTable stores{QStringLiteral("store_id")};
    JsonTable omnichannelStores{QStringLiteral("store_id")};
    QJsonArray channels;
    QJsonArray integrations;

    // The inbox: one conversation per buyer, the buyer's details and every message.
    JsonTable conversations{QStringLiteral("buyer_id")};
    JsonTable buyerDetails{QStringLiteral("buyer_id")};
    JsonTable messages{QStringLiteral("message_id")};

    // Commerce.
    JsonTable orders{QStringLiteral("order_id")};
    JsonTable products{QStringLiteral("product_id")};
    JsonTable vouchers{QStringLiteral("voucher_id")};
    JsonTable stickers{QStringLiteral("sticker_id")};

    // Inbox tools and templates.
    JsonTable tags{QStringLiteral("tag_id")};
    JsonTable views{QStringLiteral("view_id")};
    JsonTable categories{QStringLiteral("category_id")};
    JsonTable quickReplies{QStringLiteral("fr_id")};
    JsonTable autoReplies{QStringLiteral("auto_reply_id")};
    JsonTable assistants{QStringLiteral("id")};

    // People and the account.
    JsonTable users{QStringLiteral("user_id")};
    JsonTable groups{QStringLiteral("group_id")};
    QHash<QString, QJsonObject> settings; // by e-mail
    QJsonObject defaultSettings;
    QJsonObject features;
    QJsonArray changelogs;
    QHash<QString, QString> resetTokens; // token -> e-mail
    int globalSyncPollsLeft = 0;

    const QJsonObject* userByEmail(const QString& email) const;
    QJsonObject* userByEmail(const QString& email);

    // Position of a conversation in the inbox: larger is more recent; unique.
    qint64 activityOf(qint64 buyerId) const { return m_activity.value(buyerId); }
    // Moves a conversation to the top of the inbox.
    void touch(qint64 buyerId);

    // Appends a message to a buyer's history, gives it the next id and announces it.
    QJsonObject addMessage(QJsonObject message);

    // "2024-05-02T08:15:30+07:00" for now, in the sellers' time zone.
    static QString now();
    // The time written on a new message: now, moved by the clock offset, so tests and the demo
    // can show a server whose clock is behind or ahead of the app's computer.
    QString messageTime() const;
    void setClockOffset(qint64 seconds) { m_clockOffset = seconds; }
    qint64 clockOffset() const { return m_clockOffset; }

    void announce(const QString& area) { emit changed(area); }

signals:
    // Something in `area` ("conversations", "tags", "users", ...) changed.
    void changed(const QString& area);
    // A message was added to a conversation (by a reply, or later by a buyer).
    void messageAdded(const QJsonObject& message, const QJsonObject& conversation);

private:
    QHash<qint64, qint64> m_activity;
    qint64 m_clockOffset = 0;
};
