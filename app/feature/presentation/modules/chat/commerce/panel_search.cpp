/*
 * Turns typing, refreshing and status choices into queries on one of three list holders.
 * setHolders() casts the given list to each holder type, so at most one of the three pointers is
 * set, and the later methods branch on whichever that is. Typing passes through a delay before
 * search() builds a query from the conversation active at that moment. Changes in the list holder
 * come back through listStateChanged(), which updates the bindings and tells the field when to
 * empty itself.
 */
#include "commerce/panel_search.h"

#include "core/configs/qml/holder_scope.h"
#include "core/constants/channel_ids.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/orders/orders_cubit.h"
#include "cubits/products/products_cubit.h"
#include "cubits/vouchers/vouchers_cubit.h"

PanelSearch::PanelSearch(QObject* parent)
    : PanelSearch(Clock::system(), parent) {}

PanelSearch::PanelSearch(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock) {}

PanelSearch::~PanelSearch() = default;

void PanelSearch::componentComplete() {
    QObject* list = nullptr;
    switch (m_kind) {
    case Kind::orders:
        list = providedHolder<OrdersCubit>(this);
        break;
    case Kind::products:
        list = providedHolder<ProductsCubit>(this);
        break;
    case Kind::vouchers:
        list = providedHolder<VouchersCubit>(this);
        break;
    }
    // The lookup needs the parents and the kind in place, so it waits for componentComplete(); a
    // holder that is not found is passed on as null.
    setHolders(m_kind, providedHolder<BuyersCubit>(this), list);
}

void PanelSearch::setHolders(Kind kind, BuyersCubit* buyers, QObject* list) {
    m_kind = kind;
    m_buyers = buyers;
    m_orders = qobject_cast<OrdersCubit*>(list);
    m_products = qobject_cast<ProductsCubit*>(list);
    m_vouchers = qobject_cast<VouchersCubit*>(list);
    if (list)
        connect(qobject_cast<CubitBase*>(list), &CubitBase::stateChanged, this,
                &PanelSearch::listStateChanged);
    if (m_buyers)
        connect(m_buyers, &CubitBase::stateChanged, this, &PanelSearch::conversationChanged);
    // The field's bindings were read before the holders were known: they read again now,
    // before the first frame, not only once a holder changes.
    emit conversationChanged();
    emit listChanged();
    emit statusChanged();
}

void PanelSearch::listStateChanged() {
    emit listChanged();
    emit statusChanged();
    std::optional<QString> q;
    if (m_orders)
        q = m_orders->state().param.q;
    else if (m_products)
        q = m_products->state().param.q;
    else if (m_vouchers)
        q = m_vouchers->state().param.q;
    // Only an absent search text resets the field. Clearing the field by hand searches with a text
    // that is present but empty, so it does not come back as a reset.
    if (!q)
        emit queryReset();
}

int PanelSearch::status() const {
    // Any status other than "upcoming", and a missing voucher holder, reads as ongoing.
    return m_vouchers && m_vouchers->state().param.status == QLatin1String("upcoming") ? upcoming
                                                                                       : ongoing;
}

bool PanelSearch::listLoading() const {
    if (m_orders)
        return m_orders->state().loading();
    if (m_products)
        return m_products->state().loading();
    return m_vouchers && m_vouchers->state().loading();
}

bool PanelSearch::searchShown() const {
    const ConversationEntity* conversation =
        m_buyers ? m_buyers->state().activeConversation() : nullptr;
    // The field stays visible while no conversation is active, and also when the conversation has
    // no channel id, since an empty optional differs from the Shopee id.
    return m_kind != Kind::vouchers || !conversation ||
           conversation->channelId != channel_ids::shopee;
}

void PanelSearch::textEdited(const QString& text) {
    // Storing the new timer drops the one still waiting. Edits at 0 ms and 300 ms therefore give a
    // single search at 800 ms, with the second text.
    m_pending = m_clock.singleShot(searchDelay, [this, text] { search(text); });
}

void PanelSearch::search(const QString& text) {
    // The conversation is read when the delay ends, not when the text was typed, so a switch in
    // between sends the search to the newly active one.
    const ConversationEntity* conversation =
        m_buyers ? m_buyers->state().activeConversation() : nullptr;
    if (!conversation || !conversation->storeId)
        return;
    const qint64 storeId = *conversation->storeId;
    if (m_orders) {
        // Starting from a fresh parameter object carries no page over from the previous query.
        OrderParam param;
        param.buyerId = conversation->buyerId;
        param.storeId = storeId;
        param.q = text;
        runDetached(m_orders->getOrders(false, param));
    } else if (m_products) {
        ProductParam param;
        param.storeId = storeId;
        param.q = text;
        runDetached(m_products->getProducts(false, param));
    } else if (m_vouchers && conversation->channelId) {
        VoucherParam param;
        param.channelId = *conversation->channelId;
        param.storeId = storeId;
        // The status chip's choice has to be copied into the new query, otherwise searching would
        // lose it.
        param.status = m_vouchers->state().param.status;
        param.q = text;
        runDetached(m_vouchers->getVouchers(false, param));
    }
}

void PanelSearch::refresh() {
    if (listLoading())
        return;
    if (m_orders)
        runDetached(m_orders->getOrders(true));
    else if (m_products)
        runDetached(m_products->getProducts(true));
    else if (m_vouchers)
        runDetached(m_vouchers->getVouchers(true, std::nullopt, true));
}

void PanelSearch::chooseStatus(int status) {
    // QML passes a plain int, so numbers outside the two chip values are dropped here.
    if (status != ongoing && status != upcoming)
        return;
    if (!m_vouchers)
        return;
    // Copying the held parameters keeps the channel, store and search text while only the status
    // changes.
    VoucherParam param = m_vouchers->state().param;
    param.status = status == ongoing ? QStringLiteral("ongoing") : QStringLiteral("upcoming");
    // A token belongs to the query that gave it.
    param.nextPageToken.reset();
    runDetached(m_vouchers->getVouchers(false, param, true));
}
