/*
 * Checks the functions that turn order entities into the texts, flags and rows the screens show,
 * with no window and no backend. Most cases are tables: a data function lists inputs with the
 * expected output, and the test of the same name builds an entity, converts it and compares the
 * result. Entities are either filled field by field, leaving absent values unset, or parsed from
 * JSON the way a reply is. Where a date is formatted the tests give the source an offset or pass
 * Jakarta's zone, so the expected clock does not depend on the computer's settings.
 */
#include "commerce/order_view.h"
#include "core/utils/wib_time.h"
#include "feature/domain/entities/order/order_detail_entity.h"
#include "l10n/app_localizations.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Handed to the functions that accept a zone, so that their expected dates hold on a computer in
// any zone.
const QTimeZone jakartaZone = wib_time::zone();

// The time is optional because an absent one and an unreadable one lead to different rows.
TrackingInfoEntity eventAt(const std::optional<QString>& time, const QString& description,
                           const std::optional<QString>& status = u"IN_TRANSIT"_s) {
    TrackingInfoEntity event;
    event.updateTime = time;
    event.description = description;
    event.logisticsStatus = status;
    return event;
}

// Rows as "header|time|lastOfDay" for one compact comparison.
QStringList shape(const QList<order_view::TrackingRow>& rows) {
    // For example, the last event of a day that also starts it gives "day|09:00 WIB|last", and a
    // later event of the same day has nothing before the first bar.
    QStringList out;
    for (const order_view::TrackingRow& row : rows)
        out.append(row.header + u'|' + row.time + u'|' + (row.lastOfDay ? u"last"_s : u""_s));
    return out;
}

// Text that does not parse would give an empty object and an order without values, so a typing
// error in the JSON shows up as failing comparisons and not as a parse error.
OrderDetailEntity detailOf(const char* json) {
    return OrderDetailEntity::fromJson(QJsonDocument::fromJson(json).object());
}

} // namespace

// Lets QTest keep this list type in a data column. It has to stand outside any namespace and
// before the first use of the type.
Q_DECLARE_METATYPE(QList<TrackingInfoEntity>)

// What the order card, the detail and the tracking show of an order, apart from the screens.
class OrderViewTest : public QObject {
    Q_OBJECT
private:
    // The language is fixed, so expected texts such as "Order not found" do not depend on the
    // system's locale.
    std::unique_ptr<AppLocalizations> m_texts = AppLocalizations::lookup(u"en"_s);

private slots:
    // Events are grouped by their Jakarta day in the order received; only a change from one
    // event to the next starts a header. Times read in Jakarta with " WIB" whatever zone they
    // came in; an unreadable time goes under the unknown day.
    void trackingGroups_data() {
        QTest::addColumn<QList<TrackingInfoEntity>>("events");
        QTest::addColumn<QStringList>("rows");
        const QString jun2 = u"Minggu, 02 Juni 2024"_s;
        const QString jun1 = u"Sabtu, 01 Juni 2024"_s;
        // The header stands on the first row of a day and is empty on the next; the last flag
        // marks the row after which the day changes or the list ends.
        QTest::newRow("newest day first")
            << QList<TrackingInfoEntity>{eventAt(u"2024-06-02T16:44:00+07:00"_s, u"a"_s),
                                         eventAt(u"2024-06-02T10:44:00+07:00"_s, u"b"_s),
                                         eventAt(u"2024-06-01T22:44:00+07:00"_s, u"c"_s)}
            << QStringList{jun2 + u"|16:44 WIB|"_s, u"|10:44 WIB|last"_s,
                           jun1 + u"|22:44 WIB|last"_s};
        // The events are not sorted or merged by day: the second of June gets a header again when
        // it returns, and each row is both first and last of its group.
        QTest::newRow("A, B, A: three headers")
            << QList<TrackingInfoEntity>{eventAt(u"2024-06-02T09:00:00+07:00"_s, u"a"_s),
                                         eventAt(u"2024-06-01T09:00:00+07:00"_s, u"b"_s),
                                         eventAt(u"2024-06-02T08:00:00+07:00"_s, u"c"_s)}
            << QStringList{jun2 + u"|09:00 WIB|last"_s, jun1 + u"|09:00 WIB|last"_s,
                           jun2 + u"|08:00 WIB|last"_s};
        // 17:10 UTC on the 1st is 00:10 on the 2nd in Jakarta: the new day.
        QTest::newRow("just after midnight in Jakarta")
            << QList<TrackingInfoEntity>{eventAt(u"2024-06-01T16:50:00Z"_s, u"a"_s),
                                         eventAt(u"2024-06-01T17:10:00Z"_s, u"b"_s)}
            << QStringList{jun1 + u"|23:50 WIB|last"_s, jun2 + u"|00:10 WIB|last"_s};
        // An unreadable time keeps the suffix and shows " WIB", while an absent one shows nothing.
        // They share one unknown day, so just the first has the header and just the second is
        // last.
        QTest::newRow("unreadable and absent times")
            << QList<TrackingInfoEntity>{eventAt(u"2024-06-02T09:00:00+07:00"_s, u"a"_s),
                                         eventAt(u"kemarin"_s, u"b"_s),
                                         eventAt(std::nullopt, u"c"_s)}
            << QStringList{jun2 + u"|09:00 WIB|last"_s, u"Unknown date| WIB|"_s, u"||last"_s};
        QTest::newRow("none") << QList<TrackingInfoEntity>{} << QStringList{};
    }
    void trackingGroups() {
        QFETCH(QList<TrackingInfoEntity>, events);
        QFETCH(QStringList, rows);
        // The second argument is the header used for events whose day cannot be determined.
        QCOMPARE(shape(order_view::trackingRows(events, u"Unknown date"_s)), rows);
    }

