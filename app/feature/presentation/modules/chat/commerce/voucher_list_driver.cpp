/*
 * Feeds a panel with the active conversation's vouchers and sends or stages a chosen row.
 * PanelListDriver calls in through the overrides, findList supplies the VouchersCubit, and the
 * loads run detached, so results come back only as state changes reported through
 * listStateChanged. The cubit's state is the source for the summary, the rows and the check before
 * sending, while m_rows holds what showRows last handed it. findList has to succeed before
 * firstLoad, follow or nextPage reach the cubit, because they use m_vouchers unchecked.
 */
#include "commerce/voucher_list_driver.h"

#include "commerce/catalogue_view.h"
#include "commerce/commerce_texts.h"
#include "core/configs/qml/holder_scope.h"
#include "core/utils/detached_task.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "cubits/vouchers/vouchers_cubit.h"

VoucherListDriver::VoucherListDriver(QObject* parent)
    : PanelListDriver(parent)
    , m_rows([](const VoucherEntity& voucher) { return voucher.voucherId.value_or(QString()); },
             this) {
    m_rows.addExtraRole("card", [this](const VoucherEntity& voucher, int) {
        // m_channelId is read when the card is built, not when the role is added. It is -1 until
        // firstLoad sets it, and follow leaves it alone.
        return QVariant(
            catalogue_view::voucherCard(commerceTexts(), voucher, m_channelId.value_or(-1)));
    });
}

VoucherListDriver::~VoucherListDriver() = default;

PanelListDriver::Summary VoucherListDriver::summary() const {
    if (!m_vouchers)
        return {};
    const VouchersState& state = m_vouchers->state();
    return {state.param.page, state.messageError, state.vouchers.size(), state.loading(),
            state.isLastPage};
}

bool VoucherListDriver::findList() {
    m_vouchers = providedHolder<VouchersCubit>(this);
    if (!m_vouchers)
        return false;
    connect(m_vouchers, &CubitBase::stateChanged, this, &VoucherListDriver::listStateChanged);
    return true;
}

void VoucherListDriver::firstLoad(const ConversationEntity& conversation) {
    m_channelId = conversation.channelId;
    if (conversation.storeId && conversation.channelId)
        load(*conversation.channelId, *conversation.storeId);
}

// Compares stores only. With store 12 listed, another conversation of store 12 keeps the list and
// one of store 15 loads anew; a conversation without a store counts as -1.
void VoucherListDriver::follow(const ConversationEntity& conversation) {
    const qint64 storeId = conversation.storeId.value_or(-1);
    if (storeId != m_vouchers->state().param.storeId)
        load(conversation.channelId.value_or(-1), storeId);
}

void VoucherListDriver::load(qint64 channelId, qint64 storeId) {
    VoucherParam param;
    param.channelId = channelId;
    param.storeId = storeId;
    param.status = QStringLiteral("ongoing");
    runDetached(m_vouchers->getVouchers(false, param));
}

void VoucherListDriver::nextPage() {
    runDetached(m_vouchers->getVouchers());
}

void VoucherListDriver::restart() {
    if (m_vouchers)
        runDetached(m_vouchers->getVouchers(true));
}

void VoucherListDriver::showRows() {
    if (m_vouchers)
        m_rows.setItems(m_vouchers->state().vouchers);
}

// The row indexes the cubit's current list. The returned pointer goes into that state, so callers
// use it at once and must not keep it across a state change.
const VoucherEntity* VoucherListDriver::sendable(int row) const {
    const ConversationEntity* conversation = active();
    if (!m_vouchers || !conversation || !conversation->storeId || closed() || row < 0 ||
        row >= m_vouchers->state().vouchers.size())
        return nullptr;
    // The list may still belong to an earlier conversation, as follow does not compare channels. A
    // list for store 12 on channel 4 gives nothing to a conversation of store 12 on channel 64.
    const VoucherParam& listedFor = m_vouchers->state().param;
    if (listedFor.storeId != *conversation->storeId ||
        listedFor.channelId != conversation->channelId.value_or(-1))
        return nullptr;
    const VoucherEntity& voucher = m_vouchers->state().vouchers.at(row);
    return voucher.enable ? &voucher : nullptr;
}

bool VoucherListDriver::send(int row) {
    const VoucherEntity* voucher = sendable(row);
    if (!voucher || !sender())
        return false;
    const ConversationEntity& conversation = *active();
    MessageCubit::Reply reply;
    // The voucher is turned into JSON before the detached send starts, so a later reload cannot
    // change what is sent.
    reply.extraInfo = voucher->toJson();
    runDetached(sender()->replyMessageToMarketPlace(conversation.buyerId, *conversation.storeId,
                                                    std::move(reply)));
    return true;
}

bool VoucherListDriver::stage(int row) {
    const VoucherEntity* voucher = sendable(row);
    if (!voucher || !activity())
        return false;
    activity()->attachVouchers({*voucher});
    return true;
}
