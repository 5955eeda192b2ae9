#include "core/configs/qml/app_theme.h"
#include "cubits/monitor_sync/monitor_sync_cubit.h"
#include "cubits/sync_global/sync_global_cubit.h"
#include "cubits/sync_global_stores/sync_global_stores_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "feature/domain/usecases/chat/monitor_sync_chat_global_use_case.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "injection/service_locator.h"
#include "list_page.h"
#include "support/manual_clock.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QQuickItem>
#include <QSet>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString syncPath = u"chat/sync/conversation"_s;
const QString statusPath = u"chat/sync/conversation/status"_s;
const QString storesPath = u"channel/user/mp"_s;

struct SyncPage : ListPage {
    MonitorSyncCubit* monitor = tree.find<MonitorSyncCubit>("monitorSyncHolder");

    SyncPage() {
        // The badge asks once when it is made.
        QTRY_COMPARE(monitor->state().kind, int(MonitorSyncState::updated));
    }
    bool badgeShown() const {
        QQuickItem* button = tree.item("monitorSyncButton");
        return button && button->isVisible() && button->width() > 0;
    }
    void pickSyncAll() const {
        QVERIFY(tree.click("actionsChatButton"));
        QTRY_VERIFY(tree.shown("actionsSyncAll"));
        QVERIFY(tree.click("actionsSyncAll"));
        QTRY_VERIFY(!tree.find("actionsChatMenu")->property("visible").toBool());
    }
    qsizetype posts(const QString& path) const {
        qsizetype count = 0;
        for (const RecordedRequest& request : world.backend.requestsTo(path))
            count += request.method == "POST";
        return count;
    }
};

} // namespace

class GlobalSyncTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        CustomToast::instance().dismiss();
        AppTheme::instance().setDark(false);
    }

    // However the status is asked (a start, a check, a check overtaken by a start), one wait
    // of 60 s is pending afterwards.
    void oneRecheckChain() {
        HomeWorld world;
        ManualClock clock;
        MonitorSyncCubit monitor(di().get<MonitorSyncChatGlobalUseCase>(),
                                 di().get<AccountHelper>(), clock);
        const auto asked = [&] { return world.backend.requestsTo(statusPath).size(); };

        monitor.startWatching();
        QTRY_COMPARE(monitor.state().kind, int(MonitorSyncState::updated));
        QVERIFY(!monitor.state().running());
        monitor.updateSync();
        QVERIFY(monitor.state().running());
        QCOMPARE(clock.pendingDelays(), (std::vector<Clock::Duration>{60s}));

        clock.advance(30s);
        // The check that runs on its own, overtaken by a start; its dropped answer is awaited.
        QCoro::Task<> overtaken = monitor.listeningSyncGlobal();
        monitor.updateSync();
        awaitTask(std::move(overtaken));
        QCOMPARE(asked(), 2);
        QCOMPARE(clock.pendingDelays(), (std::vector<Clock::Duration>{60s}));

        clock.advance(60s);
        QTRY_COMPARE(asked(), 3);
        QTRY_COMPARE(clock.pendingDelays().size(), size_t(1));
        clock.advance(59s);
        QCOMPARE(asked(), 3);
    }

    // A start by the user shows the badge at once; the menu then refuses a second start.
    void badgeAndSecondStart() {
        SyncPage page;
        QVERIFY(!page.badgeShown());
        page.monitor->updateSync();
        QVERIFY(page.badgeShown());
        QQuickItem* button = page.tree.item("monitorSyncButton");
        QCOMPARE(button->width(), button->height());
        QVERIFY(page.tree.click("monitorSyncBadge"));
        QTRY_VERIFY(page.tree.shown("monitorSyncTipText"));
        page.tree.screenshot(u"global_sync_header.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"global_sync_header_dark.png"_s);

        page.pickSyncAll();
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(), u"Sync semua Toko sedang berjalan"_s);
        QVERIFY(page.tree.closed("syncGlobalDialog"));
        QCOMPARE(page.posts(syncPath), 0);
    }

    // The dialog lists the troubled stores of every channel and starts the sync; after the
    // start it closes and the badge shows until a check reports the sync finished.
    void dialogStartsTheSync() {
        SyncPage page;
        page.pickSyncAll();
        QTRY_VERIFY(page.tree.shown("syncGlobalStore0"));
        const QList<RecordedRequest> asked = page.world.backend.requestsTo(storesPath);
        QVERIFY(!asked.isEmpty());
        const QUrlQuery query(QString::fromUtf8(asked.first().query));
        QCOMPARE(query.queryItemValue(u"status"_s), u"issue"_s);
        QCOMPARE(query.queryItemValue(u"page"_s), u"1"_s);
        QCOMPARE(query.queryItemValue(u"pageSize"_s), u"25"_s);
        QVERIFY(page.tree.shown("syncGlobalNote"));
        page.tree.screenshot(u"global_sync_dialog.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"global_sync_dialog_dark.png"_s);

        QVERIFY(page.tree.click("syncGlobalStart"));
        QTRY_VERIFY(page.tree.closed("syncGlobalDialog"));
        const QList<RecordedRequest> sent = page.world.backend.requestsTo(syncPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        QVERIFY(sent.first().body.isEmpty());
        QVERIFY(page.badgeShown());

        // The fake backend reports a started sync running for two status reads.
        for (int i = 0; i < 3; ++i) {
            page.monitor->check();
            QTRY_COMPARE(page.monitor->state().kind, int(MonitorSyncState::updated));
        }
        QVERIFY(!page.badgeShown());
    }

    // The troubled stores page on by the stores shown: a short page ends the list, and a store
    // that turns troubled meanwhile, pushing a shown one onto the next page, shows each once.
    void troubledStorePages_data() {
        QTest::addColumn<int>("troubled");
        QTest::addColumn<bool>("oneTurnsTroubled");
        QTest::addColumn<int>("pagesAsked");
        QTest::addColumn<int>("shown");
        QTest::newRow("one short page") << 3 << false << 1 << 3;
        QTest::newRow("a full page, then a short one") << 30 << false << 2 << 30;
        QTest::newRow("one turns troubled between pages") << 30 << true << 2 << 30;
    }
    void troubledStorePages() {
        QFETCH(int, troubled);
        QFETCH(bool, oneTurnsTroubled);
        QFETCH(int, pagesAsked);
        QFETCH(int, shown);
        HomeWorld world;
        JsonTable& stores = world.backend.world().stores;
        for (const QJsonObject& row : QList<QJsonObject>(stores.rows()))
            stores.find(row.value(u"store_id"_s).toInteger())->insert(u"is_expired"_s, false);
        const qint64 healthy = stores.rows().first().value(u"store_id"_s).toInteger();
        for (int i = 0; i < troubled; ++i)
            stores.insert({{u"channel_id"_s, 64},
                           {u"channel_name"_s, u"Shopee"_s},
                           {u"store_name"_s, u"Toko %1"_s.arg(i)},
                           {u"is_active"_s, true},
                           {u"is_expired"_s, true}});
        SyncGlobalStoresCubit holder(di().get<GetChannelStoresUseCase>());
        const auto asked = [&] { return world.backend.requestsTo(storesPath).size(); };
        holder.load();
        QTRY_VERIFY(holder.state().status == DataStatusEnum::loaded);
        if (oneTurnsTroubled)
            stores.find(healthy)->insert(u"is_expired"_s, true);
        for (int more = 0; more < 3 && holder.state().canLoadMore(); ++more) {
            holder.loadMore();
            QTRY_VERIFY(holder.state().status == DataStatusEnum::loaded);
        }
        QCOMPARE(asked(), pagesAsked);
        QSet<qint64> ids;
        for (const ChannelStoreEntity& store : holder.state().rows)
            ids.insert(store.storeId.value_or(-1));
        QCOMPARE(holder.state().rows.size(), shown);
        QCOMPARE(ids.size(), shown);
        QVERIFY(!holder.state().hasMore);
    }

    // Without troubled stores the dialog says so, drops the note and still offers the start.
    void noTroubledStores() {
        SyncPage page;
        JsonTable& stores = page.world.backend.world().stores;
        for (const QJsonObject& row : QList<QJsonObject>(stores.rows()))
            stores.find(row.value(u"store_id"_s).toInteger())->insert(u"is_expired"_s, false);
        page.pickSyncAll();
        QTRY_VERIFY(page.tree.shown("syncGlobalEmpty"));
        QCOMPARE(page.tree.find("emptyText")->property("text").toString(),
                 u"Tidak ditemukan toko bermasalah, chat akan di sinkronkan secara keseluruhan"_s);
        QVERIFY(!page.tree.shown("syncGlobalNote"));
        QVERIFY(page.tree.shown("syncGlobalStart"));
        page.tree.screenshot(u"global_sync_dialog_empty.png"_s);
    }

    // A refused start keeps the dialog open with its button; the inbox toasts the server's
    // text, or a fixed one when the server gave none.
    void refusedStart_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no text") << QByteArray(R"({"status":422})")
                                 << u"Gagal menyinkronkan chat"_s;
        QTest::newRow("server text")
            << QByteArray(R"({"status":422,"message":"Toko sedang sibuk"})")
            << u"Toko sedang sibuk"_s;
    }
    void refusedStart() {
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        SyncPage page;
        page.world.backend.injectFault("POST", syncPath, FakeFault::withStatus(422, body));
        page.pickSyncAll();
        QTRY_VERIFY(page.tree.shown("syncGlobalStart"));
        QVERIFY(page.tree.click("syncGlobalStart"));
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(), toast);
        QTRY_VERIFY(page.tree.shown("syncGlobalStart"));
        QVERIFY(page.tree.shown("syncGlobalDialog"));
        QVERIFY(!page.monitor->state().running());
    }

    // Later pages are added until one comes back empty; that one stops the paging, and the
    // page number stays at the last page with stores.
    void emptyPageEndsPaging() {
        HomeWorld world;
        SyncGlobalStoresCubit stores;
        stores.load();
        QTRY_COMPARE(stores.state().status, DataStatusEnum::loaded);
        const qsizetype first = stores.state().rows.size();
        QVERIFY(first > 0 && first < SyncGlobalStoresState::kPageSize);
        stores.loadMore();
        QTRY_COMPARE(stores.state().status, DataStatusEnum::loaded);
        QCOMPARE(stores.state().page, 1);
        QVERIFY(!stores.state().hasMore);
        QCOMPARE(stores.state().rows.size(), first);
        const qsizetype asked = world.backend.requestsTo(storesPath).size();
        stores.loadMore();
        QCOMPARE(world.backend.requestsTo(storesPath).size(), asked);
        stores.load();
        QVERIFY(stores.state().hasMore);
        QTRY_COMPARE(world.backend.requestsTo(storesPath).size(), asked + 1);
    }
};

PELNARI_TEST(GlobalSyncTest)
#include "test_global_sync.moc"
