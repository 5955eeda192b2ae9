#pragma once

#include "commerce/order_list_driver.h"
#include "list_page.h"

#include <QJsonObject>

class QQmlComponent;
class QQuickItem;

// The desktop inbox with one conversation open and its commerce panel showing, and the seeded
// conversations the order tests open.
struct OrderPanel : ListPage {
    // TikTok Shop store 801: buyers 90009 and 90039 have 4 orders each.
    static constexpr qint64 buyerA = 90009;
    static constexpr qint64 buyerB = 90039;
    static constexpr qint64 tikTokStore = 801;
    static constexpr qint64 tikTokChannel = 131076;

    static ConversationEntity conversation(qint64 buyerId, qint64 storeId = tikTokStore,
                                           qint64 channelId = tikTokChannel);

    // Makes the conversation active the way a click does: being chosen, then chosen.
    void open(const ConversationEntity& conversation) const;
    void open(qint64 buyerId) const { open(conversation(buyerId)); }
    OrderListDriver* orders() const { return tree.find<OrderListDriver>("orderListDriver"); }
    int orderRows() const;
    // The order list requests for this buyer in the TikTok Shop store.
    QList<QUrlQuery> orderQueries(qint64 buyerId) const;
    // The replies sent into this conversation, as their JSON bodies.
    QList<QJsonObject> replies(qint64 buyerId) const {
        return postBodiesTo(QStringLiteral("chat/session/%1/reply").arg(buyerId));
    }
    // A picker page as the phone conversation screen makes one: a child of that screen, where
    // it finds the screen's holders, shown over the window.
    QQuickItem* makePage(QQmlComponent& component, QObject* screen) const;
    // Adds orders of the buyer in the TikTok Shop store until it has `count`.
    void seedOrders(qint64 buyerId, int count) const;
};