    void trackingKeepsStatusAndDescription() {
        // The status is left out on purpose; the default of the helper would set one.
        const QList<order_view::TrackingRow> rows = order_view::trackingRows(
            {eventAt(u"2024-06-02T09:00:00+07:00"_s, u"Paket dijemput"_s, std::nullopt)}, u"?"_s);
        QCOMPARE(rows.size(), 1);
        QVERIFY(!rows.first().status);
        QCOMPARE(rows.first().description, u"Paket dijemput"_s);
        // The absence has to survive the conversion to a map: the value is null there and not an
        // empty string.
        QVERIFY(rows.first().toMap().value(u"status"_s).isNull());
    }

    // The tracking number is a link only on the tracked marketplaces and with a number; the
    // notice names Lazada, or nobody.
    void trackingLink_data() {
        QTest::addColumn<QVariant>("channel");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("shown");
        const QVariant none;
        QTest::newRow("Shopee") << QVariant(64) << QVariant(u"SPX1"_s) << true << ""
                                << "SPX1";
        QTest::newRow("Tokopedia") << QVariant(128) << QVariant(u"T1"_s) << true << ""
                                   << "T1";
        // The same channel id that the panel tests use for their TikTok Shop orders.
        QTest::newRow("TikTok Shop") << QVariant(131076) << QVariant(u"K1"_s) << true << ""
                                     << "K1";
        // A tracked marketplace without a number gives a dash and no link, but also no notice,
        // because the marketplace is not the reason.
        QTest::newRow("Shopee without number") << QVariant(64) << none << false << ""
                                               << "-";
        // An empty number counts as none, so it cannot produce a link without text.
        QTest::newRow("Shopee, empty number") << QVariant(64) << QVariant(u""_s) << false << ""
                                              << "-";
        // The number stays visible although it cannot be followed; the notice explains why.
        QTest::newRow("Lazada") << QVariant(4) << QVariant(u"LZ1"_s) << false
                                << "Tracking Order belum support Lazada"
                                << "LZ1";
        // For a channel without a known name the notice ends after "support " with the space still
        // there, and an absent channel gives the same text.
        QTest::newRow("other marketplace")
            << QVariant(7) << QVariant(u"X"_s) << false << "Tracking Order belum support "
            << "X";
        QTest::newRow("no marketplace")
            << none << QVariant(u"X"_s) << false << "Tracking Order belum support "
            << "X";
    }
    void trackingLink() {
        QFETCH(QVariant, channel);
        QFETCH(QVariant, number);
        QFETCH(bool, link);
        QFETCH(QString, notice);
        QFETCH(QString, shown);
        OrderEntity order;
        // An invalid variant stands for a value the order does not have, so the optional field is
        // left unset and not filled with 0.
        if (channel.isValid())
            order.channelId = channel.toLongLong();
        if (number.isValid())
            order.trackingNumber = number.toString();
        const order_view::Card card = order_view::card(*m_texts, order);
        QCOMPARE(card.trackingLink, link);
        QCOMPARE(card.trackingNotice, notice);
        QCOMPARE(card.tracking, shown);
    }

