/*
 * Checks the channel holder from the outside: what it asks the backend, which states and effects
 * it announces, and what its rows look like afterwards. A test builds its own ChannelFixture, arms
 * faults or edits the fake world, calls the cubit and lets the event loop run until the expected
 * state appears. Three kinds of evidence are then compared: the recorded requests, the holder's
 * state and the backend's stored rows. Checks that something does not happen first wait for the
 * late reply to arrive, since they would otherwise pass before it could do harm. Several tests
 * count on stores 601, 602 and 603 of channel 64, of which 603 starts out troubled.
 */
#include "channel_fixture.h"
#include "core/services/http/network_access.h"
#include "feature/domain/entities/store/tokopedia_param.h"
#include "support/gateway_faults.h"
#include "support/test_registry.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// These paths serve both as the key under which requests are looked up and as the pattern that
// faults match, so the spelling must be the same for both uses.
const QString storesPath = u"channel/user/mp"_s;
const QString groupsPath = u"channel/list/group"_s;
const QString offeredPath = u"channel/pelnari"_s;
const QString connectOfferPath = u"channel/pelnari/connect"_s;

// Gives an active, unexpired store of channel 64, named after its id: storeRow(1000) is "Toko
// 1000".
QJsonObject storeRow(qint64 id) {
    return {{u"channel_id"_s, 64},  {u"channel_name"_s, u"Shopee"_s},
            {u"store_id"_s, id},    {u"store_name"_s, u"Toko %1"_s.arg(id)},
            {u"is_active"_s, true}, {u"is_expired"_s, false}};
}

