/*
 * Covers vouchers from the wire to the screen: reading and writing a page of them, the discount
 * and period texts shown for each, and the query that asks for the next page. The display tests
 * parse a small JSON voucher per row and pass it to record_texts together with a language. The
 * query tests show two writers with different rules, toGetListJson for the request and toJson for
 * the record itself. Shared state is limited to the two translation tables, which are created once
 * and only read.
 */
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/voucher/voucher_entity.h"
#include "feature/domain/entities/voucher/voucher_param.h"
#include "feature/domain/entities/voucher/voucher_response_entity.h"
#include "feature/presentation/widgets/texts/record_texts.h"
#include "l10n/app_localizations.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both tables are created on the first call and kept in statics, so the returned reference stays
// valid after the call. Any language other than "id" gets English.
const AppLocalizations& l10n(const char* language) {
    static const auto indonesian = AppLocalizations::lookup(u"id"_s);
    static const auto english = AppLocalizations::lookup(u"en"_s);
    return qstrcmp(language, "id") == 0 ? *indonesian : *english;
}

// The values are positional and follow the member order of VoucherParam. The nullopt in fourth
// place leaves q unset, which the request body test relies on.
VoucherParam listQuery(qint64 page, const std::optional<QString>& token) {
    return {64, 501, u"ongoing"_s, std::nullopt, page, VoucherParam::kPageSize, token};
}

} // namespace

class VoucherRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void voucherPageReadsAndWritesBack() {
        const QJsonObject body = fixtures::body("voucher_list.json");
        const VoucherResponseEntity page = VoucherResponseEntity::fromJson(body);
        QCOMPARE(page.nextPageToken, u"eyJwYWdlIjoyfQ"_s);
        QCOMPARE(page.data->size(), 3);

        const QJsonArray data = body["data"_L1].toArray();
        // Only the first record is compared with its source row key by key; the others are covered
        // by rereading the whole page below.
        const VoucherEntity& fixed = page.data->at(0);
        QCOMPARE(fixed.redemptionDuration->endTime, u"2024-01-31T23:59:00"_s);
        QCOMPARE(fixed.toJson(), data[0].toObject());

        const VoucherEntity& bare = page.data->at(2);
        QCOMPARE(bare.attachmentType, VoucherEntity::kAttachmentType);
        QCOMPARE(bare.enable, true);
        QCOMPARE(page.data->at(1).enable, false);