    void cardFallbacks() {
        OrderEntity order;
        // A date that is present but unreadable must end in the same dash as fields that are not
        // set at all.
        order.transactionDate = u"bukan tanggal"_s;
        const order_view::Card card = order_view::card(*m_texts, order);
        QCOMPARE(card.number, u"-"_s);
        QCOMPARE(card.status, u"-"_s);
        QCOMPARE(card.date, u"-"_s);
        QCOMPARE(card.total, u"-"_s);
        QCOMPARE(card.payment, u"-"_s);
        QCOMPARE(card.courier, u"-"_s);
        // The image is the exception among the fallbacks: it stays empty, since a dash would be
        // taken for an image source.
        QVERIFY(card.image.isEmpty());
        order.grandTotal = 1068900;
        order.transactionDate = u"2024-06-01T02:44:00+07:00"_s;
        // The date has Jakarta's own offset and is shown in Jakarta's zone, so 02:44 stays 02:44.
        // The total is grouped with dots, 1068900 becoming Rp1.068.900.
        const order_view::Card dated = order_view::card(*m_texts, order, jakartaZone);
        QCOMPARE(dated.total, u"Rp1.068.900"_s);
        QCOMPARE(dated.date, u"1 Jun 2024 02:44"_s);
    }

    // The total before discounts shows struck through only above the grand total; without a
    // grand total the detail still shows it, the strips and banner show no total at all.
    void struckTotal_data() {
        // The detail and the strip are described by separate columns because they treat a missing
        // grand total differently; in the other rows their struck totals agree.
        QTest::addColumn<QVariant>("grand");
        QTest::addColumn<QVariant>("original");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("struck");
        QTest::addColumn<bool>("stripHasTotal");
        QTest::addColumn<QString>("stripStruck");
        const QVariant none;
        QTest::newRow("discounted") << QVariant(90000) << QVariant(100000) << "Rp90.000"
                                    << "Rp100.000" << true << "Rp100.000";
        // Equal totals mean there was no discount, so nothing is struck through. The original has
        // to be strictly greater.
        QTest::newRow("equal") << QVariant(90000) << QVariant(90000) << "Rp90.000"
                               << "" << true << "";
        QTest::newRow("lower") << QVariant(90000) << QVariant(80000) << "Rp90.000"
                               << "" << true << "";
        QTest::newRow("no original") << QVariant(90000) << none << "Rp90.000"
                                     << "" << true << "";
        // The detail has no total to compare with and still shows Rp100.000 struck, whereas the
        // strip reports no total and no struck amount.
        QTest::newRow("no grand total") << none << QVariant(100000) << ""
                                        << "Rp100.000" << false << "";
    }
    void struckTotal() {
        QFETCH(QVariant, grand);
        QFETCH(QVariant, original);
        QFETCH(QString, total);
        QFETCH(QString, struck);
        QFETCH(bool, stripHasTotal);
        QFETCH(QString, stripStruck);
        OrderDetailEntity detail;
        OrderEntity order;
        // One assignment fills both entities, so the detail and the strip are compared on the same
        // amounts.
        if (grand.isValid())
            detail.grandTotal = order.grandTotal = grand.toLongLong();
        if (original.isValid())
            detail.originalPriceTotal = order.originalPriceTotal = original.toLongLong();
        const order_view::Info info = order_view::info(detail);
        QCOMPARE(info.total, total);
        QCOMPARE(info.struck, struck);
        const order_view::Totals strip = order_view::totals(order);
        QCOMPARE(strip.hasTotal, stripHasTotal);
        QCOMPARE(strip.struck, stripStruck);
    }

    void detailInfo() {
        // The order carries two numbers and is marked as an original Tokopedia order, and it is
        // order_id_omni that is shown. The date is unreadable, the note empty and the quantity
        // absent, to reach the fallbacks.
        const order_view::Info info = order_view::info(detailOf(
            "{"
            "\"order_id\": \"INV/1\", \"order_id_omni\": \"SO-1\", \"is_original_tokopedia\": true,"
            "\"transaction_date\": \"no date\", \"note\": \"\","
            "\"current_step\": {\"order_status\": \"CANCELLED\"},"
            "\"items\": [{\"item_name\": \"Kain\", \"thumbnail\": "
            "\"https://img.example/1.png\"}]}"));
        QCOMPARE(info.number, u"SO-1"_s);
        QCOMPARE(info.date, u"-"_s);
        // The quantity's fallback has a space on both sides of the dash, unlike the plain dash of
        // the other fields.
        QCOMPARE(info.quantity, u" - "_s);
        QCOMPARE(info.note, u"-"_s);
        QCOMPARE(info.payment, u"-"_s);
        QVERIFY(info.cancelled);
        // The order has no image of its own here, so the picture comes from the thumbnail of its
        // item.
        QCOMPARE(info.image, u"https://img.example/1.png"_s);

        const order_view::Info plain =
            order_view::info(detailOf("{"
                                      "\"is_original_tokopedia\": true, \"total_qty\": 3,"
                                      "\"current_step\": {\"order_status\": \"RETURNED\"}}"));
        // With the Tokopedia mark but no number at all the result is empty and not a dash.
        QCOMPARE(plain.number, QString());
        QCOMPARE(plain.quantity, u"3"_s);
        // A returned order does not count as cancelled here, although its status pill has the same
        // red tone.
        QVERIFY(!plain.cancelled);
        QVERIFY(plain.image.isEmpty());
    }

