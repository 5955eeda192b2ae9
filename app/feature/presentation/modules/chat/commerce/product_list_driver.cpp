/*
 * Fills the shared list driver with a store's products and links their ticks to the composer's
 * staged products. Rows come from the products holder, while the tick state comes from the message
 * activity holder, so each has its own path: listStateChanged() for the rows and stagedChanged()
 * for the ticks. tick() never marks a row itself; it hands a new staged list to the activity
 * holder, whose state the "selected" role reads.
 */
#include "commerce/product_list_driver.h"

#include "commerce/catalogue_view.h"
#include "commerce/commerce_texts.h"
#include "core/configs/qml/holder_scope.h"
#include "core/utils/detached_task.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "cubits/products/products_cubit.h"
#include "l10n/app_localizations.h"

ProductListDriver::ProductListDriver(QObject* parent)
    : PanelListDriver(parent)
    , m_rows([](const ProductEntity& product) { return product.productId.value_or(-1); }, this) {
    m_rows.addExtraRole("card", [](const ProductEntity& product, int) {
        return QVariant(catalogue_view::productCard(commerceTexts(), product));
    });
    // This value depends on the activity holder rather than on the product, so the role's index is
    // kept to let stagedChanged() announce it without new rows.
    m_selectedRole = m_rows.addExtraRole("selected", [this](const ProductEntity& product, int) {
        return QVariant(activity() && catalogue_view::isStaged(product.productId.value_or(-1),
                                                               activity()->state().products));
    });
    // selectable() also depends on closed(), so a change of conversation has to refresh the
    // bindings on it.
    connect(this, &PanelListDriver::conversationChanged, this,
            &ProductListDriver::selectionChanged);
}

ProductListDriver::~ProductListDriver() = default;

bool ProductListDriver::selectable() const {
    return activity() && activity()->state().activity != MessageActivityEnum::onEditMessage &&
           !closed();
}

int ProductListDriver::stagedCount() const {
    return activity() ? int(activity()->state().products.size()) : 0;
}

PanelListDriver::Summary ProductListDriver::summary() const {
    // The default summary has page 0 and no error, which the base class shows as the skeleton.
    if (!m_products)
        return {};
    const ProductsState& state = m_products->state();
    return {state.param.page, state.messageError, state.products.size(), state.loading(),
            state.isLastPage};
}

bool ProductListDriver::findList() {
    m_products = providedHolder<ProductsCubit>(this);
    if (!m_products)
        return false;
    connect(m_products, &CubitBase::stateChanged, this, &ProductListDriver::listStateChanged);
    if (activity())
        connect(activity(), &CubitBase::stateChanged, this, &ProductListDriver::stagedChanged);
    return true;
}

void ProductListDriver::firstLoad(const ConversationEntity& conversation) {
    if (conversation.storeId)
        load(*conversation.storeId);
}

void ProductListDriver::follow(const ConversationEntity& conversation) {
    // A missing store id counts as -1. Going from store 12 to a conversation without a store thus
    // starts a new query, while another conversation of store 12 keeps its rows and its search.
    const qint64 storeId = conversation.storeId.value_or(-1);
    if (storeId != m_products->state().param.storeId)
        load(storeId);
}

void ProductListDriver::load(qint64 storeId) {
    ProductParam param;
    param.storeId = storeId;
    runDetached(m_products->getProducts(false, param));
}

void ProductListDriver::nextPage() {
    runDetached(m_products->getProducts());
}

void ProductListDriver::restart() {
    // refresh() can be called from QML even when no holder was found, hence the check.
    if (m_products)
        runDetached(m_products->getProducts(true));
}

void ProductListDriver::showRows() {
    if (m_products)
        m_rows.setItems(m_products->state().products);
}

void ProductListDriver::stagedChanged() {
    m_rows.extraRoleChanged(m_selectedRole);
    emit selectionChanged();
}

void ProductListDriver::tick(int row, bool value) {
    if (!m_products || !activity() || !selectable() || row < 0 ||
        row >= m_products->state().products.size())
        return;
    // Rows of another store than the conversation's are never staged for it.
    const ConversationEntity* conversation = active();
    // After a switch from store 12 to store 15 the old rows can still be showing until the new
    // load takes over; a tick on them is ignored.
    if (!conversation || conversation->storeId.value_or(-1) != m_products->state().param.storeId)
        return;
    const std::optional<QList<ProductEntity>> next = catalogue_view::applyTick(
        activity()->state().products, value, m_products->state().products.at(row));
    // An empty optional is the refusal, for example a sixth product on top of five; the staged
    // list then stays as it was.
    if (!next) {
        emit effect(Effect::toastError(commerceTexts().text("commerce_most_products")));
        return;
    }
    activity()->attachProducts(*next);
}