// Wraps consecutive ids in a 200 reply: storesBody(1000, 2) holds stores 1000 and 1001. A count of
// 0 gives an empty data array, which is still a readable reply.
QByteArray storesBody(qint64 firstId, int count) {
    QJsonArray data;
    for (int i = 0; i < count; ++i)
        data.append(storeRow(firstId + i));
    return QJsonDocument(
               QJsonObject{{u"status"_s, 200}, {u"message"_s, u"OK"_s}, {u"data"_s, data}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The fixture is a local of the test body, so no
// state or recorded request passes from one row to the next.
class ChannelStateTest : public QObject {
    Q_OBJECT

private slots:
    // The store query as the backend records it, and what a page does to the rows.
    void storeQuery_data() {
        QTest::addColumn<QString>("channelId");
        QTest::addColumn<QString>("channelType");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("marketplace");
        QTest::addColumn<int>("rows");
        // The query is compared as a whole string, so the order of its parameters counts too. An
        // empty status is sent as "status=", with the equals sign.
        QTest::newRow("one channel")
            << u"64"_s << u"MARKETPLACE"_s << QString()
            << u"search=&channel_type=MARKETPLACE&page=1&pageSize=25&channel_id=64&status="_s
            << true << 3;
        QTest::newRow("troubled of a channel")
            << u"128"_s << u"MARKETPLACE"_s << u"issue"_s
            << u"search=&channel_type=MARKETPLACE&page=1&pageSize=25&channel_id=128&status=issue"_s
            << true << 1;
        // A channel id that is null or not a number leaves a bare "channel_id" without an equals
        // sign, so the rows are not narrowed to one channel. The text "shopee" in the row below
        // ends up the same way.
        QTest::newRow("no channel id, no type")
            << QString() << QString() << u"issue"_s
            << u"search=&channel_type=&page=1&pageSize=25&channel_id&status=issue"_s << false << 3;
        QTest::newRow("id that is no number")
            << u"shopee"_s << u"SOCIAL_COMMERCE"_s << QString()
            << u"search=&channel_type=SOCIAL_COMMERCE&page=1&pageSize=25&channel_id&status="_s
            << false << 2;
    }
    void storeQuery() {
        QFETCH(QString, channelId);
        QFETCH(QString, channelType);
        QFETCH(QString, status);
        QFETCH(QString, query);
        QFETCH(bool, marketplace);
        QFETCH(int, rows);
        ChannelFixture f;
        f.cubit->getStores(channelId, channelType, 1, 25, QString(), status);
        QTRY_COMPARE(f.state().kind, int(ChannelState::storeLoaded));
        // The whole list is compared, so a repeated loading state or a second loaded state fails
        // the test as well.
        QCOMPARE(f.kinds, (QList<int>{ChannelState::loading, ChannelState::storeLoaded}));
        QCOMPARE(f.last(storesPath).method, QByteArray("GET"));
        QCOMPARE(QString::fromUtf8(f.last(storesPath).query), query);
        QCOMPARE(f.state().isMarketplace, marketplace);
        QCOMPARE(f.state().count(), rows);
    }

    // A later page asks without announcing loading and adds its rows; an empty, short or
    // repeated page ends the paging and leaves the rows as they were.
    void laterPages_data() {
        QTest::addColumn<QByteArray>("secondPage");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("hasMore");
        QTest::addColumn<int>("page");
        // Page 1 holds stores 1000 and 1001 with two rows a page. Two new rows make 4 and paging
        // goes on; one new row makes 3, and being fewer than the page size it ends the paging,
        // though page still moves to 2.
        QTest::newRow("full page") << storesBody(2000, 2) << 4 << true << 2;
        QTest::newRow("short page") << storesBody(2000, 1) << 3 << false << 2;
        // Without a new row the page number stays at 1. The repeated page brings 1000 and 1001
        // again, and as both ids are already listed the count stays at 2.
        QTest::newRow("empty page") << storesBody(2000, 0) << 2 << false << 1;
        QTest::newRow("page 1 again") << storesBody(1000, 2) << 2 << false << 1;
    }
    void laterPages() {
        QFETCH(QByteArray, secondPage);
        QFETCH(int, rows);
        QFETCH(bool, hasMore);
        QFETCH(int, page);
        ChannelFixture f;
        // The canned answer is set before the call, and exactly two rows fill a page of two, which
        // is what makes hasMore true below.
        f.answerNext("GET", storesPath, 200, storesBody(1000, 2));
        f.cubit->getStores(u"64"_s, u"MARKETPLACE"_s, 1, 2);
        QTRY_COMPARE(f.state().kind, int(ChannelState::storeLoaded));
        QVERIFY(f.state().hasMore);
        // Forgets the loading state of page 1, so that the check further down sees only what the
        // later page announces.
        f.kinds.clear();
        f.answerNext("GET", storesPath, 200, secondPage);
        f.cubit->loadMoreStores();
        // loadingMore is already set when loadMoreStores returns, so it can be checked without
        // waiting; only its end needs the event loop.
        QVERIFY(f.state().loadingMore);
        QTRY_VERIFY(!f.state().loadingMore);
        QVERIFY(!f.kinds.contains(int(ChannelState::loading)));
        QVERIFY(QString::fromUtf8(f.last(storesPath).query).contains(u"page=2&pageSize=2"_s));
        QCOMPARE(f.state().count(), rows);
        QCOMPARE(f.state().hasMore, hasMore);
        QCOMPARE(int(f.state().page), page);
        // Asks once more to prove the end of paging. With hasMore false the call must neither set
        // loadingMore nor send a request; with hasMore true exactly one more request goes out,
        // answered by the backend itself as the canned page is used up.
        const qsizetype asked = f.asked(storesPath);
        f.cubit->loadMoreStores();
        QCOMPARE(f.state().loadingMore, hasMore);
        QTRY_VERIFY(!f.state().loadingMore);
        QCOMPARE(f.asked(storesPath), hasMore ? asked + 1 : asked);
    }

    // Troubled stores two a page while another store turns troubled: the store it pushes onto
    // the next page is shown once, and the next page is found by the stores shown.
    void filteredPagesShowEachStoreOnce() {
        ChannelFixture f;
        FakeWorld& world = f.backend().world();
        // The ids are taken from the rows the world returns on insert. With 603 in front they give
        // five troubled stores in the order the backend lists them; call them 603, a, b, c and d.
        QList<qint64> troubled{603};
        for (int i = 0; i < 4; ++i)
            troubled.append(world.stores
                                .insert({{u"channel_id"_s, 64},
                                         {u"channel_name"_s, u"Shopee"_s},
                                         {u"store_name"_s, u"Toko Bermasalah %1"_s.arg(i)},
                                         {u"is_active"_s, true},
                                         {u"is_expired"_s, true}})
                                .value(u"store_id"_s)
                                .toInteger());
        f.cubit->getStores(u"64"_s, u"MARKETPLACE"_s, 1, 2, QString(), u"issue"_s);
        QTRY_COMPARE(f.storeIds(), troubled.mid(0, 2));
        // Store 601 now sorts ahead of 603, so the troubled pages become 601 and 603, then a and
        // b, then c and d. Page 2 brings a again, which is dropped, and b, which is added: the
        // list reads 603, a, b.
        world.stores.find(601)->insert(u"is_expired"_s, true);
        f.cubit->loadMoreStores();
        QTRY_VERIFY(!f.state().loadingMore);
        QVERIFY(QString::fromUtf8(f.last(storesPath).query).contains(u"page=2&pageSize=2"_s));
        QCOMPARE(f.storeIds(), troubled.mid(0, 3));
        QVERIFY(f.state().hasMore);
        QCOMPARE(f.state().page, 2);
    }

    // A filter applied while a page is under way: the late page never shows.
    void filterWhilePageLoads() {
        ChannelFixture f;
        // The groups have to be loaded first, because setViewChannelList ignores a channel that is
        // not listed.
        QVERIFY(f.loadGroups());
        f.cubit->setViewChannelList(64);
        QTRY_COMPARE(f.storeIds(), (QList<qint64>{601, 602, 603}));
        QTRY_COMPARE(f.state().troubledCount, 1);
        f.holdNext("GET", storesPath);
        f.cubit->refreshStores();
        // Waits until the backend really holds the refresh. If the filter were applied earlier,
        // its request could arrive first and take the single hold in place of the refresh.
        QTRY_COMPARE(f.backend().heldRequestCount(), 1);
        // An empty QVariant stands for no status filter, so only the search text narrows the list.
        f.cubit->applyStoreFilter(u"sepatu"_s, QVariant());
        QTRY_COMPARE(f.state().kind, int(ChannelState::storeLoaded));
        QCOMPARE(f.storeIds(), (QList<qint64>{603}));
        QVERIFY(f.state().filtered());
        // The count is taken before the release, so one more finished reply must be the late page.
        // The events are then processed to let the holder see it; only after that does an
        // unchanged list mean anything.
        const qsizetype answered = f.finished.size();
        f.backend().releaseHeldRequests();
        QTRY_COMPARE(f.finished.size(), answered + 1);
        QCoreApplication::processEvents();
        QCOMPARE(f.storeIds(), (QList<qint64>{603}));
        QVERIFY(QString::fromUtf8(f.last(storesPath).query)
                    .startsWith(u"search=sepatu&channel_type=MARKETPLACE&page=1&pageSize=25"_s));

        // Troubled stores at once, without Apply; reset clears the filter again.
        f.cubit->showTroubledStores();
        QTRY_COMPARE(f.state().kind, int(ChannelState::storeLoaded));
        QCOMPARE(f.storeIds(), (QList<qint64>{603}));
        QVERIFY(QString::fromUtf8(f.last(storesPath).query).endsWith(u"status=issue"_s));
        // The status filter replaces the search text and is not added to it. Store 603 matches
        // both filters, so the ids alone would not show the difference.
        QCOMPARE(f.state().search, QString());
        f.cubit->resetStores();
        // The reset brings back the list and the troubled count through separate requests, so the
        // rows get their own wait after the count has arrived.
        QTRY_COMPARE(f.state().kind, int(ChannelState::totalIssue));
        QCOMPARE(f.state().troubledCount, 1);
        QVERIFY(!f.state().filtered());
        QTRY_COMPARE(f.storeIds(), (QList<qint64>{601, 602, 603}));
    }

    // A failed page 1 with no store listed says failed, not empty, with its text, also once
    // the troubled count answers after it; with stores listed they stay. Both are an error
    // toast, and page 1 asked again lists the stores.
    void failedFirstPage_data() {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<bool>("listed");
        QTest::newRow("table, nothing listed") << false << false;
        QTest::newRow("phone list, nothing listed") << true << false;
        QTest::newRow("table, stores listed") << false << true;
    }
    void failedFirstPage() {
        QFETCH(bool, phone);
        QFETCH(bool, listed);
        ChannelFixture f;
        QVERIFY(f.loadGroups());
        // Opens the channel either the phone way or the desktop way, so the same checks below
        // cover both.
        const auto open = [&] {
            if (phone)
                f.cubit->showChannelStores(64, u"Shopee"_s, u"MARKETPLACE"_s, 10);
            else
                f.cubit->setViewChannelList(64);
        };
        if (listed) {
            open();
            QTRY_COMPARE(f.storeIds(), (QList<qint64>{601, 602, 603}));
        } else {
            // Holds back the troubled count so that the failure of page 1 is seen first. Its
            // release further down then shows that the later answer moves kind to totalIssue
            // without wiping out the failed status of the stores.
            f.holdNext("GET", u"channel/status_count/64"_s);
        }
        // Armed only after the listed case has loaded its rows. There it hits the refresh, in the
        // other case the first load.
        f.answerNext("GET", storesPath, 500, R"({"status":500,"message":"Server sibuk"})");
        if (listed)
            f.cubit->refreshStores();
        else
            open();
        QTRY_COMPARE(f.state().storesStatus, DataStatusEnum::failed);
        QCOMPARE(f.effects.last(), Effect::toastError(u"Server sibuk"_s));
        if (!listed) {
            QTRY_COMPARE(f.backend().heldRequestCount(), 1);
            f.backend().releaseHeldRequests();
            QTRY_COMPARE(f.state().kind, int(ChannelState::totalIssue));
        }
        QCOMPARE(f.storeIds(), listed ? (QList<qint64>{601, 602, 603}) : QList<qint64>{});
        // storesStatus is failed in both cases, but storesFailed() is true only with nothing to
        // show. With rows listed the table stays and the toast alone tells of the failure.
        QCOMPARE(f.state().storesFailed(), !listed);
        QVERIFY(!f.state().storesEmpty());
        QVERIFY(!f.state().storesLoading());
        QCOMPARE(f.state().storesMessage, u"Server sibuk"_s);

        // The 500 was good for one request, so this refresh gets the backend's own answer. The
        // loading state must replace the failed one at once, and the old message must be gone
        // after the load.
        f.cubit->refreshStores();
        QVERIFY(f.state().storesLoading());
        QVERIFY(!f.state().storesFailed());
        QTRY_COMPARE(f.state().storesStatus, DataStatusEnum::loaded);
        QCOMPARE(f.storeIds(), (QList<qint64>{601, 602, 603}));
        QVERIFY(!f.state().storesFailed());
        QCOMPARE(f.state().storesMessage, QString());
    }

    // The desktop views: a channel's stores with its troubled count, the back office from
    // its store list and back; a channel that is not listed changes nothing.
    void views() {
        ChannelFixture f;
        QVERIFY(f.loadGroups());
        QCOMPARE(f.state().channelCount(), 3);
        QCOMPARE(f.last(groupsPath).query, QByteArray("channel_type=MARKETPLACE"));
        // Drops the kinds left by the group load, so that the first entry below belongs to the
        // change of view.
        f.kinds.clear();
        f.cubit->setViewChannelList(128);
        QCOMPARE(f.state().view, int(ChannelState::storeListView));
        QTRY_COMPARE(f.state().troubledCount, 1);
        QTRY_COMPARE(f.state().count(), 3);
        // The change of view is announced ahead of loading, so a page can switch to the store list
        // before its rows arrive.
        QCOMPARE(f.kinds.first(), int(ChannelState::storeView));
        QVERIFY(f.kinds.contains(int(ChannelState::loading)));
        QCOMPARE(f.asked(u"channel/status_count/128"_s), 1);

        f.cubit->setViewAddOmnichannel(128, 2);
        QCOMPARE(f.state().view, int(ChannelState::omnichannelListView));
        // The origin passed in is kept, and leaving the back office from here leads to the store
        // list with channel 128 still selected.
        QCOMPARE(f.state().origin, 2);
        f.cubit->leaveOmnichannel();
        QCOMPARE(f.state().view, int(ChannelState::storeListView));
        QCOMPARE(f.state().selectedChannel.value().channelId, 128);

        // A store page still on its way when the store list is left does not reach the view.
        f.holdNext("GET", storesPath);
        f.cubit->refreshStores();
        QTRY_COMPARE(f.backend().heldRequestCount(), 1);
        f.cubit->setViewAddOmnichannel(128, 2);
        // One request is still held, so finished can reach at most one less than the number of
        // requests. Waiting for that lets the replies to the new view arrive before kinds is
        // cleared, leaving the held page as the one reply to come.
        QTRY_VERIFY(f.finished.size() + 1 >= f.backend().requests().size());
        f.kinds.clear();
        const qsizetype answered = f.finished.size();
        f.backend().releaseHeldRequests();
        QTRY_VERIFY(f.finished.size() > answered);
        QCoreApplication::processEvents();
        QCOMPARE(f.state().view, int(ChannelState::omnichannelListView));
        QVERIFY(!f.kinds.contains(int(ChannelState::storeLoaded)));
        f.cubit->leaveOmnichannel();
        // Going back to the store list shows the three rows again, although the held page was
        // discarded in between.
        QTRY_COMPARE(f.state().count(), 3);

        // state() returns a reference to the live state, so a copy is needed to compare with the
        // view from before the calls.
        const ChannelState before = f.state();
        f.cubit->setViewChannelList(999);
        f.cubit->setViewAddOmnichannel(-1, 1);
        QCOMPARE(f.state().view, before.view);
        f.cubit->setViewAddIntegrateChannel();
        QCOMPARE(f.state().view, int(ChannelState::choiceView));
        QVERIFY(!f.state().selectedChannel);
        // The choice view reloads the marketplace groups; that request and the tab's travel on
        // separate connections, so the backend may see them in either order.
        const qsizetype groupsAsked = f.asked(groupsPath);
        f.cubit->selectTab(1);
        QCOMPARE(f.state().tabIndex(), 1);
        QTRY_COMPARE(f.state().channelCount(), 1);
        const auto groupRequests = f.backend().requestsTo(groupsPath);
        // The search starts at groupsAsked, so requests made before the tab change cannot satisfy
        // it, and it accepts a match at any later position.
        QVERIFY(std::any_of(
            groupRequests.begin() + groupsAsked, groupRequests.end(),
            [](const auto& r) { return r.query == QByteArray("channel_type=SOCIAL_COMMERCE"); }));
        // A late marketplace reply must not replace the tab's groups.
        QTRY_VERIFY(f.finished.size() >= f.backend().requests().size());
        QCOMPARE(f.state().channelCount(), 1);
    }

    // The switch shows at once and is announced on the backend's 200; a refusal puts the
    // row back. Ids the list does not hold are never sent.
    void statusToggle_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reverted");
        QTest::newRow("accepted") << 200 << false;
        QTest::newRow("server error") << 500 << true;
    }
    void statusToggle() {
        QFETCH(int, status);
        QFETCH(bool, reverted);
        ChannelFixture f;
        f.cubit->getStores(u"64"_s, u"MARKETPLACE"_s, 1, 25);
        QTRY_COMPARE(f.state().count(), 3);
        // Only the refusal needs a canned answer; the accepted row goes through the backend's own
        // handling, so the stored value can be checked below.
        if (status != 200)
            f.answerNext("PUT", u"channel/user/mp/{storeId}"_s, status,
                         R"({"status":500,"message":"Gagal mengubah status"})");
        f.cubit->onChangeStatus(601, false);
        // Checked without waiting: the row has to change before the backend has answered.
        QCOMPARE(f.state().stores.at(0).isActive, false);
        // The toast marks the point where the answer has been handled, for a success as well as
        // for a refusal.
        QTRY_VERIFY(!f.effects.isEmpty());
        const RecordedRequest sent = f.last(u"channel/user/mp/601"_s);
        QCOMPARE(sent.method, QByteArray("PUT"));
        QCOMPARE(sent.bodyJson().object(), (QJsonObject{{u"status"_s, false}}));
        // The store was active at the start, so a row that was put back is true and one that was
        // accepted is false, which is the value of reverted itself.
        QCOMPARE(f.state().stores.at(0).isActive, reverted);
        if (reverted) {
            QCOMPARE(f.state().kind, int(ChannelState::failed));
            QCOMPARE(f.state().failedOperation, int(ChannelState::statusOperation));
            QCOMPARE(f.effects.last().kind, Effect::ToastError);
            QCOMPARE(f.effects.last().message, u"Gagal mengubah status"_s);
        } else {
            QCOMPARE(f.state().kind, int(ChannelState::changeStatus));
            QCOMPARE(f.effects.last(), Effect::toastSuccess(u"Toko dinonaktifkan"_s));
            QCOMPARE(f.backend().world().stores.find(601)->value(u"is_active"_s), false);
        }

        const qsizetype puts = f.asked(u"channel/user/mp/0"_s) + f.asked(u"channel/user/mp/-1"_s);
        f.cubit->onChangeStatus(0, true);
        f.cubit->onChangeStatus(-1, true);
        f.cubit->onChangeStatus(4242, true);
        QCOMPARE(f.asked(u"channel/user/mp/0"_s) + f.asked(u"channel/user/mp/-1"_s), puts);
        QCOMPARE(f.asked(u"channel/user/mp/4242"_s), 0);
    }

    // After a lost answer the row shows what the server holds, read from the page of the
    // table that shows it with the table's filter; a plain failure puts it back, and a page
    // that cannot be read keeps the choice.
    void statusAfterALostAnswer_data() {
        QTest::addColumn<FakeFault>("writeFault");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<qint64>("storeId"); // 603 is on page 2 of a table of 2 a page
        QTest::addColumn<bool>("shownAfter");
        QTest::addColumn<bool>("storedAfter");
        const FakeFault storedThenLost = gateway_faults::storedThenPage();
        const FakeFault lostUnstored = gateway_faults::pageNothingStored();
        // shownAfter is what the row displays and storedAfter what the backend holds. A plain 500
        // counts as a refusal, so the row goes back to on without having to ask.
        QTest::newRow("500, nothing stored: back on")
            << FakeFault::withStatus(500, R"({"status":500})") << false << qint64(601) << true
            << true;
        // With a gateway page the outcome is unknown, so the list is read again and the row
        // follows it: off if the write was stored, on if it was not.
        QTest::newRow("stored, then a gateway page: off as stored")
            << storedThenLost << false << qint64(601) << false << false;
        QTest::newRow("gateway page, nothing stored: on as held")
            << lostUnstored << false << qint64(601) << true << true;
        QTest::newRow("gateway page, nothing stored, page 2: on as held")
            << lostUnstored << false << qint64(603) << true << true;
        // The one row where the two columns differ: the list cannot be read either, so the display
        // keeps the chosen off while the backend still holds on.
        QTest::newRow("gateway page, page unreadable: off as chosen")
            << lostUnstored << true << qint64(601) << false << true;
    }
    void statusAfterALostAnswer() {
        QFETCH(FakeFault, writeFault);
        QFETCH(bool, readFails);
        QFETCH(qint64, storeId);
        QFETCH(bool, shownAfter);
        QFETCH(bool, storedAfter);
        ChannelFixture f;
        // Two pages of two are loaded one after the other, giving 601 and 602, then 603. Store 603
        // is therefore at index 2, and reading page 1 again would not find it.
        f.cubit->getStores(u"64"_s, u"MARKETPLACE"_s, 1, 2);
        QTRY_COMPARE(f.state().count(), 2);
        f.cubit->loadMoreStores();
        QTRY_COMPARE(f.state().count(), 3);
        const qsizetype row = f.storeIds().indexOf(storeId);
        f.backend().injectFault("PUT", u"channel/user/mp/{storeId}"_s, writeFault.limitedTo(1));
        // Armed after both pages have loaded, so it meets the read that follows the lost write and
        // not one of the loads above.
        if (readFails)
            f.answerNext("GET", u"channel/user/mp"_s, 500, R"({"status":500})");

        f.cubit->onChangeStatus(storeId, false);
        QCOMPARE(f.state().stores.at(row).isActive, false);
        // Each case ends in failed, also the one where the write was stored, because the answer
        // itself never arrived.
        QTRY_COMPARE(f.state().kind, int(ChannelState::failed));

        QCOMPARE(f.state().failedOperation, int(ChannelState::statusOperation));
        QCOMPARE(f.backend().world().stores.find(storeId)->value(u"is_active"_s).toBool(),
                 storedAfter);
        QCOMPARE(f.state().stores.at(row).isActive, shownAfter);
        QCOMPARE(f.effects.last().kind, Effect::ToastError);
        // A 504 leaves the outcome open, so its toast has a text of its own. qtTrId finds it
        // through the translator the fixture installed.
        if (writeFault.status == 504)
            QCOMPARE(f.effects.last().message, qtTrId("error_outcome_unknown"));
        // The page read again must update the rows in place; it may neither add duplicates nor cut
        // the list back to one page.
        QCOMPARE(f.state().count(), 3);
    }

    // The backend lets only admins switch and connect stores; an agent's switch goes back.
    void agentWritesRefused() {
        ChannelFixture f;
        // The role is changed in the backend's world and not by a canned answer, so the refusal
        // comes from the backend's own check of the user.
        f.backend().world().users.find(101)->insert(u"role_id"_s, 4);
        f.cubit->getStores(u"64"_s, u"MARKETPLACE"_s, 1, 25);
        QTRY_COMPARE(f.state().count(), 3);
        f.cubit->onChangeStatus(602, false);
        QTRY_COMPARE(f.state().kind, int(ChannelState::failed));
        QCOMPARE(f.state().stores.at(1).isActive, true);
        QVERIFY(f.state().message.contains(u"admin"_s));
        QCOMPARE(f.backend().world().stores.find(602)->value(u"is_active"_s), true);
        f.cubit->getOmnichannelStores(64);
        QTRY_COMPARE(f.state().omnichannelCount(), 2);
        f.cubit->onConnectOmnichannelStore(9102);
        QTRY_COMPARE(f.state().failedOperation, int(ChannelState::connectOmnichannelOperation));
        // The refused store is still in the backend's list of offered stores, so the connection
        // did not take place.
        QVERIFY(f.backend().world().omnichannelStores.find(9102));
    }

    // Each marketplace's connect call gives the authorisation page, opened with our state.
    void connectCalls_data() {
        QTest::addColumn<QString>("marketplace");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QVariant>("channelId");
        // A QVariant holding nullptr is valid, unlike a default QVariant, and QML reads it as
        // null. It is the expected value where no channel id comes with the connection.
        const QVariant none = QVariant::fromValue(nullptr);
        QTest::newRow("Lazada") << u"lazada"_s << QByteArray("POST")
                                << u"marketplace/private/lazada/auth"_s << QByteArray()
                                << QJsonObject{{u"shop_name"_s, u"Toko Baru"_s},
                                               {u"email"_s, u"toko@mail.example"_s},
                                               {u"platform"_s, u"windows"_s}}
                                << none;
        // An empty body in the table means that the body is not checked; for these GET calls the
        // platform travels in the query instead.
        QTest::newRow("Shopee") << u"shopee"_s << QByteArray("GET")
                                << u"marketplace/private/shopee/auth"_s
                                << QByteArray("platform=windows") << QJsonObject() << none;
        QTest::newRow("TikTok Shop")
            << u"tiktok"_s << QByteArray("GET") << u"marketplace/private/tiktok/auth"_s
            << QByteArray("platform=windows") << QJsonObject() << QVariant(qint64(131076));
    }
    void connectCalls() {
        QFETCH(QString, marketplace);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, query);
        QFETCH(QJsonObject, body);
        QFETCH(QVariant, channelId);
        ChannelFixture f;
        if (marketplace == "lazada"_L1)
            f.cubit->onConnectLazada(u"Toko Baru"_s, u"toko@mail.example"_s);
        else if (marketplace == "shopee"_L1)
            f.cubit->onConnectShopee();
        else
            f.cubit->onConnectTikTok();
        QTRY_COMPARE(f.state().kind, int(ChannelState::connectSuccess));
        QCOMPARE(f.kinds, (QList<int>{ChannelState::connectLoading, ChannelState::connectSuccess}));
        const RecordedRequest sent = f.last(path);
        QCOMPARE(sent.method, method);
        QCOMPARE(sent.query, query);
        if (!body.isEmpty())
            QCOMPARE(sent.bodyJson().object(), body);
        QCOMPARE(f.state().connectChannelIdValue(), channelId);
        const QUrl page(f.state().url);
        // The host is built from the marketplace name, so a page that belongs to another
        // marketplace fails here.
        QCOMPARE(page.host(), u"seller.%1.example"_s.arg(marketplace));
        QVERIFY(!QUrlQuery(page).queryItemValue(u"state"_s).isEmpty());
        // The whole list is compared, so the page must have been opened exactly once and with the
        // same address that the state holds.
        QCOMPARE(f.opener.opened, (QList<QUrl>{page}));
    }

    // A failed connect is the connect's own failure, and the holder tells its text.
    void connectFailure() {
        ChannelFixture f;
        f.answerNext("GET", u"marketplace/private/shopee/auth"_s, 422,
                     R"({"status":422,"message":"Toko sudah terhubung"})");
        f.cubit->onConnectShopee();
        QTRY_COMPARE(f.state().kind, int(ChannelState::failed));
        QCOMPARE(f.state().failedOperation, int(ChannelState::connectOperation));
        QCOMPARE(f.state().message, u"Toko sudah terhubung"_s);
        // Exactly one toast is allowed, and the opener must stay unused because a failed call
        // gives no page to open.
        QCOMPARE(f.effects, (QList<Effect>{Effect::toastError(u"Toko sudah terhubung"_s)}));
        QVERIFY(f.opener.opened.isEmpty());
    }

    // The Tokopedia connection sends the form's body; any 200 reply is success, also one
    // without a message.
    void tokopediaConnect_data() {
        QTest::addColumn<QByteArray>("reply");
        // An empty reply sets no fault, so this row takes the backend's own answer. The other row
        // sends a 200 whose body has only a status.
        QTest::newRow("served") << QByteArray();
        QTest::newRow("200 without message") << QByteArray(R"({"status":200})");
    }
    void tokopediaConnect() {
        QFETCH(QByteArray, reply);
        ChannelFixture f;
        const QString path = u"marketplace/private/tokopedia/auth"_s;
        if (!reply.isEmpty())
            f.answerNext("POST", path, 200, reply);
        // The form uses camel-case keys and the request snake case, so shopType has to arrive as
        // shop_type. The platform is not in the form and is added on the way.
        f.cubit->onConnectTokopedia(QVariantMap{{u"shopType"_s, u"official_store"_s},
                                                {u"shopName"_s, u"Tenun Ikat"_s},
                                                {u"shopId"_s, u"778899"_s},
                                                {u"appId"_s, u"app-1"_s},
                                                {u"clientId"_s, u"client-1"_s},
                                                {u"clientSecret"_s, u"s3cret"_s}});
        QTRY_COMPARE(f.state().kind, int(ChannelState::connectTokopediaSuccess));
        QCOMPARE(f.kinds,
                 (QList<int>{ChannelState::connectLoading, ChannelState::connectTokopediaSuccess}));
        const QJsonObject body = f.last(path).bodyJson().object();
        QCOMPARE(body.value(u"shop_type"_s).toString(), u"official_store"_s);
        QCOMPARE(body.value(u"client_secret"_s).toString(), u"s3cret"_s);
        QCOMPARE(body.value(u"platform"_s).toString(), u"windows"_s);
    }

    // The back office: its stores by channel (every page the same request), a connection by
    // a listed store's id, and never an invented id.
    void backOffice() {
        ChannelFixture f;
        f.cubit->getOmnichannelStores(64, 1);
        QTRY_COMPARE(f.state().kind, int(ChannelState::omnichannelStoresLoaded));
        QCOMPARE(f.kinds, (QList<int>{ChannelState::omnichannelStoresLoading,
                                      ChannelState::omnichannelStoresLoaded}));
        QCOMPARE(f.last(offeredPath).query, QByteArray("channel_id=64"));
        QCOMPARE(f.state().omnichannelCount(), 2);
        f.kinds.clear();
        // Page 2 sends the same query as page 1, since the request has no page parameter. Kinds is
        // checked right after the call and again once the reply is in, so neither loading nor
        // loaded may be announced.
        f.cubit->getOmnichannelStores(64, 2);
        QVERIFY(f.kinds.isEmpty());
        // A further page reads the same list again, without a loading state; it is answered
        // before the connection below.
        QTRY_COMPARE(f.asked(offeredPath), 2);
        QTRY_COMPARE(f.finished.size(), f.backend().requests().size());
        QCoreApplication::processEvents();
        QVERIFY(f.kinds.isEmpty());
        QCOMPARE(f.last(offeredPath).query, QByteArray("channel_id=64"));

        f.kinds.clear();
        f.cubit->onConnectOmnichannelStore(9103);
        QTRY_COMPARE(f.state().kind, int(ChannelState::connectOmnichannelSuccess));
        QCOMPARE(f.kinds, (QList<int>{ChannelState::connectOmnichannelLoading,
                                      ChannelState::connectOmnichannelSuccess}));
        QCOMPARE(f.last(connectOfferPath).bodyJson().object(),
                 (QJsonObject{{u"store_id"_s, 9103}}));
        QCOMPARE(f.state().message, u"Toko berhasil dihubungkan"_s);
        // The reply is tied back to the listed store: asking for 9103 gives the store's name from
        // the list, next to the message from the backend.
        QCOMPARE(f.state().connectedStore.value().storeName, u"Aksesoris Batik"_s);
        QCOMPARE(f.effects.last(), Effect::toastSuccess(u"Channel berhasil tersambung"_s));

        // None of these ids is in the loaded list, so the call fails on the spot; the state is
        // compared without waiting, and the request count below stays at 1.
        for (const qint64 invented : {qint64(-1), qint64(0), qint64(777)}) {
            f.cubit->onConnectOmnichannelStore(invented);
            QCOMPARE(f.state().kind, int(ChannelState::failed));
            QCOMPARE(f.state().failedOperation, int(ChannelState::connectOmnichannelOperation));
        }
        QCOMPARE(f.asked(connectOfferPath), 1);
        // A channel id of -1 is turned down before a request is made, so the count of list
        // requests stays at the two from above.
        f.cubit->getOmnichannelStores(-1, 1);
        QCOMPARE(f.state().failedOperation, int(ChannelState::omnichannelStoresOperation));
        QCOMPARE(f.asked(offeredPath), 2);
        f.cubit->getTotalChannelIssue(-1);
        QCOMPARE(f.asked(u"channel/status_count/-1"_s), 0);
    }

    // No operation stays loading: a reply that cannot be read ends in the failed state with
    // the general text.
    void unreadableRepliesFail_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("stores") << u"stores"_s << QByteArray("GET") << storesPath;
        QTest::newRow("groups") << u"groups"_s << QByteArray("GET") << groupsPath;
        QTest::newRow("integrations")
            << u"integrations"_s << QByteArray("GET") << u"channel/tokopedia_integrations"_s;
        QTest::newRow("back office") << u"offered"_s << QByteArray("GET") << offeredPath;
        QTest::newRow("troubled") << u"issue"_s << QByteArray("GET")
                                  << u"channel/list/store/issue"_s;
    }
    void unreadableRepliesFail() {
        QFETCH(QString, operation);
        QFETCH(QByteArray, method);
        QFETCH(QString, pattern);
        ChannelFixture f;
        // An empty array is valid JSON with status 200, but not the object with status, message
        // and data that the replies are built as.
        f.answerNext(method, pattern, 200, "[]");
        if (operation == "stores"_L1)
            f.cubit->getStores(u"64"_s, u"MARKETPLACE"_s, 1);
        else if (operation == "groups"_L1)
            f.cubit->getAllChannelsGroup();
        else if (operation == "integrations"_L1)
            f.cubit->getIntegrateChannel();
        else if (operation == "offered"_L1)
            f.cubit->getOmnichannelStores(64);
        else
            f.cubit->getStoresIssue();
        QTRY_COMPARE(f.state().kind, int(ChannelState::failed));
        // Two entries mean one loading state and one failed state: the failure is announced once
        // and nothing follows it.
        QCOMPARE(f.kinds.size(), 2);
        QCOMPARE(f.state().message,
                 u"Terjadi masalah, silahkan coba lagi atau mulai ulang aplikasi"_s);
    }

    // A returning link reloads the page only with a connect segment, our state and no error;
    // the connection is announced only when the reload shows a new or renewed store.
    void returningLink_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("ownState");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<bool>("announced");
        // The change is made in the backend before the link returns. A link that must not reload
        // is paired with a real new store, so the toast stays away because of the link and not for
        // lack of news.
        QTest::newRow("new store")
            << u"pnchat://shop-connected"_s << true << u"new"_s << true << true;
        QTest::newRow("renewed store")
            << u"pnchat://app/connect"_s << true << u"renewed"_s << true << true;
        QTest::newRow("nothing changed")
            << u"pnchat://shop-connected"_s << true << QString() << true << false;
        QTest::newRow("disconnect")
            << u"pnchat://app/disconnect"_s << true << u"new"_s << false << false;
        QTest::newRow("error in the query") << u"pnchat://shop-connected?error=access_denied"_s
                                            << true << u"new"_s << false << false;
        QTest::newRow("missing state")
            << u"pnchat://shop-connected"_s << false << u"new"_s << false << false;
        // Only the address part of the link counts: the word connect as a query value does not
        // make it a connect link, just as "disconnect" is not taken for "connect".
        QTest::newRow("word in the query only")
            << u"pnchat://app/done?next=connect"_s << true << u"new"_s << false << false;
    }
    void returningLink() {
        QFETCH(QString, link);
        QFETCH(bool, ownState);
        QFETCH(QString, change);
        QFETCH(bool, reloads);
        QFETCH(bool, announced);
        ChannelFixture f;
        QVERIFY(f.loadGroups());
        f.cubit->onConnectShopee();
        QTRY_COMPARE(f.opener.opened.size(), 1);
        // The state is read from the page that was opened, which is how a marketplace would get it
        // and hand it back.
        const QString state = QUrlQuery(f.opener.opened.first()).queryItemValue(u"state"_s);
        FakeWorld& world = f.backend().world();
        if (change == "new"_L1)
            world.stores.insert({{u"channel_id"_s, 64},
                                 {u"channel_name"_s, u"Shopee"_s},
                                 {u"store_name"_s, u"Toko Baru"_s},
                                 {u"is_active"_s, true},
                                 {u"is_expired"_s, false}});
        else if (change == "renewed"_L1)
            world.stores.find(603)->insert(u"is_expired"_s, false);

        QUrl returning(link);
        // The query starts from the link's own items, so error=access_denied is kept and the state
        // is added beside it. Building it from nothing would lose the error that this row is
        // about.
        QUrlQuery query(returning);
        if (ownState)
            query.addQueryItem(u"state"_s, state);
        returning.setQuery(query);
        const qsizetype asked = f.asked(groupsPath);
        f.effects.clear();
        f.cubit->authorisationReturned(returning);
        if (!reloads) {
            // The state from the connect call must still stand and no new group request may have
            // been recorded.
            QCOMPARE(f.state().kind, int(ChannelState::connectSuccess));
            QCOMPARE(f.asked(groupsPath), asked);
            return;
        }
        // Loading starts inside the call, so it is checked without waiting. A repeated return at
        // the end leaves the kind at loaded for the same reason: a reload would show at once.
        QCOMPARE(f.state().kind, int(ChannelState::groupChannelLoading));
        QTRY_COMPARE(f.state().kind, int(ChannelState::groupChannelLoaded));
        QCOMPARE(f.effects.size(), announced ? 1 : 0);
        if (announced)
            QCOMPARE(f.effects.first(), Effect::toastSuccess(u"Toko Terhubung"_s));
        // The state is used up.
        f.cubit->authorisationReturned(returning);
        QCOMPARE(f.state().kind, int(ChannelState::groupChannelLoaded));
    }

    // On a channel's store list the return reloads the list and its troubled count; the
    // announcement waits for the reload.
    void returningLinkOnStoreList() {
        ChannelFixture f;
        QVERIFY(f.loadGroups());
        f.cubit->setViewChannelList(64);
        QTRY_COMPARE(f.state().troubledCount, 1);
        // Narrows the list to the one troubled store, 603, so the return has a filter to deal
        // with.
        f.cubit->applyStoreFilter(QString(), u"issue"_s);
        QTRY_COMPARE(f.state().count(), 1);
        f.cubit->onConnectShopee();
        QTRY_COMPARE(f.opener.opened.size(), 1);
        // Renews 603 in the backend before the link comes back, which gives the reload a change to
        // announce.
        f.backend().world().stores.find(603)->insert(u"is_expired"_s, false);
        QUrl returning(u"pnchat://shop-connected"_s);
        returning.setQuery(u"state="_s +
                           QUrlQuery(f.opener.opened.first()).queryItemValue(u"state"_s));
        f.cubit->authorisationReturned(returning);
        // Directly after the call nothing may be announced yet, since the reload has not been
        // answered.
        QVERIFY(f.effects.isEmpty());
        QTRY_COMPARE(f.effects.size(), 1);
        QCOMPARE(f.effects.first(), Effect::toastSuccess(u"Toko Terhubung"_s));
        QTRY_COMPARE(f.state().troubledCount, 0);
        // The filter must be dropped by the return. Had it stayed, the renewed 603 would no longer
        // match status=issue and the list would be empty instead of showing its three stores.
        QVERIFY(!f.state().filtered());
        QCOMPARE(f.state().count(), 3);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the class definition; without it the meta-object would be undefined at link time.
PELNARI_TEST(ChannelStateTest)
#include "test_channel_state.moc"