    // The strip of status steps as the reply's history prepares it: reached up to the last
    // record's status, the rest ahead; a cancelled or returned history as it came.
    void historySteps_data() {
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<QStringList>("steps");
        // The history has records for created and packed only. Process and picked lie between
        // them, so they count as reached but have no name, and the two steps after packed are
        // still ahead.
        QTest::newRow("created and packed")
            << QByteArray("[{\"id\":\"1\",\"status\":\"CREATED\",\"created_by\":\"sistem\","
                          "\"created_date\":\"2024-06-01T02:44:00+07:00\"},"
                          "{\"id\":\"4\",\"status\":\"PACKED\",\"created_by\":\"gudang\","
                          "\"created_date\":\"2024-06-02T04:44:00+07:00\"}]")
            << QStringList{u"order_status_created reached sistem"_s,
                           u"order_status_process reached "_s,
                           u"order_status_picked reached "_s,
                           u"order_status_packed reached gudang"_s,
                           u"order_status_shipped ahead "_s,
                           u"order_status_finish ahead "_s};
        // The records arrive as process, created, cancelled and are shown as created, process,
        // cancelled, which agrees with both their ids and their dates. No steps are added ahead,
        // since the order will not go on.
        QTest::newRow("cancelled")
            << QByteArray("[{\"id\":\"2\",\"status\":\"PROCESS\",\"created_date\":\"2024-06-01T02:"
                          "44:00Z\"},"
                          "{\"id\":\"1\",\"status\":\"CREATED\",\"created_date\":\"2024-06-01T01:"
                          "44:00Z\"},"
                          "{\"id\":\"7\",\"status\":\"CANCELLED\",\"created_date\":\"2024-06-01T03:"
                          "44:00Z\"}]")
            << QStringList{u"order_status_created reached "_s, u"order_status_process reached "_s,
                           u"order_status_cancelled reached "_s};
        // The unknown status has no label but keeps a place of its own, between process and
        // picked. As the last record it also decides the progress: what stands before it is
        // reached, what follows is ahead.
        QTest::newRow("unknown status last")
            << QByteArray("[{\"id\":\"3\",\"status\":\"HILANG\",\"created_date\":\"2024-06-01T02:"
                          "44:00Z\"}]")
            << QStringList{u"order_status_created reached "_s,
                           u"order_status_process reached "_s,
                           u" reached "_s,
                           u"order_status_picked ahead "_s,
                           u"order_status_packed ahead "_s,
                           u"order_status_shipped ahead "_s,
                           u"order_status_finish ahead "_s};
        QTest::newRow("none") << QByteArray("[]") << QStringList{};
    }
    void historySteps() {
        QFETCH(QByteArray, history);
        QFETCH(QStringList, steps);
        QJsonObject json{{u"order_history"_s, QJsonDocument::fromJson(history).array()}};
        const QVariantList shown =
            order_view::historySteps(OrderDetailEntity::fromJson(json), jakartaZone);
        QStringList got;
        for (const QVariant& step : shown) {
            const QVariantMap map = step.toMap();
            // Each step becomes "label reached name" or "label ahead name". The name is empty for
            // a filled-in step, which is why those expected strings end in a space.
            got.append(map.value(u"labelId"_s).toString() +
                       (map.value(u"reached"_s).toBool() ? u" reached "_s : u" ahead "_s) +
                       map.value(u"name"_s).toString());
        }
        QCOMPARE(got, steps);
        // The end mark belongs to the final step. The check on the first step needs a strip of at
        // least two, which the non-empty cases above provide.
        if (!shown.isEmpty()) {
            QVERIFY(shown.last().toMap().value(u"last"_s).toBool());
            QVERIFY(!shown.first().toMap().value(u"last"_s).toBool());
        }
    }

