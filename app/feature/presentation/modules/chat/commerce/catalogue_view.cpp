/*
 * Turns product and voucher entities into the texts and maps that their cards show, and holds the
 * rules for ticking products to be staged. Prices come as decimal text, so they are parsed for
 * comparison only where needed and formatted as rupiah at the end. `productCard` builds on
 * `priceLine` and `stock`, while `bannerPrice` follows its own order of fallbacks. No function
 * changes its arguments; `applyTick` hands back a new list.
 */
#include "commerce/catalogue_view.h"

#include "core/constants/channel_ids.h"
#include "core/utils/string_extension.h"
#include "feature/presentation/widgets/texts/record_texts.h"
#include "l10n/app_localizations.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace catalogue_view {

namespace {

// A decimal text; 0 when absent or no number.
double decimalOf(const std::optional<QString>& text) {
    bool ok = false;
    const double value = text ? text->trimmed().toDouble(&ok) : 0.0;
    return ok ? value : 0.0;
}

// The fixed format without decimals matters: the default one would write 1500000 as "1.5e+06".
QString rupiahOfDecimal(double value) {
    return StringExtension::convertToRupiah(QString::number(value, 'f', 0));
}

} // namespace

PriceLine priceLine(const ProductEntity& product) {
    PriceLine line;
    // A minimum that is no number is no lower price: it would show as it came.
    const double min = decimalOf(product.minPrice);
    // The lower price shows only when strictly below the upper one: 10000 and 15000 give a range,
    // while two equal prices show the maximum alone. The separator is part of `min`, so the two
    // texts can be joined as they are.
    if (product.minPrice && min > 0 && min < decimalOf(product.maxPrice))
        line.min = StringExtension::convertToRupiah(*product.minPrice) + u" - "_s;
    if (product.maxPrice)
        line.max = StringExtension::convertToRupiah(*product.maxPrice);
    return line;
}

BannerPrice bannerPrice(const ProductEntity& product) {
    BannerPrice out;
    const double min = decimalOf(product.minPrice);
    const double max = decimalOf(product.maxPrice);
    // The minimum and maximum take precedence; `currentPrice` and then `price` are used only when
    // both of them are absent, zero or no number.
    if (min != 0 || max != 0) {
        if (min != 0 && min < max)
            out.min = rupiahOfDecimal(min) + u" - "_s;
        if (max != 0)
            out.max = rupiahOfDecimal(max);
    } else if (product.currentPrice.value_or(0) != 0) {
        out.single = StringExtension::convertToRupiah(QString::number(*product.currentPrice));
    } else if (product.price.value_or(0) != 0) {
        out.single = StringExtension::convertToRupiah(QString::number(*product.price));
    }
    return out;
}

Stock stock(const AppLocalizations& texts, const ProductEntity& product) {
    // An absent count is treated as 0 and so reads as out of stock, as does a negative one.
    const qint64 count = product.totalAvailableStock.value_or(0);
    if (count < 1)
        return {true, texts.text("commerce_out_of_stock")};
    // Fixed to Indonesian whatever language the texts are in, so 12500 shows as "12.500"; static,
    // so it is built only once.
    static const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    return {false, texts.text("commerce_stock") + u": "_s + indonesian.toString(count)};
}

QVariantMap productCard(const AppLocalizations& texts, const ProductEntity& product) {
    const PriceLine price = priceLine(product);
    const Stock left = stock(texts, product);
    const QString name = product.productName.value_or(QString());
    // An absent name and an empty one both show as a dash, so the card's title is never blank.
    return {{u"name"_s, name.isEmpty() ? u"-"_s : name},
            {u"image"_s, product.productImgUrl.value_or(QString())},
            {u"minPrice"_s, price.min},
            {u"maxPrice"_s, price.max},
            {u"outOfStock"_s, left.out},
            {u"stock"_s, left.text}};
}

bool isStaged(qint64 productId, const QList<ProductEntity>& staged) {
    return std::any_of(staged.begin(), staged.end(), [&](const ProductEntity& product) {
        // A staged product without an id counts as -1 and so matches no real id.
        return product.productId.value_or(-1) == productId;
    });
}

std::optional<QList<ProductEntity>> applyTick(const QList<ProductEntity>& staged, bool value,
                                              const ProductEntity& product) {
    QList<ProductEntity> next = staged;
    if (value) {
        // Applies to adding only, so unticking still works on a full list. The empty optional
        // means the tick was refused, which differs from the empty list left after the last
        // product is removed.
        if (next.size() >= kMostStagedProducts)
            return std::nullopt;
        next.append(product);
        return next;
    }
    const qint64 id = product.productId.value_or(-1);
    // Removes every entry with this id; when none has it, the list comes back unchanged.
    next.removeIf([&](const ProductEntity& each) { return each.productId.value_or(-1) == id; });
    return next;
}

// A channel outside these four gives an empty path, which `voucherCard` passes on as the icon.
QString channelIcon(qint64 channelId) {
    switch (channelId) {
    case channel_ids::lazada:
        return u"assets/images/ic_lazada.png"_s;
    case channel_ids::shopee:
        return u"assets/images/ic_shopee.png"_s;
    case channel_ids::tokopedia:
        return u"assets/images/ic_tokopedia.png"_s;
    case channel_ids::tikTokShop:
        return u"assets/images/ic_tiktok_shop.png"_s;
    default:
        return {};
    }
}

// The channel comes from the caller and only chooses the icon; the other values come from the
// voucher, with its discount and period worded by `record_texts`.
QVariantMap voucherCard(const AppLocalizations& texts, const VoucherEntity& voucher,
                        qint64 channelId) {
    const QString title = voucher.title.value_or(QString());
    return {{u"discount"_s, record_texts::voucherDiscount(voucher, texts)},
            {u"title"_s, title.isEmpty() ? u"-"_s : title},
            {u"code"_s, voucher.voucherCode.value_or(QString())},
            {u"validity"_s, record_texts::voucherPeriod(voucher, texts)},
            {u"enable"_s, voucher.enable},
            {u"icon"_s, channelIcon(channelId)}};
}

} // namespace catalogue_view
