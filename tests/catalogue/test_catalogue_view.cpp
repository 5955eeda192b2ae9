/*
 * Checks the functions in catalogue_view with no window or backend: a data row fills an entity,
 * the function is called, and the text, struct or map it returns is compared. The localised
 * functions take their AppLocalizations as an argument, so Indonesian and English can be checked
 * in one run. applyTick returns a new list, or nothing when it refuses, and ticks() feeds each
 * result into the next call.
 */
#include "commerce/catalogue_view.h"
#include "l10n/app_localizations.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A null pointer gives an unset value. The text is copied into the QString, so a caller may pass
// the short-lived buffer of qPrintable, as voucherCard does.
std::optional<QString> textOf(const char* value) {
    return value ? std::optional<QString>(QString::fromLatin1(value)) : std::nullopt;
}

ProductEntity productWithId(qint64 id) {
    ProductEntity product;
    product.productId = id;
    product.productName = u"P%1"_s.arg(id);
    return product;
}

// Keeps order and duplicates, both of which ticks() checks; a missing id becomes -1.
QList<qint64> idsOf(const QList<ProductEntity>& products) {
    QList<qint64> ids;
    for (const ProductEntity& product : products)
        ids.append(product.productId.value_or(-1));
    return ids;
}

} // namespace

// What the product and voucher cards show, and how ticks change the staged products.
class CatalogueViewTest : public QObject {
    Q_OBJECT
private:
    // Looked up once, when the test object is made, and then shared by all its tests.
    std::unique_ptr<AppLocalizations> m_id = AppLocalizations::lookup(u"id"_s);
    std::unique_ptr<AppLocalizations> m_en = AppLocalizations::lookup(u"en"_s);

private slots:
    // A range only when the minimum is a real, lower price; without a maximum no price.
    void priceLine_data() {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("shownMin");
        QTest::addColumn<QString>("shownMax");
        QTest::newRow("range") << "10000"
                               << "20000"
                               << "Rp10.000 - "
                               << "Rp20.000";
        // The decimals are dropped and the thousands are grouped with dots: "170100.0000" becomes
        // Rp170.100.
        QTest::newRow("backend decimals") << "170100.0000"
                                          << "185100.0000"
                                          << "Rp170.100 - "
                                          << "Rp185.100";
        QTest::newRow("equal") << "20000"
                               << "20000"
                               << ""
                               << "Rp20.000";
        QTest::newRow("minimum text 0") << "0"
                                        << "20000"
                                        << ""
                                        << "Rp20.000";
        QTest::newRow("minimum not a number") << "murah"
                                              << "20000"
                                              << ""
                                              << "Rp20.000";
        // A valid minimum of 10000 is not shown on its own; both parts stay empty.
        QTest::newRow("no maximum") << "10000"
                                    << "<none>"
                                    << ""
                                    << "";
        QTest::newRow("no minimum") << "<none>"
                                    << "20000"
                                    << ""
                                    << "Rp20.000";
    }
    void priceLine() {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, shownMin);
        QFETCH(QString, shownMax);
        ProductEntity product;
        if (min != "<none>"_L1)
            product.minPrice = min;
        if (max != "<none>"_L1)
            product.maxPrice = max;
        // The inner parentheses keep the commas in the braces from being read as separate macro
        // arguments.
        QCOMPARE(catalogue_view::priceLine(product),
                 (catalogue_view::PriceLine{shownMin, shownMax}));
    }

    // The asked-about product: the range when either end is non-zero, otherwise the current
    // price, otherwise the price.
    void bannerPrice_data() {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("range") << "10000"
                               << "20000" << qint64(0) << qint64(0)
                               << QStringList{"Rp10.000 - ", "Rp20.000", ""};
        QTest::newRow("equal ends")
            << "20000"
            << "20000" << qint64(0) << qint64(0) << QStringList{"", "Rp20.000", ""};
        // The minimum of 10000 is enough to choose the range, and a range without a maximum is
        // empty. The current price of 5 is not used as a fallback, so nothing is shown.
        QTest::newRow("minimum without maximum")
            << "10000"
            << "" << qint64(5) << qint64(5) << QStringList{"", "", ""};
        // A minimum of "0" does not count as a range, and the current price is 0 as well, so the
        // choice falls through to the price, 12500.
        QTest::newRow("price only")
            << "0"
            << "" << qint64(0) << qint64(12500) << QStringList{"", "", "Rp12.500"};
        // With both set, the current price of 9000 wins over the price of 12500.
        QTest::newRow("current price")
            << ""
            << "" << qint64(9000) << qint64(12500) << QStringList{"", "", "Rp9.000"};
        QTest::newRow("nothing") << ""
                                 << "" << qint64(0) << qint64(0) << QStringList{"", "", ""};
    }
    void bannerPrice() {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(qint64, current);
        QFETCH(qint64, price);
        QFETCH(QStringList, shown);
        ProductEntity product;
        if (!min.isEmpty())
            product.minPrice = min;
        if (!max.isEmpty())
            product.maxPrice = max;
        product.currentPrice = current;
        product.price = price;
        const catalogue_view::BannerPrice out = catalogue_view::bannerPrice(product);
        QCOMPARE((QStringList{out.min, out.max, out.single}), shown);
    }

    void stock_data() {
        // The count is a QVariant so that the "none" row can hold an invalid one, which leaves the
        // stock unset. Unset, zero and negative all count as out of stock.
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<bool>("out");
        QTest::addColumn<QString>("indonesian");
        QTest::addColumn<QString>("english");
        // The dot in 1.250 is expected in English too: the wording follows the language, the
        // grouping of digits does not.
        QTest::newRow("thousands") << QVariant(1250) << false << "Stok: 1.250"
                                   << "Stock: 1.250";
        QTest::newRow("one") << QVariant(1) << false << "Stok: 1"
                             << "Stock: 1";
        QTest::newRow("zero") << QVariant(0) << true << "Stok Habis"
                              << "Out of Stock";
        QTest::newRow("negative") << QVariant(-3) << true << "Stok Habis"
                                  << "Out of Stock";
        QTest::newRow("none") << QVariant() << true << "Stok Habis"
                              << "Out of Stock";
    }
    void stock() {
        QFETCH(QVariant, count);
        QFETCH(bool, out);
        QFETCH(QString, indonesian);
        QFETCH(QString, english);
        ProductEntity product;
        if (count.isValid())
            product.totalAvailableStock = count.toLongLong();
        QCOMPARE(catalogue_view::stock(*m_id, product), (catalogue_view::Stock{out, indonesian}));
        QCOMPARE(catalogue_view::stock(*m_en, product).text, english);
    }

    // Five at most; an untick drops every staged product with the id, and is always allowed.
    void ticks() {
        QList<ProductEntity> staged;
        // The result is dereferenced directly, which is valid only while the tick is accepted;
        // these five stay within the limit.
        for (qint64 id = 1; id <= 5; ++id)
            staged = *catalogue_view::applyTick(staged, true, productWithId(id));
        QCOMPARE(idsOf(staged), (QList<qint64>{1, 2, 3, 4, 5}));
        // With five staged the result is empty, and the caller's list is left as it was.
        QVERIFY(!catalogue_view::applyTick(staged, true, productWithId(6)));
        // Unticking works on a full list as well and makes room for the next tick.
        staged = *catalogue_view::applyTick(staged, false, productWithId(3));
        QCOMPARE(idsOf(staged), (QList<qint64>{1, 2, 4, 5}));
        // A product that is already staged is added again, so the list becomes 1, 2, 4, 5, 2 and
        // is full. The untick below removes both entries with id 2, which leaves three.
        staged = *catalogue_view::applyTick(staged, true, productWithId(2));
        QCOMPARE(idsOf(staged), (QList<qint64>{1, 2, 4, 5, 2}));
        staged = *catalogue_view::applyTick(staged, false, productWithId(2));
        QCOMPARE(idsOf(staged), (QList<qint64>{1, 4, 5}));
        QVERIFY(catalogue_view::isStaged(4, staged));
        QVERIFY(!catalogue_view::isStaged(2, staged));
        // A product without an id counts as -1.
        ProductEntity anonymous;
        // Without an id the product is matched by -1, so one untick would remove every staged
        // product that has no id.
        staged = *catalogue_view::applyTick(staged, true, anonymous);
        QVERIFY(catalogue_view::isStaged(-1, staged));
        staged = *catalogue_view::applyTick(staged, false, anonymous);
        QCOMPARE(idsOf(staged), (QList<qint64>{1, 4, 5}));
    }

    // The coupon's discount label, validity line and the marketplace's picture.
    void voucherCard_data() {
        // An amount that is not zero is shown first, then the percentage. A validity line needs
        // both a start and an end; the rows that have only one of them expect none.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<qint64>("channel");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<bool>("validity");
        QTest::addColumn<QString>("icon");
        QTest::newRow("amount") << "15000.0000"
                                << "0"
                                << "2024-05-24T09:00:00+07:00"
                                << "2024-06-23T23:00:00+07:00" << qint64(64) << "Rp15.000" << true
                                << "assets/images/ic_shopee.png";
        // The amount "0" counts as no amount, so the label comes from the percentage: "10" gives
        // "10% OFF".
        QTest::newRow("amount 0, percentage")
            << "0"
            << "10"
            << "2024-05-24T09:00:00+07:00"
            << "" << qint64(128) << "10% OFF" << false << "assets/images/ic_tokopedia.png";
        QTest::newRow("neither") << ""
                                 << ""
                                 << ""
                                 << "2024-06-23T23:00:00+07:00" << qint64(131076) << "" << false
                                 << "assets/images/ic_tiktok_shop.png";
        // Channel 9 matches no known marketplace: the picture path is empty while the discount is
        // still shown.
        QTest::newRow("other marketplace") << "5000"
                                           << ""
                                           << ""
                                           << "" << qint64(9) << "Rp5.000" << false << "";
    }
    void voucherCard() {
        QFETCH(QString, amount);
        QFETCH(QString, percentage);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(qint64, channel);
        QFETCH(QString, discount);
        QFETCH(bool, validity);
        QFETCH(QString, icon);
        VoucherEntity voucher;
        // An empty column becomes an unset field here, whereas the start and end times below are
        // passed on as empty strings.
        voucher.discountAmount = amount.isEmpty() ? std::nullopt : textOf(qPrintable(amount));
        voucher.discountPercentage =
            percentage.isEmpty() ? std::nullopt : textOf(qPrintable(percentage));
        VoucherRedemptionDurationEntity duration;
        duration.startTime = start;
        duration.endTime = end;
        voucher.redemptionDuration = duration;
        const QVariantMap card = catalogue_view::voucherCard(*m_en, voucher, channel);
        QCOMPARE(card.value(u"discount"_s).toString(), discount);
        const QString line = card.value(u"validity"_s).toString();
        QCOMPARE(!line.isEmpty(), validity);
        // Only the words around the dates are checked, not the dates as formatted.
        if (validity)
            QVERIFY2(line.startsWith(u"Valid "_s) && line.contains(u" Until "_s), qPrintable(line));
        QCOMPARE(card.value(u"icon"_s).toString(), icon);
        // The voucher is given no name, so its title falls back to a dash.
        QCOMPARE(card.value(u"title"_s).toString(), u"-"_s);
    }
};

PELNARI_TEST(CatalogueViewTest)
#include "test_catalogue_view.moc"