    void historyStepTimeAndIcon() {
        // A single finish record is enough to fill the whole strip: the five steps before it are
        // added, so the record itself is found at index 5.
        const QVariantList shown =
            order_view::historySteps(detailOf("{\"order_history\": ["
                                              "{\"id\":\"6\",\"status\":\"FINISH\",\"created_"
                                              "date\":\"2024-06-03T09:05:00+07:00\"}]}"),
                                     jakartaZone);
        QCOMPARE(shown.size(), 6);
        QCOMPARE(shown.at(5).toMap().value(u"time"_s).toString(), u"03-06-2024 09:05"_s);
        // A step that was filled in has no record and therefore no time, and shows an empty text
        // and not a dash.
        QCOMPARE(shown.at(0).toMap().value(u"time"_s).toString(), QString());
        QCOMPARE(shown.at(5).toMap().value(u"icon"_s).toString(),
                 u"assets/svg/ic_on_complete_order.svg"_s);
    }

    void itemRows() {
        // The first item is complete, with an amount that differs from 2 times 10000. The second
        // has an empty code and lacks the other fields, to show the fallbacks.
        const QVariantList rows =
            order_view::itemRows(detailOf("{\"items\": ["
                                          "{\"item_name\":\"Kain\",\"item_code\":\"BAT-1\","
                                          "\"variation\":\"Merah\",\"qty_in_base\":2,"
                                          "\"price\":10000,\"discount\":0,\"amount\":15000},"
                                          "{\"item_name\":\"Kemeja\",\"item_code\":\"\"}]}"));
        QCOMPARE(rows.size(), 2);
        const QVariantMap first = rows.at(0).toMap();
        // Name and code are joined with a dash; the second item's empty code leaves the name
        // alone, without a trailing separator.
        QCOMPARE(first.value(u"name"_s).toString(), u"Kain - BAT-1"_s);
        QCOMPARE(first.value(u"variant"_s).toString(), u"Merah"_s);
        QCOMPARE(first.value(u"quantity"_s).toString(), u"2"_s);
        QCOMPARE(first.value(u"price"_s).toString(), u"Rp10.000"_s);
        // A discount of 0 was sent, so it is shown as an amount. The dash is for values that are
        // absent, as with the second item's total.
        QCOMPARE(first.value(u"discount"_s).toString(), u"Rp0"_s);
        // The line total as sent, not quantity times price.
        QCOMPARE(first.value(u"total"_s).toString(), u"Rp15.000"_s);
        const QVariantMap second = rows.at(1).toMap();
        QCOMPARE(second.value(u"name"_s).toString(), u"Kemeja"_s);
        QCOMPARE(second.value(u"variant"_s).toString(), QString());
        // A missing quantity reads as 0, while the missing total beside it reads as a dash.
        QCOMPARE(second.value(u"quantity"_s).toString(), u"0"_s);
        QCOMPARE(second.value(u"total"_s).toString(), u"-"_s);
    }

    void statusPill_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("textId");
        // The tone is kept as an int, a type QTest can store and print without a declaration for
        // the enum.
        QTest::addColumn<int>("tone");
        QTest::newRow("finish") << "FINISH"
                                << "order_status_finish" << int(order_view::Tone::green);
        QTest::newRow("cancelled") << "CANCELLED"
                                   << "order_status_cancelled" << int(order_view::Tone::red);
        QTest::newRow("returned") << "RETURNED"
                                  << "order_status_returned" << int(order_view::Tone::red);
        QTest::newRow("shipped") << "SHIPPED"
                                 << "order_status_shipped" << int(order_view::Tone::orange);
        // Codes are matched with their case: "finish" is not recognised, so it has no text and
        // takes orange like any status without a colour of its own.
        QTest::newRow("lower case") << "finish"
                                    << "" << int(order_view::Tone::orange);
        // The dash is what a card shows for a missing status, so it must pass through both
        // functions without finding a text.
        QTest::newRow("none") << "-"
                              << "" << int(order_view::Tone::orange);
    }
    void statusPill() {
        QFETCH(QString, code);
        QFETCH(QString, textId);
        QFETCH(int, tone);
        QCOMPARE(order_view::statusTextId(code), textId);
        QCOMPARE(int(order_view::statusTone(code)), tone);
    }

    void failureText() {
        // data_not_found is a code and is replaced by a text in the user's language. The next line
        // has no such entry and comes back unchanged, which is how a server's own message reaches
        // the user.
        QCOMPARE(order_view::failureText(*m_texts, u"data_not_found"_s), u"Order not found"_s);
        QCOMPARE(order_view::failureText(*m_texts, u"Toko tutup"_s), u"Toko tutup"_s);
    }
};

PELNARI_TEST(OrderViewTest)
#include "test_order_view.moc"
