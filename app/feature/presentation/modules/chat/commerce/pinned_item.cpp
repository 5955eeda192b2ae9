/*
 * Supplies two banners with display values from the pinned item and opens its target on a tap. The
 * maps are built anew from the pinned holder's state on each read, and that holder's state changes
 * are forwarded as changed() so that QML reads them again. Opening an order also needs the inbox
 * holder, for the active conversation, while opening a product needs only its link.
 */
#include "commerce/pinned_item.h"

#include "commerce/catalogue_view.h"
#include "commerce/commerce_texts.h"
#include "commerce/order_dialogs.h"
#include "commerce/order_view.h"
#include "core/configs/qml/holder_scope.h"
#include "core/platform/url_opener.h"
#include "cubits/attachment_pinned/attachment_pinned_cubit.h"
#include "cubits/buyers/buyers_cubit.h"
#include "feature/presentation/widgets/open_link.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

#include <QUrl>

using namespace Qt::Literals::StringLiterals;

PinnedItem::PinnedItem(QObject* parent)
    : QObject(parent) {}

void PinnedItem::componentComplete() {
    m_pinned = providedHolder<AttachmentPinnedCubit>(this);
    m_buyers = providedHolder<BuyersCubit>(this);
    if (m_pinned)
        connect(m_pinned, &CubitBase::stateChanged, this, &PinnedItem::changed);
}

QVariantMap PinnedItem::order() const {
    // An empty map tells the banner that no order is pinned; product() follows the same rule.
    if (!m_pinned || !m_pinned->state().order)
        return {};
    const OrderEntity& order = *m_pinned->state().order;
    const order_view::Totals totals = order_view::totals(order);
    return {{u"number"_s, order_view::shownNumber(order)},
            {u"image"_s, order.orderImgUrl.value_or(QString())},
            {u"hasTotal"_s, totals.hasTotal},
            {u"total"_s, totals.total},
            {u"struck"_s, totals.struck},
            {u"status"_s, order.orderStatus.value_or(u"-"_s)}};
}

QVariantMap PinnedItem::product() const {
    if (!m_pinned || !m_pinned->state().product)
        return {};
    const ProductEntity& product = *m_pinned->state().product;
    const catalogue_view::BannerPrice price = catalogue_view::bannerPrice(product);
    const QString name = product.productName.value_or(QString());
    // Testing for emptiness after value_or() gives the dash to both a missing name and an empty
    // one.
    return {{u"name"_s, name.isEmpty() ? u"-"_s : name},
            {u"image"_s, product.productImgUrl.value_or(QString())},
            {u"minPrice"_s, price.min},
            {u"maxPrice"_s, price.max},
            {u"price"_s, price.single}};
}

void PinnedItem::openOrder(QQuickItem* caller) {
    if (!m_pinned || !m_pinned->state().order || !m_buyers)
        return;
    // The conversation is looked up at the moment of the tap and may be null, which is passed on
    // as it is.
    OrderDialogs::openDetail(caller, m_buyers->state().activeConversation(),
                             m_pinned->state().order->orderId);
}

bool PinnedItem::openProduct() {
    // No holder, no pinned product and no link all collapse into an empty optional, so one check
    // below covers the three cases.
    const std::optional<QString> link = m_pinned && m_pinned->state().product
                                            ? m_pinned->state().product->productUrl
                                            : std::nullopt;
    if (!link || link->isEmpty()) {
        emit effect(Effect::toastError(commerceTexts().text("commerce_product_link_missing")));
        return false;
    }
    // A pinned link comes from the marketplace: only a web page leaves the program.
    const QUrl url(*link);
    // QUrl lower-cases the scheme, so "HTTPS" passes as well. A link without a scheme has an empty
    // one and is refused with the same toast as a missing link.
    if (url.scheme() != "http"_L1 && url.scheme() != "https"_L1) {
        emit effect(Effect::toastError(commerceTexts().text("commerce_product_link_missing")));
        return false;
    }
    return openLinkOrTell(*link, di().get<UrlOpener>());
}
