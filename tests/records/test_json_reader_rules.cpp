/*
 * Pins down how the json reader functions treat whole numbers, fractions, ids, nulls and JSON held
 * in text. Three of the four tests are table driven: Qt Test calls the _data function first, then
 * runs the test of the same name once for each row added there. A row states its outcome
 * beforehand, and both the normal path and the catch clauses check against it. The key carried by
 * the exception is compared as well, so an error that blames another field fails the test.
 */
#include "core/exceptions/json_type_error.h"
#include "core/utils/json_reader.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using fixtures::parse;

// Q_OBJECT stands in a .cpp file here, so the .moc file has to be included at the end, after the
// class is complete.
class JsonReaderRulesTest : public QObject {
    Q_OBJECT
private slots:
    void integers_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("integersOnly");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("whole") << R"({"n": 12})" << true << false << qint64(12);
        QTest::newRow("fraction truncated") << R"({"n": 12.9})" << false << false << qint64(12);
        // Truncation drops the fraction instead of rounding down: -2.7 gives -2, where a floor
        // would give -3.
        QTest::newRow("negative toward zero") << R"({"n": -2.7})" << false << false << qint64(-2);
        QTest::newRow("fraction rejected") << R"({"n": 12.5})" << true << true << qint64(0);
        // IntegersOnly looks at the value and not at its spelling: 12.0 has no fraction, so it
        // passes as 12.
        QTest::newRow("whole as 12.0") << R"({"n": 12.0})" << true << false << qint64(12);
        // 1e300 is far above the qint64 maximum of about 9.2e18, so even Truncate has to refuse
        // it.
        QTest::newRow("beyond 64 bits") << R"({"n": 1e300})" << false << true << qint64(0);
        QTest::newRow("text") << R"({"n": "12"})" << false << true << qint64(0);
        QTest::newRow("flag") << R"({"n": true})" << false << true << qint64(0);
        // 9007199254740993 is 2^53 + 1, which a double cannot hold; a reader going through double
        // would return 9007199254740992.
        QTest::newRow("large exact")
            << R"({"n": 9007199254740993})" << true << false << qint64(9007199254740993);
    }
    void integers() {
        QFETCH(QString, body);
        QFETCH(bool, integersOnly);
        QFETCH(bool, fails);
        QFETCH(qint64, expected);
        const QJsonObject obj = parse(body.toUtf8().constData());
        const auto rule =
            integersOnly ? json::NumberRule::IntegersOnly : json::NumberRule::Truncate;
        try {
            const auto value = json::optInt(obj, "n"_L1, rule);
            // Reached only when optInt did not throw, so a row that expects a failure stops here
            // and its placeholder 0 is never compared.
            QVERIFY2(!fails, "expected a type error");
            QCOMPARE(value, std::optional<qint64>(expected));
        } catch (const JsonTypeError& error) {
            QVERIFY2(fails, error.what());
            QCOMPARE(error.key(), u"n"_s);
        }
    }

    void ids_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("positive") << R"({"id": 7})" << qint64(7);
        QTest::newRow("beyond doubles")
            << R"({"id": 9007199254740993})" << qint64(9007199254740993);
        QTest::newRow("absent") << R"({})" << qint64(0);
        QTest::newRow("null") << R"({"id": null})" << qint64(0);
        QTest::newRow("zero") << R"({"id": 0})" << qint64(0);
        QTest::newRow("negative") << R"({"id": -4})" << qint64(0);
        QTest::newRow("fraction") << R"({"id": 1.5})" << qint64(0);
        QTest::newRow("text") << R"({"id": "7"})" << qint64(0);
    }
    // 0 expected: the id is refused, naming its key.
    void ids() {
        QFETCH(QString, body);
        QFETCH(qint64, expected);
        const QJsonObject obj = parse(body.toUtf8().constData());
        try {
            QCOMPARE(json::requireId(obj, "id"_L1), expected);
        } catch (const JsonTypeError& error) {
            // A throw is accepted only for rows that expect 0; for a usable id the reader's own
            // message is shown as the reason.
            QVERIFY2(expected == 0, error.what());
            QCOMPARE(error.key(), u"id"_s);
        }
    }

    // "a" is present but null and "b" is absent. The opt functions return no value for either,
    // while the require functions turn the same two cases into a type error.
    void absentAndNullHoldNoValue() {
        const QJsonObject obj = parse(R"({"a": null})");
        QVERIFY(!json::optString(obj, "a"_L1));
        QVERIFY(!json::optString(obj, "b"_L1));
        QVERIFY(!json::optBool(obj, "a"_L1));
        QVERIFY(!json::optObject(obj, "a"_L1));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, json::requireInt(obj, "a"_L1));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, json::requireBool(obj, "b"_L1));
    }

    // The outcome column has four words: "object" and "none" for a normal return, "type" for valid
    // JSON of another kind, and "format" for text that does not parse.
    void objectFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("object") << R"({"a": 1})"
                                << "object";
        QTest::newRow("null") << "null"
                              << "none";
        QTest::newRow("list") << "[1, 2]"
                              << "type";
        QTest::newRow("number") << "5"
                                << "type";
        QTest::newRow("text") << R"("x")"
                              << "type";
        QTest::newRow("not json") << "{a:"
                                  << "format";
        // Put between brackets, this text would become a valid list of two objects, so the row
        // catches a parser that wraps the text and takes the first element.
        QTest::newRow("two values") << R"({"a":1}, {"b":2})"
                                    << "format";
        QTest::newRow("escaping the list") << R"({"a":1}], [{"b":2})"
                                           << "format";
        QTest::newRow("empty") << ""
                               << "format";
    }
    void objectFromText() {
        QFETCH(QString, text);
        QFETCH(QString, outcome);
        try {
            const auto value = json::objectFromText(text, "extra_info"_L1);
            QCOMPARE(value ? u"object"_s : u"none"_s, outcome);
        } catch (const JsonTypeError& error) {
            // The two exception types are told apart here: a list or number parses but has the
            // wrong type, while broken text never becomes a value.
            QCOMPARE(u"type"_s, outcome);
            QCOMPARE(error.key(), u"extra_info"_s);
        } catch (const JsonFormatError& error) {
            QCOMPARE(u"format"_s, outcome);
            QCOMPARE(error.key(), u"extra_info"_s);
        }
    }
};

PELNARI_TEST(JsonReaderRulesTest)
#include "test_json_reader_rules.moc"
