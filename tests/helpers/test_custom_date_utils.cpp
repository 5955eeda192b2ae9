/*
 * Pins down how the date helpers read date texts and write them for display in a given zone, with
 * Indonesian day and month names. Several tests pair a _data function, which fills a table, with a
 * body that Qt Test runs once for each of its rows. Bad text is part of the contract: some
 * functions answer with an empty result, others throw FormatError. The tests of today and
 * yesterday pass in their own "now", so the results do not depend on the day of the run.
 */
#include "core/exceptions/format_error.h"
#include "core/utils/custom_date_utils.h"
#include "core/utils/date_helpers.h"
#include "core/utils/string_extension.h"
#include "support/test_registry.h"

#include <QTest>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Jakarta is seven hours ahead of UTC with no daylight saving, so the expected texts hold in any
// season.
const QTimeZone jakarta("Asia/Jakarta");

using Format = std::function<QString(const QString&, const CustomDateUtils::Zone&)>;

QDateTime inJakarta(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), jakarta);
}

} // namespace

// Lets Qt's meta-type system store the function under test in a data column. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Format)

class CustomDateUtilsTest : public QObject {
    Q_OBJECT
private slots:
    // The zone is invalid where the system has no data for it. A failure here stops the other
    // tests from running, instead of giving a string of misleading mismatches.
    void initTestCase() { QVERIFY(jakarta.isValid()); }

    void formatsInTheDisplayZone_data() {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("expected");

        // 17:30 UTC is half past midnight of the next day in Jakarta.
        const QString lateUtc = u"2024-01-01T17:30:00Z"_s;
        QTest::newRow("time") << Format(CustomDateUtils::parseDateToTime) << lateUtc << "00:30";
        QTest::newRow("date only")
            << Format(CustomDateUtils::parseDateToLocalDateOnly) << lateUtc << "02-01-2024";
        // For valid input this gives the same text as the strict function below; the two part ways
        // on bad text, see notADate.
        QTest::newRow("tolerant full") << Format(CustomDateUtils::dateTimeToFullDisplayDate)
                                       << lateUtc << "Selasa, 02 Januari 2024 00:30";
        QTest::newRow("date with hours")
            << Format(CustomDateUtils::parseDateToDateWithHours) << lateUtc << "02-01-2024 00:30";
        QTest::newRow("strict full with time")
            << Format(CustomDateUtils::parseDateToFullDisplayDateWithTime) << lateUtc
            << "Selasa, 02 Januari 2024 00:30";
        QTest::newRow("simple display") << Format(CustomDateUtils::parseDateToSimpleDisplayDate)
                                        << lateUtc << "02 Januari 2024";
        QTest::newRow("full display") << Format(CustomDateUtils::parseDateToFullDisplayDate)
                                      << lateUtc << "Selasa, 02 Januari 2024";
        // The offset equals Jakarta's, so 10:05 stays 10:05. A blank between date and time is
        // accepted as well as a T.
        QTest::newRow("offset and Monday")
            << Format(CustomDateUtils::parseDateToFullDisplayDateWithTime)
            << "2024-08-19 10:05:00+07:00"
            << "Senin, 19 Agustus 2024 10:05";
        // Dashes and colons may be left out. 03:05 UTC plus seven hours is 10:05, and the fraction
        // is read but not shown.
        QTest::newRow("compact form with fraction")
            << Format(CustomDateUtils::parseDateToDateWithHours) << "20240819T030500.123456Z"
            << "19-08-2024 10:05";
        // Missing minutes count as zero: 00:00 UTC becomes 07:00.
        QTest::newRow("hour alone")
            << Format(CustomDateUtils::parseDateToDateWithHours) << "2024-08-19T00Z"
            << "19-08-2024 07:00";
    }
    void formatsInTheDisplayZone() {
        QFETCH(Format, format);
        QFETCH(QString, date);
        QFETCH(QString, expected);
        QCOMPARE(format(date, jakarta), expected);
    }

    // The first call passes no zone, so the clock time must come back unshifted. The second shows
    // a UTC text in UTC, which keeps the day fixed and leaves the year's width as the point of the
    // check.
    void localTimeWithoutZoneDesignator() {
        // A text without a zone is local time and is shown as it is.
        QCOMPARE(CustomDateUtils::parseDateToDateWithHours(u"2024-03-04 05:06:07"_s),
                 u"04-03-2024 05:06"_s);
        // The year is not padded.
        QCOMPARE(
            CustomDateUtils::parseDateToLocalDateOnly(u"0999-05-04T10:00:00Z"_s, QTimeZone::utc()),
            u"04-05-999"_s);
    }

