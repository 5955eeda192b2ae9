/*
 * Turns the state of the OrderCubit provided above it into values QML can bind to.
 * componentComplete finds the holder and connects to its changes; each change runs read, which
 * rebuilds the info map and the row lists through order_view and then emits changed. The flags,
 * the message and the head numbers are taken from the holder's state when asked for, so they rely
 * on that same signal to be read again.
 */
#include "commerce/order_detail_presenter.h"

#include "commerce/commerce_texts.h"
#include "commerce/order_dialogs.h"
#include "commerce/order_view.h"
#include "core/configs/qml/holder_scope.h"
#include "cubits/order/order_cubit.h"
#include "l10n/app_localizations.h"

OrderDetailPresenter::OrderDetailPresenter(QObject* parent)
    : QObject(parent) {}

bool OrderDetailPresenter::loading() const {
    // Also true before a holder is found, so the ring shows from the start.
    return !m_order || (!m_order->state().hasData() && !m_order->state().failed());
}

bool OrderDetailPresenter::failed() const {
    return m_order && m_order->state().failed();
}

bool OrderDetailPresenter::hasData() const {
    // Tests the detail itself as well, because the getters and read dereference it after this
    // check alone.
    return m_order && m_order->state().hasData() && m_order->state().detail;
}

QString OrderDetailPresenter::message() const {
    return m_order ? order_view::failureText(commerceTexts(), m_order->state().message) : QString();
}

QString OrderDetailPresenter::detailNumber() const {
    return hasData() ? m_order->state().detail->orderId.value_or(QString()) : QString();
}

QString OrderDetailPresenter::trackingNumber() const {
    return hasData() ? m_order->state().detail->trackingNumber.value_or(QString()) : QString();
}

void OrderDetailPresenter::copyOrderNumber() {
    emit effect(OrderDialogs::copy(detailNumber(), "commerce_order_number_copied"));
}

void OrderDetailPresenter::copyTracking() {
    emit effect(OrderDialogs::copy(trackingNumber(), "commerce_tracking_number_copied"));
}

QString OrderDetailPresenter::courier() const {
    return hasData() ? m_order->state().detail->shippingCarrierOrder.value_or(QString())
                     : QString();
}

void OrderDetailPresenter::load(double buyerId, const QString& orderId, double storeId) {
    // Does nothing until componentComplete has found the holder.
    if (m_order)
        m_order->load(qint64(buyerId), orderId, qint64(storeId));
}

void OrderDetailPresenter::componentComplete() {
    m_order = providedHolder<OrderCubit>(this);
    if (m_order)
        connect(m_order, &CubitBase::stateChanged, this, &OrderDetailPresenter::read);
    // Shows at once what the holder already had before the connection was made.
    read();
}

void OrderDetailPresenter::read() {
    // Cleared first, so a state without data leaves no rows of an earlier order behind.
    m_info.clear();
    m_steps.clear();
    m_items.clear();
    m_tracking.clear();
    if (hasData()) {
        const OrderDetailEntity& detail = *m_order->state().detail;
        m_info = order_view::info(detail).toMap();
        m_steps = order_view::historySteps(detail);
        m_items = order_view::itemRows(detail);
        const QList<order_view::TrackingRow> rows = order_view::trackingRows(
            detail.trackingInfo, commerceTexts().text("commerce_unknown_day"));
        for (const order_view::TrackingRow& row : rows)
            m_tracking.append(row.toMap());
    }
    emit changed();
}
