/*
 * Each state change of the buyers holder runs `follow`, which maps the active conversation's
 * channel to a tab set and acts only when the set differs. Taps come in through `select`, and both
 * paths tell the menu holder which picker shows. Either holder may be missing: without buyers
 * there is no set, without a menu the tabs still switch.
 */
#include "commerce/attachment_tabs.h"

#include "core/configs/qml/holder_scope.h"
#include "core/constants/channel_ids.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"

AttachmentTabs::AttachmentTabs(QObject* parent)
    : QObject(parent) {}

std::optional<AttachmentTabs::TabSet> AttachmentTabs::tabSetFor(std::optional<qint64> channelId) {
    if (channelId == channel_ids::shopee)
        return TabSet::shopee;
    if (channelId == channel_ids::tokopedia)
        return TabSet::tokopedia;
    if (channelId == channel_ids::lazada)
        return TabSet::lazada;
    if (channelId == channel_ids::tikTokShop)
        return TabSet::tikTokShop;
    return std::nullopt;
}

int AttachmentTabs::tabCountOf(std::optional<TabSet> set) {
    if (!set)
        return 0;
    // Lazada's count of 2 drops the voucher tab because vouchers come last in the labels and in
    // the menus of `select`.
    return *set == TabSet::lazada ? 2 : 3;
}

QStringList AttachmentTabs::labelIds() const {
    const QStringList all{QStringLiteral("commerce_tab_orders"),
                          QStringLiteral("commerce_tab_product"),
                          QStringLiteral("commerce_tab_voucher")};
    return all.first(tabCount());
}

void AttachmentTabs::componentComplete() {
    setHolders(providedHolder<BuyersCubit>(this), providedHolder<MenuAttachmentCubit>(this));
}

void AttachmentTabs::setHolders(BuyersCubit* buyers, MenuAttachmentCubit* menu) {
    m_buyers = buyers;
    m_menu = menu;
    if (m_buyers)
        connect(m_buyers, &CubitBase::stateChanged, this, &AttachmentTabs::follow);
    // Run once by hand, as a conversation that is already active would otherwise go unnoticed
    // until the next state change.
    follow();
}

void AttachmentTabs::select(int index) {
    if (index < 0 || index >= tabCount())
        return;
    // Only the signal depends on a change; tapping the current tab still shows its picker again.
    if (m_current != index) {
        m_current = index;
        emit currentChanged();
    }
    static constexpr MenuAttachmentMessageEnum menus[] = {MenuAttachmentMessageEnum::order,
                                                          MenuAttachmentMessageEnum::product,
                                                          MenuAttachmentMessageEnum::voucher};
    if (m_menu)
        m_menu->showMenu(menus[index]);
}

void AttachmentTabs::follow() {
    const ConversationEntity* conversation =
        m_buyers ? m_buyers->state().activeConversation() : nullptr;
    const std::optional<TabSet> set =
        conversation ? tabSetFor(conversation->channelId) : std::nullopt;
    // Keeps the chosen tab while the marketplace stays the same: from one Shopee conversation to
    // another tab 2 remains, from Shopee to Lazada it goes back to 0.
    if (set == m_set)
        return;
    // Both fields are set before either signal, so a binding never reads the new set with the old
    // index, such as index 2 with Lazada's two tabs.
    m_set = set;
    m_current = 0;
    emit tabSetChanged();
    emit currentChanged();
    if (m_set && m_menu)
        m_menu->showMenu(MenuAttachmentMessageEnum::order);
}