    void notADate_data() {
        QTest::addColumn<QString>("date");
        QTest::newRow("words") << "bukan tanggal";
        QTest::newRow("empty") << "";
        QTest::newRow("month 13") << "2024-13-01 10:00";
        // Days are checked against the calendar; the date must not roll over to 2 March.
        QTest::newRow("31 February") << "2024-02-31";
        // Refused, not taken as midnight at the start of 2 January.
        QTest::newRow("hour 24") << "2024-01-01T24:00";
        // The whole text has to match; a valid beginning is not enough.
        QTest::newRow("trailing text") << "2024-01-01T10:00:00Z pagi";
    }
    // Sends the same bad text through both kinds of function. The first four report it by an empty
    // string or nullopt, so their callers must test the result; the last four throw, so their
    // callers must be ready to catch.
    void notADate() {
        QFETCH(QString, date);
        QCOMPARE(CustomDateUtils::parseDateToTime(date), QString());
        QCOMPARE(CustomDateUtils::parseDateToLocalDateOnly(date), QString());
        QCOMPARE(CustomDateUtils::dateTimeToFullDisplayDate(date), QString());
        QCOMPARE(StringExtension::convertSimpleDateWithTime(date), std::nullopt);
        QVERIFY_THROWS_EXCEPTION(FormatError, CustomDateUtils::parseDateToDateWithHours(date));
        QVERIFY_THROWS_EXCEPTION(FormatError,
                                 CustomDateUtils::parseDateToFullDisplayDateWithTime(date));
        QVERIFY_THROWS_EXCEPTION(FormatError, CustomDateUtils::parseDateToSimpleDisplayDate(date));
        QVERIFY_THROWS_EXCEPTION(FormatError, CustomDateUtils::parseDateToFullDisplayDate(date));
    }

    // 02:07 UTC is 09:07 in Jakarta. Here the day has no leading zero and the month is shortened.
    // A missing date gives a missing text, not an error.
    void simpleDateWithTime() {
        QCOMPARE(StringExtension::convertSimpleDateWithTime(u"2024-08-05T02:07:00Z"_s, jakarta),
                 u"5 Agu 2024 09:07"_s);
        QCOMPARE(StringExtension::convertSimpleDateWithTime(std::nullopt), std::nullopt);
    }

    // The written column is separate because the way back normalizes: "8:3" is read as 8 and 3 and
    // written as "08:03", and seconds are lost.
    void timeOfDayBothWays_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("written");
        QTest::newRow("padded") << "07:05" << 7 << 5 << "07:05";
        QTest::newRow("unpadded") << "8:3" << 8 << 3 << "08:03";
        QTest::newRow("seconds ignored") << "23:59:30" << 23 << 59 << "23:59";
        // Parsing does not limit the values, so a caller that needs a real time of day has to
        // check the range itself.
        QTest::newRow("range not checked") << "25:70" << 25 << 70 << "25:70";
    }
    void timeOfDayBothWays() {
        QFETCH(QString, text);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, written);
        const TimeOfDay time = CustomDateUtils::stringToTimeOfDay(text);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(time, (TimeOfDay{hour, minute}));
        QCOMPARE(CustomDateUtils::timeOfDayToString(time), written);
    }

    void timeOfDayErrors_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("one part") << "0830";
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "ab:10";
        // An empty part is an error and is not read as zero.
        QTest::newRow("empty minute") << "10:";
    }
    void timeOfDayErrors() {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(FormatError, CustomDateUtils::stringToTimeOfDay(text));
    }

    void currentTime() {
        QCOMPARE(CustomDateUtils::toCurrentTime(inJakarta(2024, 1, 2, 9, 7)), u"09:07"_s);
    }

    void todayAndYesterdayAcrossMidnight_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<bool>("today");
        QTest::addColumn<bool>("yesterday");
        const QDateTime justAfterMidnight = inJakarta(2024, 1, 2, 0, 10);
        // Just 20 minutes apart, yet on different calendar days: the date decides, not the time
        // elapsed.
        QTest::newRow("20 minutes ago, before midnight")
            << justAfterMidnight << inJakarta(2024, 1, 1, 23, 50) << false << true;
        QTest::newRow("start of today")
            << justAfterMidnight << inJakarta(2024, 1, 2, 0, 0) << true << false;
        QTest::newRow("start of yesterday")
            << justAfterMidnight << inJakarta(2024, 1, 1, 0, 0) << false << true;
        // One minute before yesterday began, and across a change of year.
        QTest::newRow("older") << justAfterMidnight << inJakarta(2023, 12, 31, 23, 59) << false
                               << false;
        const QDateTime beforeMidnight = inJakarta(2024, 3, 1, 23, 59);
        QTest::newRow("leap day is yesterday")
            << beforeMidnight << inJakarta(2024, 2, 29, 0, 1) << false << true;
        QTest::newRow("same year, month and day")
            << beforeMidnight << inJakarta(2024, 3, 1, 0, 0) << true << false;
        // Day and month match, so a comparison that left out the year would wrongly say today.
        QTest::newRow("a year ago same day")
            << beforeMidnight << inJakarta(2023, 3, 1, 12, 0) << false << false;
    }
    void todayAndYesterdayAcrossMidnight() {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, date);
        QFETCH(bool, today);
        QFETCH(bool, yesterday);
        QCOMPARE(DateHelpers::isToday(date, now), today);
        QCOMPARE(DateHelpers::isYesterday(date, now), yesterday);
    }

    void backendInstantShownAsJakartaDay() {
        // A reply's UTC time late on 1 January is "today" on 2 January in Jakarta.
        const QDateTime sent = CustomDateUtils::parseStrict(u"2024-01-01T17:30:00Z"_s, jakarta);
        // 08:00 in Jakarta is 01:00 UTC on 2 January, while the text says 1 January in UTC. The
        // check holds because both days are taken in Jakarta time, where the text means 00:30 on 2
        // January.
        QVERIFY(DateHelpers::isToday(sent, inJakarta(2024, 1, 2, 8, 0)));
        QVERIFY(DateHelpers::isYesterday(sent, inJakarta(2024, 1, 3, 8, 0)));
    }
};

PELNARI_TEST(CustomDateUtilsTest)
#include "test_custom_date_utils.moc"
