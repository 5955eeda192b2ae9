// Realtime events applied by the inbox list holder to 10,000 rows, through its batch and its
// list model: an event for a row the list holds, for a new buyer, for a buyer a filtered list
// does not hold, and a burst of 1,000 events in one batch. Counters report the model's
// signals per event. Rows come from the fake backend once; every iteration starts from them.
#include "buyers/buyers_fixture.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace std::chrono_literals;

namespace {

constexpr int kRows = 10000;

void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pelnari_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

QList<QJsonObject> bigInbox() {
    QList<QJsonObject> rows;
    rows.reserve(kRows);
    for (qint64 id = 1; id <= kRows; ++id) {
        QJsonObject row = rowJson(id, QStringLiteral("2026-12-14T08:00:00+07:00"));
        row.insert(QStringLiteral("buyer_name"), QStringLiteral("Pembeli %1").arg(id));
        row.insert(QStringLiteral("last_message"), QStringLiteral("Apakah barang masih ada?"));
        row.insert(QStringLiteral("agent_name"), QStringLiteral("Sari"));
        row.insert(QStringLiteral("unread_message_count"), id % 5);
        rows.append(row);
    }
    return rows;
}

ConversationEntity eventFor(qint64 buyerId, qint64 n) {
    ConversationEntity row;
    row.buyerId = buyerId;
    row.storeId = 1;
    row.lastMessage = QStringLiteral("Pesan %1").arg(n);
    row.isOpposite = true;
    row.sendDate = QStringLiteral("2026-12-14T09:00:00+07:00");
    return row;
}

// Counts what the list model announces.
struct SignalCount {
    struct Counts {
        qint64 moved = 0, inserted = 0, removed = 0, changed = 0, resets = 0;
    };
    qint64 moved = 0, inserted = 0, removed = 0, changed = 0, resets = 0;
    operator Counts() const { return {moved, inserted, removed, changed, resets}; }
    SignalCount& operator=(const Counts& c) {
        moved = c.moved;
        inserted = c.inserted;
        removed = c.removed;
        changed = c.changed;
        resets = c.resets;
        return *this;
    }
    explicit SignalCount(QAbstractItemModel* model) {
        QObject::connect(model, &QAbstractItemModel::rowsMoved, [this] { ++moved; });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [this] { ++inserted; });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, [this] { ++removed; });
        QObject::connect(model, &QAbstractItemModel::dataChanged, [this] { ++changed; });
        QObject::connect(model, &QAbstractItemModel::modelReset, [this] { ++resets; });
    }
    void report(benchmark::State& state, double events) const {
        const auto per = [&](qint64 n) {
            return benchmark::Counter(double(n) / events, benchmark::Counter::kAvgIterations);
        };
        state.counters["moved"] = per(moved);
        state.counters["inserted"] = per(inserted);
        state.counters["removed"] = per(removed);
        state.counters["changed"] = per(changed);
        state.counters["resets"] = per(resets);
    }
};

// A fresh holder showing the 10,000 rows under `param`.
void load(BuyersFixture& fx, const QList<QJsonObject>& rows,
          std::optional<ConversationParam> param = {}) {
    fx.loadRows(rows, param);
    if (fx.state().buyers.size() != rows.size())
        qFatal("the list did not load");
}

void runEvents(benchmark::State& state, bool newBuyer, bool filtered, int burst) {
    ensureApplication();
    static const QList<QJsonObject> rows = bigInbox();
    BuyersFixture fx;
    std::optional<ConversationParam> param;
    if (filtered) {
        param = ConversationParam{};
        param->search = QStringLiteral("Pembeli");
        // The lookup a filtered list starts answers without the buyer.
        FakeFault none = FakeFault::withStatus(200, pageBody({}));
        fx.backend().injectFault("GET", listPath, none);
    }
    load(fx, rows, param);
    SignalCount seen(fx.cubit->rowModel());
    qint64 n = 0;
    for (auto _ : state) {
        for (int i = 0; i < burst; ++i) {
            ++n;
            const qint64 buyer = newBuyer ? kRows + n : kRows - (n * 7919) % (kRows / 2);
            fx.cubit->queueRealtimeUpdate(eventFor(buyer, n));
        }
        fx.clock.advance(1000ms);
        if (newBuyer && !filtered) {
            // The row cap shortened the list: back to 10,000 rows, untimed.
            state.PauseTiming();
            const SignalCount::Counts counted = seen;
            fx.backend().clearFaults();
            load(fx, rows);
            seen = counted;
            state.ResumeTiming();
        }
    }
    seen.report(state, double(burst));
    state.SetItemsProcessed(state.iterations() * burst);
}

} // namespace

static void BM_BuyersEventRowExists(benchmark::State& state) {
    runEvents(state, false, false, 1);
}
BENCHMARK(BM_BuyersEventRowExists)->Unit(benchmark::kMicrosecond);

static void BM_BuyersEventNewBuyer(benchmark::State& state) {
    runEvents(state, true, false, 1);
}
BENCHMARK(BM_BuyersEventNewBuyer)->Unit(benchmark::kMicrosecond)->Iterations(20);

static void BM_BuyersEventFilteredUnknown(benchmark::State& state) {
    runEvents(state, true, true, 1);
}
BENCHMARK(BM_BuyersEventFilteredUnknown)->Unit(benchmark::kMicrosecond)->Iterations(200);

static void BM_BuyersBurstOf1000(benchmark::State& state) {
    runEvents(state, false, false, 1000);
}
BENCHMARK(BM_BuyersBurstOf1000)->Unit(benchmark::kMillisecond);
