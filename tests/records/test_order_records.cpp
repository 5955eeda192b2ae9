/*
 * Checks the order records: the list entry, the detail with its items, steps, history and
 * tracking, and the parameters for querying them. Reading is tested with fixtures and with small
 * inline bodies that each break one rule. getSteps() and getStepsV2() are also called directly, as
 * they turn a current status or a partial history into the progress shown for an order. The
 * describe() helpers flatten such lists into short strings, so that a whole sequence is compared
 * at once and a mismatch is readable.
 */
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/order/order_detail_entity.h"
#include "feature/domain/entities/order/order_detail_param.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/order/order_param.h"
#include "feature/domain/entities/order/order_steps.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds an entry as if it came from a reply: always dated and done. The date is the same for all,
// so ordering in the tests below can come only from the ids.
OrderHistoryEntity historyEntry(qint64 id, const QString& status) {
    return {id, status, u"system"_s, QDateTime(QDate(2024, 1, 5), QTime(10, 0), Qt::UTC), true};
}

// "id status done" per entry, with "t" marking a template step (no date).
QStringList describe(const QList<OrderHistoryEntity>& entries) {
    // An entry with id 2, status PROCESS, done and without a date becomes "2 PROCESS done t"; a
    // missing id or status is printed as "-".
    QStringList out;
    for (const OrderHistoryEntity& e : entries)
        out << u"%1 %2 %3%4"_s.arg(e.id ? QString::number(*e.id) : u"-"_s,
                                   e.status.value_or(u"-"_s), e.done ? u"done"_s : u"pending"_s,
                                   e.createdDate ? QString() : u" t"_s);
    return out;
}

// Steps have a status and a done flag to show but no id, and their dates are compared separately
// by the tests.
QStringList describe(const QList<OrderStepEntity>& steps) {
    QStringList out;
    for (const OrderStepEntity& s : steps)
        out << s.orderStatus.value_or(u"-"_s) + (s.done ? u" done"_s : u" pending"_s);
    return out;
}

} // namespace

class OrderRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void orderListReadsAndWritesBack() {
        const QJsonArray data = fixtures::body("order_list.json")["data"_L1].toArray();
        const QList<OrderEntity> orders = OrderEntity::toList(data);
        // Must come before the indexed access below: QCOMPARE leaves the test when the list is
        // shorter than expected.
        QCOMPARE(orders.size(), 4);

        const OrderEntity& full = orders[0];
        QCOMPARE(full.orderId, u"INV/20240105/MPL/3651470012"_s);
        QCOMPARE(full.isOriginalTokopedia, true);
        QCOMPARE(full.channelId, 128);
        // Every key is in the fixture, so the order message's extra_info is the same object.
        QCOMPARE(full.toJson(), data[0].toObject());

        const OrderEntity& sparse = orders[1];
        QCOMPARE(sparse.attachmentType, OrderEntity::kAttachmentType);
        QCOMPARE(sparse.grandTotal, 99000); // truncated
        const QJsonObject written = sparse.toJson();
        // All 15 keys are written even for an order with few fields; what is not set becomes null
        // instead of being left out.
        QCOMPARE(written.size(), 15);
        // A missing key would read as undefined from this const object, and isNull() is false for
        // that, so this also proves that the key is present.
        QVERIFY(written["payment_method"_L1].isNull());
        QCOMPARE(written["attachment_type"_L1], QJsonValue(4));
        // Reading the written form must give an equal order, so the nulls have to be read back as
        // no value.
        QCOMPARE(OrderEntity::fromJson(written), sparse);

