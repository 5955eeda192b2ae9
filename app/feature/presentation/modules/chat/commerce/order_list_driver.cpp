/*
 * Connects the order list to the OrdersCubit provided above it and carries out the actions of a
 * row. Loading runs from a conversation through load to the holder, whose state changes are passed
 * on as listStateChanged; showRows then copies the orders into the row model. Row actions look the
 * order up in the holder's current state by index. Sending and staging further require that the
 * list was loaded for the active conversation.
 */
#include "commerce/order_list_driver.h"

#include "commerce/commerce_texts.h"
#include "commerce/order_dialogs.h"
#include "commerce/order_view.h"
#include "core/configs/qml/holder_scope.h"
#include "core/utils/detached_task.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "cubits/orders/orders_cubit.h"

#include <QClipboard>
#include <QGuiApplication>

OrderListDriver::OrderListDriver(QObject* parent)
    : PanelListDriver(parent)
    , m_rows([](const OrderEntity& order) { return order.orderId.value_or(QString()); }, this) {
    // The texts are asked for inside the function, so a card built later uses the language current
    // then.
    m_rows.addExtraRole("card", [](const OrderEntity& order, int) {
        return QVariant(order_view::card(commerceTexts(), order).toMap());
    });
}

OrderListDriver::~OrderListDriver() = default;

PanelListDriver::Summary OrderListDriver::summary() const {
    if (!m_orders)
        return {};
    const OrdersState& state = m_orders->state();
    return {state.param.page, state.messageError, state.orders.size(), state.loading(),
            state.isLastPage};
}

bool OrderListDriver::findList() {
    m_orders = providedHolder<OrdersCubit>(this);
    if (!m_orders)
        return false;
    connect(m_orders, &CubitBase::stateChanged, this, &OrderListDriver::listStateChanged);
    return true;
}

void OrderListDriver::firstLoad(const ConversationEntity& conversation) {
    load(conversation);
}

void OrderListDriver::follow(const ConversationEntity& conversation) {
    load(conversation);
}

void OrderListDriver::load(const ConversationEntity& conversation) {
    // No store means no request, and the holder's state is left as it is.
    if (!conversation.storeId)
        return;
    OrderParam param;
    param.buyerId = conversation.buyerId;
    param.storeId = *conversation.storeId;
    runDetached(m_orders->getOrders(false, param));
}

void OrderListDriver::nextPage() {
    runDetached(m_orders->getOrders());
}

void OrderListDriver::restart() {
    // Passes no buyer or store, and this class keeps none: only load names them.
    if (m_orders)
        runDetached(m_orders->getOrders(true));
}

void OrderListDriver::showRows() {
    if (m_orders)
        m_rows.setItems(m_orders->state().orders);
}

const OrderEntity* OrderListDriver::orderAt(int row) const {
    // The index comes from QML and the list may have shrunk since, so both ends are checked. The
    // pointer returned leads into the holder's state; use it at once and do not keep it past a
    // state change.
    if (!m_orders || row < 0 || row >= m_orders->state().orders.size())
        return nullptr;
    return &m_orders->state().orders.at(row);
}

const OrderEntity* OrderListDriver::ownOrder(int row) const {
    const OrderEntity* order = orderAt(row);
    const ConversationEntity* conversation = active();
    if (!order || !conversation || !conversation->storeId)
        return nullptr;
    // After a switch the list can still hold the previous conversation's orders. With orders
    // listed for buyer 7 in store 3 and buyer 8 now active, the ids differ and null is returned,
    // so send and stage refuse the row instead of putting it in the wrong conversation.
    const OrderParam& listedFor = m_orders->state().param;
    const bool same =
        listedFor.buyerId == conversation->buyerId && listedFor.storeId == *conversation->storeId;
    return same ? order : nullptr;
}

bool OrderListDriver::send(int row) {
    const OrderEntity* order = ownOrder(row);
    if (!order || closed() || !sender())
        return false;
    // Both dereferences rest on ownOrder, which returned an order only after finding an active
    // conversation with a store.
    const ConversationEntity& conversation = *active();
    MessageCubit::Reply reply;
    // The whole order travels as JSON in the reply's extra info.
    reply.extraInfo = order->toJson();
    runDetached(sender()->replyMessageToMarketPlace(conversation.buyerId, *conversation.storeId,
                                                    std::move(reply)));
    // True means the sending was started; its outcome is not waited for.
    return true;
}

bool OrderListDriver::stage(int row) {
    const OrderEntity* order = ownOrder(row);
    if (!order || !activity())
        return false;
    // The order is passed as a list of one.
    activity()->attachOrders({*order});
    return true;
}

void OrderListDriver::openDetail(int row, QQuickItem* caller) {
    const OrderEntity* order = orderAt(row);
    const ConversationEntity* conversation = active();
    if (order && conversation)
        OrderDialogs::openDetail(caller, conversation, order->orderId);
}

void OrderListDriver::openTracking(int row, QQuickItem* caller) {
    const OrderEntity* order = orderAt(row);
    const ConversationEntity* conversation = active();
    if (order && conversation)
        OrderDialogs::openTracking(caller, conversation, order->orderId);
}

void OrderListDriver::copyNumber(int row) {
    const OrderEntity* order = orderAt(row);
    const QString number = order ? order->orderId.value_or(QString()) : QString();
    emit effect(OrderDialogs::copy(number, "commerce_order_number_copied"));
}
