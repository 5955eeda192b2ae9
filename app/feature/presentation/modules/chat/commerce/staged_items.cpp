/*
 * Builds display cards for the items staged in the message activity holder and removes items from
 * it. Nothing is stored here: the card lists are rebuilt from the holder's state on each read, and
 * a removal gives the holder a shortened list, whose state change reaches QML as changed(). Card
 * indexes match positions in the staged lists, because each item yields one card in the same
 * order.
 */
#include "commerce/staged_items.h"

#include "commerce/catalogue_view.h"
#include "commerce/commerce_texts.h"
#include "commerce/order_view.h"
#include "core/configs/qml/holder_scope.h"
#include "cubits/message_activity/message_activity_cubit.h"

using namespace Qt::Literals::StringLiterals;

StagedItems::StagedItems(QObject* parent)
    : QObject(parent) {}

void StagedItems::componentComplete() {
    m_activity = providedHolder<MessageActivityCubit>(this);
    if (m_activity)
        connect(m_activity, &CubitBase::stateChanged, this, &StagedItems::changed);
}

QVariantList StagedItems::products() const {
    QVariantList out;
    // The pending attachment's kind decides, not the list: staged products yield no cards while
    // the kind is something else.
    if (!m_activity || m_activity->state().attachment != MessageAttachmentEnum::product)
        return out;
    for (const ProductEntity& product : m_activity->state().products)
        out.append(catalogue_view::productCard(commerceTexts(), product));
    return out;
}

QVariantList StagedItems::orders() const {
    QVariantList out;
    if (!m_activity || m_activity->state().attachment != MessageAttachmentEnum::order)
        return out;
    for (const OrderEntity& order : m_activity->state().orders) {
        const order_view::Totals totals = order_view::totals(order);
        const QString number = order.orderId.value_or(QString());
        out.append(QVariantMap{
            {u"number"_s, number.isEmpty() ? u"-"_s : number},
            {u"image"_s, order.orderImgUrl.value_or(QString())},
            {u"hasTotal"_s, totals.hasTotal},
            {u"total"_s, totals.total},
            {u"struck"_s, totals.struck},
            {u"statusId"_s, order_view::statusTextId(order.orderStatus.value_or(u"-"_s))}});
    }
    return out;
}

void StagedItems::removeProduct(int index) {
    if (!m_activity)
        return;
    const QList<ProductEntity>& staged = m_activity->state().products;
    // The index comes from QML and may be out of range for the present list, so it is checked
    // before at() is called, which requires a valid one.
    if (index < 0 || index >= staged.size())
        return;
    const std::optional<QList<ProductEntity>> rest =
        catalogue_view::applyTick(staged, false, staged.at(index));
    m_activity->attachProducts(rest.value_or(QList<ProductEntity>()));
}

void StagedItems::removeOrder(int index) {
    if (!m_activity)
        return;
    // A copy is needed because the holder's own list is changed only through attachOrders().
    QList<OrderEntity> rest = m_activity->state().orders;
    if (index < 0 || index >= rest.size())
        return;
    // The id is copied out first, since removeIf() moves and destroys the elements it would
    // otherwise point into.
    const std::optional<QString> id = rest.at(index).orderId;
    // With ids A, B, A, removing index 0 leaves only B. Empty ids compare equal, so removing an
    // order without an id drops all such orders.
    rest.removeIf([&](const OrderEntity& order) { return order.orderId == id; });
    m_activity->attachOrders(rest);
}

qreal StagedItems::productCardWidth(qreal windowWidth, bool phone) {
    return windowWidth * (phone ? 0.8 : 0.2);
}

qreal StagedItems::orderCardWidth(qreal windowWidth, bool phone) {
    if (phone)
        return windowWidth * 0.8;
    // The limit itself belongs to the wide case: 1300 gives 260, while a window of 1200 gives 300.
    return windowWidth * (windowWidth >= wideFrom ? 0.2 : 0.25);
}