        const QJsonObject written = page.toJson();
        QCOMPARE(VoucherResponseEntity::fromJson(written), page);
        // A missing key would read as undefined, for which isNull() is false, so this demands the
        // key with an explicit null.
        QVERIFY(written["data"_L1].toArray()[2].toObject()["redemption_duration"_L1].isNull());
        // A reply without "data" leaves the list unset instead of making an empty one.
        QVERIFY(!VoucherResponseEntity::fromJson({}).data);
    }

    // Since == ignores enable, comparing vouchers can't reveal a wrong flag. That is why the page
    // test checks enable separately.
    void enableIsNotPartOfEquality() {
        VoucherEntity a;
        a.voucherCode = u"HEMAT15"_s;
        VoucherEntity b = a;
        b.enable = false;
        QCOMPARE(a, b);
        // The changed title shows that equality still looks at other fields.
        b.title = u"Lain"_s;
        QVERIFY(!(a == b));
    }

    void durationWriterPutsEndFirstAndRequiresBoth() {
        const VoucherRedemptionDurationEntity duration{u"2024-01-01T00:00:00"_s,
                                                       u"2024-01-02T00:00:00"_s};
        // QJsonObject::keys() returns its keys sorted, so end_time comes before start_time here
        // whatever the insertion order.
        QCOMPARE(duration.toJson().keys(), (QStringList{"end_time", "start_time"}));
        // A plain try block is used because the error's key is inspected too: it has to name the
        // inner end_time, not redemption_duration.
        try {
            VoucherEntity::fromJson(
                fixtures::parse(R"({"redemption_duration":{"start_time":"2024-01-01T00:00:00"}})"));
            QFAIL("a period without its end was accepted");
        } catch (const JsonTypeError& error) {
            QCOMPARE(error.key(), u"end_time"_s);
        }
    }

    // In these rows a voucher is complete only when code, title, discount text and period text are
    // all present; each false row lacks at least one of them.
    void displayTexts_data() {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("period");
        QTest::addColumn<bool>("complete");

        // Holds both an amount and a percentage, and the amount wins: "150000.0000" loses its
        // fraction and is grouped with a dot, giving Rp150.000, and the 10 percent isn't shown.
        const QByteArray fixed = R"({"voucher_code":"HEMAT15","title":"Hemat",
            "discount_amount":"150000.0000","discount_percentage":"10",
            "redemption_duration":{"start_time":"2024-01-01T09:05:00",
                                   "end_time":"2024-01-31T23:59:00"}})";
        // Seconds are dropped: 09:05:00 is shown as 09:05.
        const QString indonesianPeriod =
            u"Berlaku Senin, 01 Januari 2024 09:05 Hingga Rabu, 31 Januari 2024 23:59"_s;
        QTest::newRow("rupiah first")
            << QByteArray("id") << fixed << "Rp150.000" << indonesianPeriod << true;
        // The dates keep their Indonesian names; only the joining words follow the language.
        QTest::newRow("english joining words")
            << QByteArray("en") << fixed << "Rp150.000"
            << "Valid Senin, 01 Januari 2024 09:05 Until Rabu, 31 Januari 2024 23:59" << true;
        // An amount of "0" counts as no amount, so the text falls through to the percentage: 15
        // gives "15% OFF".
        QTest::newRow("zero amount, percentage")
            << QByteArray("id")
            << QByteArray(R"({"voucher_code":"D15","title":"Diskon","discount_amount":"0",
                "discount_percentage":"15","redemption_duration":{
                "start_time":"2024-01-01T09:05:00","end_time":"2024-01-31T23:59:00"}})")
            << "15% OFF" << indonesianPeriod << true;
        // With both at zero the text is empty, not "0% OFF", and that alone makes the voucher
        // incomplete, as its period is fine.
        QTest::newRow("both zero")
            << QByteArray("id")
            << QByteArray(R"({"voucher_code":"D0","title":"Nol","discount_amount":"0",
                "discount_percentage":"0","redemption_duration":{
                "start_time":"2024-01-01T09:05:00","end_time":"2024-01-31T23:59:00"}})")
            << "" << indonesianPeriod << false;
        QTest::newRow("no discount, no period")
            << QByteArray("id") << QByteArray(R"({"voucher_code":"X","title":"Y"})") << ""
            << "" << false;
        // One empty end drops the whole period text, not half of it; the discount is unaffected.
        QTest::newRow("empty end time")
            << QByteArray("id")
            << QByteArray(R"({"voucher_code":"X","title":"Y","discount_amount":"5000",
                "redemption_duration":{"start_time":"2024-01-01T09:05:00","end_time":""}})")
            << "Rp5.000"
            << "" << false;
        // Reading accepts any text as a time, so a value that is no date shows up only here, as an
        // empty period.
        QTest::newRow("time that is no date")
            << QByteArray("id")
            << QByteArray(R"({"voucher_code":"X","title":"Y","discount_amount":"5000",
                "redemption_duration":{"start_time":"besok","end_time":"lusa"}})")
            << "Rp5.000"
            << "" << false;
        // Discount and period are both filled, so the false result comes from the missing code.
        QTest::newRow("missing code")
            << QByteArray("id")
            << QByteArray(R"({"title":"Hemat","discount_amount":"5000","redemption_duration":{
                "start_time":"2024-01-01T09:05:00","end_time":"2024-01-31T23:59:00"}})")
            << "Rp5.000" << indonesianPeriod << false;
    }
    void displayTexts() {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, json);
        QFETCH(QString, discount);
        QFETCH(QString, period);
        QFETCH(bool, complete);
        const VoucherEntity voucher = VoucherEntity::fromJson(fixtures::parse(json));
        const AppLocalizations& texts = l10n(language.constData());
        QCOMPARE(record_texts::voucherDiscount(voucher, texts), discount);
        QCOMPARE(record_texts::voucherPeriod(voucher, texts), period);
        QCOMPARE(record_texts::voucherComplete(voucher, texts), complete);
    }

    void pageTokenOnlyFromPageTwo_data() {
        QTest::addColumn<qint64>("page");
        QTest::addColumn<QString>("token"); // "-" for none
        QTest::addColumn<bool>("sent");
        QTest::newRow("first page with a token") << qint64(1) << "eyJwYWdlIjoyfQ" << false;
        QTest::newRow("second page with a token") << qint64(2) << "eyJwYWdlIjoyfQ" << true;
        QTest::newRow("second page, empty token") << qint64(2) << "" << false;
        QTest::newRow("second page, no token") << qint64(2) << "-" << false;
    }
    void pageTokenOnlyFromPageTwo() {
        QFETCH(qint64, page);
        QFETCH(QString, token);
        QFETCH(bool, sent);
        // The column can't hold nullopt, so "-" is turned into it here. An empty string stays a
        // held but empty token, which is a case of its own.
        const VoucherParam query =
            listQuery(page, token == u"-" ? std::nullopt : std::optional<QString>(token));
        const QJsonObject body = query.toGetListJson();
        QCOMPARE(body.contains("next_page_token"_L1), sent);
        if (sent)
            QCOMPARE(body["next_page_token"_L1], QJsonValue(token));
        // An unsent token is left out altogether, giving six keys, whereas an unset q is still
        // sent as null.
        QCOMPARE(body.size(), sent ? 7 : 6);
        QVERIFY(body.contains("q"_L1) && body["q"_L1].isNull());
        QCOMPARE(body["pageSize"_L1], QJsonValue(25));
        // The record's own writer always has all seven keys.
        QCOMPARE(query.toJson().size(), 7);
    }

    void nextPageCopy() {
        VoucherParam first = listQuery(1, std::nullopt);
        first.q = u"hemat"_s;
        // Arguments are token, page and status in that order; what isn't passed, here status and
        // q, is carried over.
        const VoucherParam second = first.copyWith(u"tok-2"_s, 2);
        QCOMPARE(second.nextPageToken, u"tok-2"_s);
        QCOMPARE(second.page, 2);
        QCOMPARE(second.q, u"hemat"_s);
        QCOMPARE(second.status, u"ongoing"_s);
        QCOMPARE(second.toGetListJson()["next_page_token"_L1], QJsonValue(u"tok-2"_s));

        // A new filter starts again from page 1: the old token stays held but is not sent.
        const VoucherParam upcoming = second.copyWith(std::nullopt, 1, u"upcoming"_s);
        // Passing nullopt means "keep", so it doesn't clear the token; page 1 is what holds it
        // back from the request.
        QCOMPARE(upcoming.nextPageToken, u"tok-2"_s);
        QVERIFY(!upcoming.toGetListJson().contains("next_page_token"_L1));
        // With no arguments the copy equals its source, token and page included.
        QCOMPARE(upcoming.copyWith(), upcoming);
    }
};

PELNARI_TEST(VoucherRecordsTest)
#include "test_voucher_records.moc"