        // An attachment type of 0 is kept as it is and not replaced by kAttachmentType, the value
        // the sparse order has.
        QCOMPARE(orders[2].attachmentType, 0);
        // A null in place of the list gives an empty result, not an exception.
        QVERIFY(OrderEntity::toList(QJsonValue()).isEmpty());
    }

    // Both order records accept an id as text or as a number and keep it as text. The two columns
    // exist because the readers differ for one form, the flag.
    void orderIdForms_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("listed");   // OrderEntity; "-" for no id
        QTest::addColumn<QString>("detailed"); // OrderDetailEntity; "-" for no id
        QTest::newRow("text") << QByteArray(R"({"order_id":"INV/1"})") << "INV/1"
                              << "INV/1";
        QTest::newRow("integer") << QByteArray(R"({"order_id":812})") << "812"
                                 << "812";
        // Qt's JSON keeps no difference between 812 and 812.0: both are the integer 812, which
        // is also the marketplace's order number.
        QTest::newRow("whole number with .0") << QByteArray(R"({"order_id":812.0})") << "812"
                                              << "812";
        // The fraction is kept in the text, neither cut off nor refused, because the id is an
        // identifier and not a quantity.
        QTest::newRow("fraction") << QByteArray(R"({"order_id":812.5})") << "812.5"
                                  << "812.5";
        // QString::number() on a double keeps six significant digits by default and would give
        // 2.40106e+14, so this row catches an id that passes through such a conversion.
        QTest::newRow("large integer")
            << QByteArray(R"({"order_id":240105871000123})") << "240105871000123"
            << "240105871000123";
        // The list record drops a boolean and has no id, while the detail record turns it into the
        // text "true".
        QTest::newRow("flag") << QByteArray(R"({"order_id":true})") << "-"
                              << "true";
        QTest::newRow("null") << QByteArray(R"({"order_id":null})") << "-"
                              << "-";
        QTest::newRow("absent") << QByteArray("{}") << "-"
                                << "-";
    }
    void orderIdForms() {
        QFETCH(QByteArray, json);
        QFETCH(QString, listed);
        QFETCH(QString, detailed);
        const QJsonObject object = fixtures::parse(json);
        // value_or() maps a missing id to "-", which lets one text column express both a value and
        // its absence.
        QCOMPARE(OrderEntity::fromJson(object).orderId.value_or(u"-"_s), listed);
        QCOMPARE(OrderDetailEntity::fromJson(object).orderId.value_or(u"-"_s), detailed);
    }

    void orderDetailFromFixture() {
        const QJsonObject data = fixtures::body("order_detail.json")["data"_L1].toObject();
        const OrderDetailEntity detail = OrderDetailEntity::fromJson(data);

        QCOMPARE(detail.orderId, u"240105871"_s);
        QCOMPARE(detail.totalQty, 3);
        QCOMPARE(detail.items->size(), 2);
        QCOMPARE(detail.items->at(0).qtyInBase, 2);
        // Only the first item of the fixture has a variation; for the second the field must stay
        // without a value.
        QVERIFY(!detail.items->at(1).variation);
        QCOMPARE(detail.currentStep->createdDate, u"2024-01-06 08:00:00"_s);
        // The detail derives these steps from its current step: everything up to SHIPPED is done
        // and FINISH is still open.
        QCOMPARE(describe(detail.steps),
                 (QStringList{"CREATED done", "PROCESS done", "PICKED done", "PACKED done",
                              "SHIPPED done", "FINISH pending"}));
        // The steps have no dates of their own; each one repeats the date of the current step.
        for (const OrderStepEntity& step : detail.steps)
            QCOMPARE(step.createdDate, u"2024-01-06 08:00:00"_s);

        // The reply lists 3, 1, 5 and ends with SHIPPED: sorted, gaps filled, done up to SHIPPED.
        QCOMPARE(describe(*detail.orderHistory),
                 (QStringList{"1 CREATED done", "2 PROCESS done t", "3 PICKED done",
                              "4 PACKED done t", "5 SHIPPED done", "6 FINISH pending t"}));
        // Index 4 is the entry with id 5, SHIPPED. History dates are parsed into a QDateTime and
        // compared in UTC, whereas the step dates above stay text.
        QCOMPARE(detail.orderHistory->at(4).createdDate,
                 QDateTime(QDate(2024, 1, 6), QTime(1, 0), Qt::UTC));
        QCOMPARE(detail.orderHistory->at(0).createdBy, u"system"_s);

        QCOMPARE(detail.trackingInfo.size(), 2);
        QCOMPARE(detail.trackingInfo[0].logisticsStatus, u"IN_TRANSIT"_s);
        // Writing a tracking entry or an item back must reproduce the object it was read from, key
        // for key.
        QCOMPARE(detail.trackingInfo[1].toJson(), data["tracking_info"_L1].toArray()[1].toObject());
        QCOMPARE(detail.items->at(0).toJson(), data["items"_L1].toArray()[0].toObject());
    }

    // An empty reply is valid for the detail record. Missing items, history and current step stay
    // without a value, whereas steps and trackingInfo are plain lists that end up empty.
    void orderDetailWithoutLists() {
        const OrderDetailEntity detail = OrderDetailEntity::fromJson({});
        QVERIFY(!detail.items);
        QVERIFY(!detail.orderHistory);
        QVERIFY(!detail.currentStep);
        // getSteps() returns six finished steps for a step without a status, so a missing current
        // step has to be kept apart from that case or an unknown order would look complete.
        QVERIFY(detail.steps.isEmpty());
        QVERIFY(detail.trackingInfo.isEmpty());
    }

    // Each row breaks a single field and names the key the error must carry. For nested records
    // this is the inner key, such as "id", without the name of the list around it.
    void readerFailures_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        // The detail refuses a fraction in grand_total, unlike the list record, which truncates
        // it.
        QTest::newRow("fraction in integers-only total")
            << QByteArray(R"({"grand_total":150000.5})") << "grand_total";
        QTest::newRow("quantity as text") << QByteArray(R"({"total_qty":"3"})") << "total_qty";
        QTest::newRow("marketplace status as number")
            << QByteArray(R"({"market_place_status":3})") << "market_place_status";
        // An empty object is not accepted as an empty list.
        QTest::newRow("items not a list") << QByteArray(R"({"items":{}})") << "items";
        QTest::newRow("history id missing")
            << QByteArray(R"({"order_history":[{"status":"CREATED","created_date":"2024-01-05"}]})")
            << "id";
        // The history id has to arrive as text: the number 1 is refused although "1" would be
        // read.
        QTest::newRow("history id as number")
            << QByteArray(R"({"order_history":[{"id":1,"created_date":"2024-01-05"}]})") << "id";
        QTest::newRow("history date missing")
            << QByteArray(R"({"order_history":[{"id":"1","status":"CREATED"}]})") << "created_date";
        // A date that is text but cannot be parsed is reported with the same exception type and
        // key as a missing one.
        QTest::newRow("history date unparsable")
            << QByteArray(R"({"order_history":[{"id":"1","created_date":"kemarin"}]})")
            << "created_date";
        QTest::newRow("step status as number")
            << QByteArray(R"({"current_step":{"order_status":5}})") << "order_status";
    }
    void readerFailures() {
        QFETCH(QByteArray, json);
        QFETCH(QString, key);
        try {
            OrderDetailEntity::fromJson(fixtures::parse(json));
            QFAIL("the reader accepted a malformed detail");
        } catch (const JsonTypeError& error) {
            QCOMPARE(error.key(), key);
        }
    }

    // Text that is not a number, such as "A-7", costs the entry its id but not its place: it is
    // still read, and like other entries from a reply it counts as done.
    void historyIdThatIsNoInteger() {
        const auto entry = OrderHistoryEntity::fromJson(
            fixtures::parse(R"({"id":"A-7","created_date":"2024-01-05T10:00:00Z"})"));
        QVERIFY(!entry.id);
        QVERIFY(entry.done);
    }

    // The six steps have a fixed order, and those up to and including the current status are done.
    // Statuses outside that order are handled separately, as the later rows show.
    void progressSteps_data() {
        QTest::addColumn<QString>("status"); // "-" for none
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("shipped") << "SHIPPED"
                                 << QStringList{"CREATED done", "PROCESS done", "PICKED done",
                                                "PACKED done",  "SHIPPED done", "FINISH pending"};
        QTest::newRow("created") << "CREATED" << QStringList{"CREATED done",    "PROCESS pending",
                                                             "PICKED pending",  "PACKED pending",
                                                             "SHIPPED pending", "FINISH pending"};
        // A cancelled order shows none of the usual steps, just the single CANCELLED one, and that
        // is not marked as done.
        QTest::newRow("cancelled") << "CANCELLED" << QStringList{"CANCELLED pending"};
        const QStringList allDone{"CREATED done", "PROCESS done", "PICKED done",
                                  "PACKED done",  "SHIPPED done", "FINISH done"};
        QTest::newRow("finish") << "FINISH" << allDone;
        // RETURNED is not among the six steps; such an order has passed through all of them, so
        // all are done and no extra step is added.
        QTest::newRow("returned") << "RETURNED" << allDone;
        // No status at all gives the same finished list as FINISH.
        QTest::newRow("none") << "-" << allDone;
    }
    void progressSteps() {
        QFETCH(QString, status);
        QFETCH(QStringList, steps);
        OrderStepEntity current;
        // For "-" the status is left unset, which is a different input from a status with unknown
        // text.
        if (status != u"-")
            current.orderStatus = status;
        current.createdDate = u"2024-01-06"_s;
        const QList<OrderStepEntity> got = getSteps(current);
        QCOMPARE(describe(got), steps);
        for (const OrderStepEntity& step : got)
            QCOMPARE(step.createdDate, u"2024-01-06"_s);
    }

    // getStepsV2() sorts the entries by id and fills the gaps with undated template steps. A
    // template before the furthest real entry is done, one after it is pending.
    void statusHistory_data() {
        QTest::addColumn<QList<OrderHistoryEntity>>("history");
        QTest::addColumn<QStringList>("shown");
        // Without any entry no templates are added either, so an order without history shows
        // nothing instead of six pending steps.
        QTest::newRow("empty") << QList<OrderHistoryEntity>{} << QStringList{};
        // The furthest entry is PICKED with id 3: the missing PROCESS before it is added as done,
        // and steps 4 to 6 are added as pending.
        QTest::newRow("created then picked")
            << QList<OrderHistoryEntity>{historyEntry(1, u"CREATED"_s),
                                         historyEntry(3, u"PICKED"_s)}
            << QStringList{"1 CREATED done",     "2 PROCESS done t",    "3 PICKED done",
                           "4 PACKED pending t", "5 SHIPPED pending t", "6 FINISH pending t"};
        // The input order 4, 1, 9 comes out as 1, 4, 9. After a return the gaps are not filled, so
        // PROCESS, PICKED and PACKED do not appear.
        QTest::newRow("returned: history only, sorted")
            << QList<OrderHistoryEntity>{historyEntry(4, u"SHIPPED"_s),
                                         historyEntry(1, u"CREATED"_s),
                                         historyEntry(9, u"RETURNED"_s)}
            << QStringList{"1 CREATED done", "4 SHIPPED done", "9 RETURNED done"};
        // Cancelling also switches off the templates; here CANCELLED is a real entry and therefore
        // done, unlike the pending step from getSteps().
        QTest::newRow("cancelled: history only")
            << QList<OrderHistoryEntity>{historyEntry(1, u"CREATED"_s),
                                         historyEntry(2, u"CANCELLED"_s)}
            << QStringList{"1 CREATED done", "2 CANCELLED done"};
        OrderHistoryEntity withoutId = historyEntry(0, u"CREATED"_s);
        // historyEntry() always sets an id, so it is removed afterwards.
        withoutId.id.reset();
        // CREATED has no id to match with step 1, yet no template for it is added: the status
        // alone is enough to mark that step as present.
        QTest::newRow("entry without id sorts first")
            << QList<OrderHistoryEntity>{historyEntry(2, u"PROCESS"_s), withoutId}
            << QStringList{"- CREATED done",     "2 PROCESS done",      "3 PICKED pending t",
                           "4 PACKED pending t", "5 SHIPPED pending t", "6 FINISH pending t"};
        // With FINISH reached, the four steps in between are done although they have no entries.
        // FINISH itself comes from the history, hence no "t".
        QTest::newRow("finished") << QList<OrderHistoryEntity>{historyEntry(1, u"CREATED"_s),
                                                               historyEntry(6, u"FINISH"_s)}
                                  << QStringList{"1 CREATED done",   "2 PROCESS done t",
                                                 "3 PICKED done t",  "4 PACKED done t",
                                                 "5 SHIPPED done t", "6 FINISH done"};
    }
    void statusHistory() {
        QFETCH(QList<OrderHistoryEntity>, history);
        QFETCH(QStringList, shown);
        QCOMPARE(describe(getStepsV2(history)), shown);
    }

    void historyWriterAndIcons() {
        const QJsonObject written = historyEntry(3, u"PICKED"_s).toJson();
        // The done flag is not written, as the whole object is compared and has only these four
        // keys. The date is in UTC with milliseconds, and the id is a number here although the
        // reader takes it as text.
        QCOMPARE(written, (QJsonObject{{"id"_L1, 3},
                                       {"status"_L1, "PICKED"},
                                       {"created_by"_L1, "system"},
                                       {"created_date"_L1, "2024-01-05T10:00:00.000Z"}}));
        // Index 1 is the PROCESS step added by getStepsV2(), the simplest way to get an entry
        // without a date.
        const OrderHistoryEntity step = getStepsV2({historyEntry(1, u"CREATED"_s)}).at(1);
        QVERIFY(step.toJson()["created_date"_L1].isNull());

        // The status is matched with its exact case: lower-case "shipped" is not SHIPPED and gets
        // the general icon. CANCELLED and RETURNED share one icon.
        const QList<std::pair<const char*, const char*>> icons{
            {"CREATED", "assets/svg/ic_on_create_order.svg"},
            {"PROCESS", "assets/svg/ic_on_process_order.svg"},
            {"PICKED", "assets/svg/ic_on_taken_order.svg"},
            {"PACKED", "assets/svg/ic_on_packed_order.svg"},
            {"SHIPPED", "assets/svg/ic_on_send_order.svg"},
            {"FINISH", "assets/svg/ic_on_complete_order.svg"},
            {"CANCELLED", "assets/svg/ic_on_cancel_order.svg"},
            {"RETURNED", "assets/svg/ic_on_cancel_order.svg"},
            {"shipped", "assets/images/icon_pelnari_bow.png"}};
        for (const auto& [status, icon] : icons) {
            OrderHistoryEntity entry;
            entry.status = QString::fromLatin1(status);
            QCOMPARE(entry.getStepIcon(), QString::fromLatin1(icon));
        }
        // An entry without a status also gets the general icon, so the caller always has a path to
        // show.
        QCOMPARE(OrderHistoryEntity{}.getStepIcon(), u"assets/images/icon_pelnari_bow.png"_s);
    }

    void listQuery() {
        // The values are buyer id, store id, search text, page and page size, in that order. The
        // first two are both plain numbers, so swapping them would still compile.
        const OrderParam first{11, 22, std::nullopt, 1, OrderParam::kPageSize};
        // Not searched: "q" is there without a value.
        QCOMPARE(first.toGetListJson(),
                 (QJsonObject{{"q"_L1, QJsonValue()}, {"page"_L1, 1}, {"page_size"_L1, 25}}));

        const OrderParam searched{11, 22, u"INV/2024"_s, 1, OrderParam::kPageSize};
        // copyWith() replaces the page and keeps the search text, so moving to page 3 stays within
        // the same search.
        const OrderParam third = searched.copyWith(3);
        QCOMPARE(third, (OrderParam{11, 22, u"INV/2024"_s, 3, 25}));
        // The list query leaves out the buyer and store ids; toJson() below writes all five
        // fields.
        QCOMPARE(third.toGetListJson(),
                 (QJsonObject{{"q"_L1, "INV/2024"}, {"page"_L1, 3}, {"page_size"_L1, 25}}));
        QCOMPARE(third.toJson(), (QJsonObject{{"buyer_id"_L1, 11},
                                              {"store_id"_L1, 22},
                                              {"q"_L1, "INV/2024"},
                                              {"page"_L1, 3},
                                              {"page_size"_L1, 25}}));
        // The two parameters differ only in the last field, 11 against 12, so equality has to take
        // that field into account.
        QVERIFY(!(OrderDetailParam{u"-1"_s, 22, 11} == OrderDetailParam{u"-1"_s, 22, 12}));
    }
};

PELNARI_TEST(OrderRecordsTest)
#include "test_order_records.moc"
