/*
 * Checks that product pages, single products and list queries pass correctly between JSON and C++
 * records. The first two tests share product_list.json: its first item must be written back
 * unchanged, while its second has gaps that the writers have to handle. Malformed pages are passed
 * to ProductData::fromJson, which must name the offending key in its error. The query test needs
 * no input file, since it builds ProductParam by hand and compares its two JSON forms.
 */
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/product/product_data.h"
#include "feature/domain/entities/product/product_entity.h"
#include "feature/domain/entities/product/product_param.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class ProductRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void productPageReadsAndWritesBack() {
        const QJsonObject body = fixtures::body("product_list.json");
        const ProductData page = ProductData::fromJson(body);
        // The page fields sit beside "data" at the top of the reply.
        QCOMPARE(page.nextOffset, 25);
        QCOMPARE(page.hasNextPage, true);
        QCOMPARE(page.isConnectedOmnichannel, false);
        QCOMPARE(page.data.size(), 2);

        const QJsonObject fullJson = body["data"_L1].toArray()[0].toObject();
        // Comparing the whole object catches a key that is lost, added or changed in type, not
        // just a wrong value.
        QCOMPARE(page.data[0].toJson(), fullJson);
        QCOMPARE(page.data[0].minPrice, u"150000.0000"_s);

        const ProductEntity& sparse = page.data[1];
        QCOMPARE(sparse.currentPrice, 25000); // truncated
        const QJsonObject written = sparse.toJson();
        QCOMPARE(written.size(), 13);
        // A const QJsonObject returns undefined for a missing key, and isNull() is false for
        // undefined, so this proves the key is written with null and not left out.
        QVERIFY(written["attachment_type"_L1].isNull());
        QCOMPARE(ProductEntity::fromJson(written), sparse);
    }

    void extraInfoOfAProductMessage() {
        const QJsonArray data = fixtures::body("product_list.json")["data"_L1].toArray();
        const QList<ProductEntity> products = ProductEntity::toList(data);

        QJsonObject expected = data[0].toObject();
        expected.remove("price"_L1);
        expected.insert("product_id"_L1, "7012345");
        expected.insert("item_id"_L1, "7012345");
        // The product carries attachment type 5, which it keeps.
        QCOMPARE(products[0].toExtraInfoJson(), expected);

        const QJsonObject sparse = products[1].toExtraInfoJson();
        QCOMPARE(sparse.size(), 13);
        // The second product has no attachment type, so 3 is filled in here, while the first
        // product keeps its 5.
        QCOMPARE(sparse["attachment_type"_L1], QJsonValue(3));
        QCOMPARE(sparse["item_id"_L1], QJsonValue(u"7012346"_s));

        // Without an id both ids are null, never the text "null".
        const QJsonObject withoutId = ProductEntity{}.toExtraInfoJson();
        QVERIFY(withoutId["product_id"_L1].isNull());
        QVERIFY(withoutId["item_id"_L1].isNull());
    }

    void pageReaderFailures_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        QTest::newRow("offset with fraction")
            << QByteArray(R"({"next_offset":25.5})") << "next_offset";
        QTest::newRow("flag as text")
            << QByteArray(R"({"has_next_page":"true"})") << "has_next_page";
        QTest::newRow("data not a list") << QByteArray(R"({"data":{}})") << "data";
        // The expected key is the inner current_price, not data, so the error must point at the
        // field inside the list item.
        QTest::newRow("price as text")
            << QByteArray(R"({"data":[{"current_price":"150000"}]})") << "current_price";
    }
    void pageReaderFailures() {
        QFETCH(QByteArray, json);
        QFETCH(QString, key);
        try {
            // The result is dropped because only the exception matters; reaching QFAIL means
            // nothing was thrown.
            ProductData::fromJson(fixtures::parse(json));
            QFAIL("the reader accepted a malformed page");
        } catch (const JsonTypeError& error) {
            QCOMPARE(error.key(), key);
        }
    }

    void emptyPage() {
        const ProductData page = ProductData::fromJson({});
        QVERIFY(page.data.isEmpty());
        QVERIFY(!page.nextOffset);
    }

    void listQuery() {
        const ProductParam first{31, std::nullopt, 1, ProductParam::kPageSize};
        // A missing search text is sent as a null q, and store id 31 is absent from this form,
        // while toJson() below includes it as store_id.
        QCOMPARE(first.toGetListJson(),
                 (QJsonObject{{"q"_L1, QJsonValue()}, {"page"_L1, 1}, {"pageSize"_L1, 25}}));
        // copyWith(2) replaces the page alone: store 31, batik and size 25 carry over.
        const ProductParam second = ProductParam{31, u"batik"_s, 1, 25}.copyWith(2);
        QCOMPARE(second, (ProductParam{31, u"batik"_s, 2, 25}));
        QCOMPARE(second.toGetListJson(),
                 (QJsonObject{{"q"_L1, "batik"}, {"page"_L1, 2}, {"pageSize"_L1, 25}}));
        QCOMPARE(second.toJson(),
                 (QJsonObject{
                     {"store_id"_L1, 31}, {"q"_L1, "batik"}, {"page"_L1, 2}, {"pageSize"_L1, 25}}));
    }
};

PELNARI_TEST(ProductRecordsTest)
#include "test_product_records.moc"
