/*
 * Fixes the exact results of small helpers that turn backend values into something to show:
 * prices, names, initials, colors and lists of JSON objects. Table rows give an input and its
 * expected output, with odd inputs next to the ordinary ones. The text helpers answer unusable
 * input with the text itself or a fallback, the color parser with an empty optional, and the list
 * parser with an exception that can name the key.
 */
#include "core/exceptions/json_type_error.h"
#include "core/utils/color_extension.h"
#include "core/utils/safe_parser.h"
#include "core/utils/string_extension.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TextHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void rupiah_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("shown");
        QTest::newRow("backend price") << "150000.0000"
                                       << "Rp150.000";
        QTest::newRow("whole") << "150000"
                               << "Rp150.000";
        QTest::newRow("millions") << "1234567"
                                  << "Rp1.234.567";
        QTest::newRow("small") << "500"
                               << "Rp500";
        // A half goes up: 1234.5 becomes 1235, then gets its thousands dot.
        QTest::newRow("fraction rounded") << "1234.5"
                                          << "Rp1.235";
        // Text that is no number comes back unchanged and without the Rp prefix.
        QTest::newRow("not a number") << "gratis"
                                      << "gratis";
        QTest::newRow("empty") << ""
                               << "";
        // Zeros may be dropped after a decimal point; these four belong to the amount itself.
        QTest::newRow("zeros inside kept") << "10000"
                                           << "Rp10.000";
    }
    void rupiah() {
        QFETCH(QString, price);
        QFETCH(QString, shown);
        QCOMPARE(StringExtension::convertToRupiah(price), shown);
    }

    // Works on plain text, not on a number, so a range of two prices loses both endings and keeps
    // what lies between.
    void replaceZero4RemovesEveryOccurrence() {
        QCOMPARE(StringExtension::replaceZero4(u"10.0000 - 20.0000"_s), u"10 - 20"_s);
    }

    void capitalizeFirstStrict_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The other letters are lowered, and later words get no capital.
        QTest::newRow("capitals") << "BUDI SANTOSO"
                                  << "Budi santoso";
        QTest::newRow("lower") << "toko"
                               << "Toko";
        QTest::newRow("one") << "a"
                             << "A";
        QTest::newRow("empty") << ""
                               << "";
    }
    void capitalizeFirstStrict() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StringExtension::capitalizeFirstStrict(text), expected);
    }

    void initials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("two words") << "siti nurhaliza"
                                   << "SN";
        // The third word adds nothing; two letters are the limit.
        QTest::newRow("three words") << "Dewi ayu lestari"
                                     << "DA";
        QTest::newRow("one word") << "toko"
                                  << "T";
        // B is the fallback when there is no usable letter.
        QTest::newRow("empty") << ""
                               << "B";
        QTest::newRow("leading blank") << " siti"
                                       << "B";
        // Two blanks in a row leave an empty second word, which leads to the fallback. Further on,
        // after the second word, a double blank does no harm.
        QTest::newRow("double blank after first") << "siti  nur"
                                                  << "B";
        QTest::newRow("trailing blank") << "siti "
                                        << "B";
        QTest::newRow("double blank later is fine") << "siti nur  aisyah"
                                                    << "SN";
    }
    void initials() {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(StringExtension::getFirstWordOfTitle(name), initials);
    }

    // The expected value is laid out as alpha, red, green, blue, one byte each. Six digits get ff
    // put in front as alpha, which makes the color opaque.
    void fromHex_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("argb");
        QTest::newRow("6 digits") << "1a2b3c" << true << 0xff1a2b3cu;
        QTest::newRow("7 with hash") << "#1A2B3C" << true << 0xff1a2b3cu;
        QTest::newRow("8 digits own alpha") << "801a2b3c" << true << 0x801a2b3cu;
        QTest::newRow("9 with hash") << "#001a2b3c" << true << 0x001a2b3cu;
        // Short forms are not expanded digit by digit: abc is read as the number 0xabc, so the
        // alpha byte stays 0.
        QTest::newRow("3 digits transparent") << "abc" << true << 0x00000abcu;
        // Seven characters are treated like a hash with six digits. With ff in front this gives
        // ff1234567, nine digits, of which the low 32 bits are f1234567.
        QTest::newRow("7 without hash gets ff too") << "1234567" << true << 0xf1234567u;
        QTest::newRow("low 32 bits of a long one") << "12345678abcdef01" << true << 0xabcdef01u;
        QTest::newRow("not hexadecimal") << "#12345g" << false << 0u;
        QTest::newRow("empty") << "" << false << 0u;
        QTest::newRow("hash alone") << "#" << false << 0u;
        QTest::newRow("blank inside") << "12 456" << false << 0u;
    }
    void fromHex() {
        QFETCH(QString, hex);
        QFETCH(bool, valid);
        QFETCH(uint, argb);
        const auto color = ColorExtension::fromHex(hex);
        QCOMPARE(color.has_value(), valid);
        // An invalid text leaves the optional empty, so there is no color to read and the argb
        // column is just a filler.
        if (valid)
            QCOMPARE(color->rgba(), argb);
    }

    void listOfMaps() {
        // A missing key and an explicit null both count as an empty list.
        QVERIFY(SafeParser::jsonToListMap(QJsonValue(QJsonValue::Undefined)).isEmpty());
        QVERIFY(SafeParser::jsonToListMap(QJsonValue(QJsonValue::Null)).isEmpty());
        const QJsonArray list{QJsonObject{{"id"_L1, 1}}, QJsonObject{{"id"_L1, 2}}};
        const auto maps = SafeParser::jsonToListMap(list);
        QCOMPARE(maps.size(), 2);
        QCOMPARE(maps[1].value("id"_L1).toInt(), 2);
    }

    void listOfMapsRejectsOtherValues() {
        try {
            // One wrong element rejects the whole list, even after a valid one. The key passed in
            // must come back in the error, so that a log can tell which field was at fault.
            SafeParser::jsonToListMap(QJsonArray{QJsonObject{}, 3}, "agents"_L1);
            QFAIL("a number in the list was accepted");
        } catch (const JsonTypeError& error) {
            QCOMPARE(error.key(), u"agents"_s);
        }
        // A single object is not wrapped into a list, and a string is not parsed as JSON even when
        // it looks like an array.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, SafeParser::jsonToListMap(QJsonObject{}));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, SafeParser::jsonToListMap(u"[]"_s));
    }
};

PELNARI_TEST(TextHelpersTest)
#include "test_text_helpers.moc"
