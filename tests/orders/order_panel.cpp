/*
 * Builds the fake inbox that the order tests drive and reads back what the order list requested
 * and shows. Conversations are made as plain values and opened through the buyers holder, the
 * panel reacts to that, and the requests recorded by the fake backend are then read as queries.
 * Orders are seeded straight into the backend's world, so seeding has to come before the
 * conversation is opened if the first load is to contain them. A page that needs a parent screen
 * is created in two phases, so that it is already attached when its creation completes.
 */
#include "order_panel.h"

#include "core/abstract/keyed_list_model_base.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

ConversationEntity OrderPanel::conversation(qint64 buyerId, qint64 storeId, qint64 channelId) {
    ConversationEntity conversation;
    conversation.buyerId = buyerId;
    conversation.storeId = storeId;
    conversation.channelId = channelId;
    conversation.buyerName = u"Pembeli %1"_s.arg(buyerId);
    conversation.isClosed = false;
    return conversation;
}

void OrderPanel::open(const ConversationEntity& conversation) const {
    // The selecting step is what makes the order list reload. Going straight to selected changes
    // the active conversation but leaves the earlier rows in place.
    buyers->selectBuyer(conversation, BuyerOngoingEnum::selecting);
    buyers->selectBuyer(conversation, BuyerOngoingEnum::selected);
}

int OrderPanel::orderRows() const {
    OrderListDriver* driver = orders();
    // A missing driver gives -1 and not 0, so a test that waits for a row count can tell an absent
    // list from an empty one.
    return driver ? driver->rowModel()->rowCount() : -1;
}

QList<QUrlQuery> OrderPanel::orderQueries(qint64 buyerId) const {
    QList<QUrlQuery> queries;
    for (const RecordedRequest& request :
         world.backend.requestsTo(u"order/%1/%2/list"_s.arg(tikTokStore).arg(buyerId)))
        queries.append(QUrlQuery(QString::fromUtf8(request.query)));
    return queries;
}

void OrderPanel::seedOrders(qint64 buyerId, int count) const {
    FakeWorld& seeded = world.backend.world();
    const auto own = [&] {
        return seeded.orders
            .where([&](const QJsonObject& row) {
                return row.value(u"buyer_id"_s).toInteger() == buyerId &&
                       row.value(u"store_id"_s).toInteger() == tikTokStore;
            })
            .size();
    };
    // The current count is taken once and numbers the new rows. With 4 orders present and a count
    // of 25 it inserts INV/TEST/4 to INV/TEST/24, which is 21 rows, and a count already reached
    // inserts nothing.
    for (qsizetype number = own(); number < count; ++number)
        seeded.orders.insert({{u"order_id"_s, u"INV/TEST/%1"_s.arg(number)},
                              {u"store_id"_s, tikTokStore},
                              {u"buyer_id"_s, buyerId},
                              {u"grand_total"_s, 50000 + number},
                              {u"attachment_type"_s, 4},
                              {u"order_status"_s, u"CREATED"_s},
                              {u"channel_id"_s, tikTokChannel},
                              {u"transaction_date"_s, u"2023-01-01 10:00:00"_s},
                              {u"items"_s, QJsonArray()},
                              {u"order_history"_s, QJsonArray()},
                              {u"tracking_info"_s, QJsonArray()}});
}

QQuickItem* OrderPanel::makePage(QQmlComponent& component, QObject* screen) const {
    QObject* made = component.beginCreate(qmlContext(screen));
    auto* page = qobject_cast<QQuickItem*>(made);
    if (!page)
        return nullptr;
    // Both parents are set between beginCreate and completeCreate, so completion handlers already
    // find the screen above the page. The QObject parent also makes the screen delete the page if
    // the caller has not done so first.
    page->setParent(screen);
    page->setParentItem(tree.window()->contentItem());
    component.completeCreate();
    page->setSize(tree.window()->contentItem()->size());
    return page;
}
