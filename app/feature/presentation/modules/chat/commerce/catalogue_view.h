#pragma once

#include "feature/domain/entities/product/product_entity.h"
#include "feature/domain/entities/voucher/voucher_entity.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

class AppLocalizations;

// What the product and voucher pickers, the staged strips and the asked-about product show,
// apart from any screen.
namespace catalogue_view {

inline constexpr qsizetype kMostStagedProducts = 5;

// The price line of a listed or staged product: the minimum with " - " only when it is a
// real, lower price, then the maximum; either may be empty.
struct PriceLine {
    QString min;
    QString max;
    bool operator==(const PriceLine&) const = default;
};
PriceLine priceLine(const ProductEntity& product);

// The price line of the asked-about product: the range as above when either end is non-zero,
// otherwise the current price, otherwise the price; all empty when none is non-zero.
struct BannerPrice {
    QString min;
    QString max;
    QString single;
    bool operator==(const BannerPrice&) const = default;
};
BannerPrice bannerPrice(const ProductEntity& product);

// "Stok: 1.250", or the out-of-stock text for no stock, none or less than one.
struct Stock {
    bool out = true;
    QString text;
    bool operator==(const Stock&) const = default;
};
Stock stock(const AppLocalizations& texts, const ProductEntity& product);

// One product card (list and staged strip).
QVariantMap productCard(const AppLocalizations& texts, const ProductEntity& product);

// Whether a staged product carries this id (a product without one counts as -1).
bool isStaged(qint64 productId, const QList<ProductEntity>& staged);
// The staged products after a tick (`value` true) or an untick; none when a sixth would be
// ticked. An untick drops every product with the same id.
std::optional<QList<ProductEntity>> applyTick(const QList<ProductEntity>& staged, bool value,
                                              const ProductEntity& product);

// One voucher card: its discount label, title, code, validity line, whether it can be sent,
// and the marketplace's picture.
QVariantMap voucherCard(const AppLocalizations& texts, const VoucherEntity& voucher,
                        qint64 channelId);
QString channelIcon(qint64 channelId);

} // namespace catalogue_view
