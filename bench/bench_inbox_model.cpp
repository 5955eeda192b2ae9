// The inbox list under realtime traffic: 10,000 conversations in the list model, and one
// message arriving that moves a conversation to the top with its new last message; a row
// changed in place or moved down; a full reorder; a page appended. Rows are kept as the inbox
// holder keeps them, in a RowList: unchanged rows stay the same row objects.
#include "core/abstract/keyed_list_model.h"
#include "feature/domain/entities/conversation/conversation_entity.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

RowList<ConversationEntity> inbox(int rows) {
    QList<ConversationEntity> list;
    list.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        ConversationEntity row;
        row.buyerId = i + 1;
        row.buyerName = QStringLiteral("Pembeli %1").arg(i + 1);
        row.storeName = QStringLiteral("Toko Contoh");
        row.lastMessage = QStringLiteral("Apakah barang ini masih tersedia?");
        row.sendDate = QStringLiteral("2026-12-14T08:00:00+07:00");
        row.unreadMessageCount = i % 5;
        list.append(row);
    }
    return list;
}

using Inbox = KeyedListModel<ConversationEntity, qint64>;

qint64 buyerOf(const ConversationEntity& row) {
    return row.buyerId;
}

// Applies `changed` and, untimed, goes back to `start`, so every iteration makes the same change.
void benchChange(benchmark::State& state, const RowList<ConversationEntity>& start,
                 const RowList<ConversationEntity>& changed) {
    Inbox model(buyerOf);
    model.setItems(start);
    for (auto _ : state) {
        model.setItems(changed);
        state.PauseTiming();
        model.setItems(start);
        state.ResumeTiming();
    }
}

} // namespace

static void BM_InboxRealtimeMoveToTop(benchmark::State& state) {
    KeyedListModel<ConversationEntity, qint64> model(
        [](const ConversationEntity& row) { return row.buyerId; });
    RowList<ConversationEntity> rows = inbox(static_cast<int>(state.range(0)));
    model.setItems(rows);
    qint64 message = 0;
    for (auto _ : state) {
        // A buyer deep in the list writes: the row takes the new message and goes to the top.
        const qsizetype from = rows.size() - 1 - (message % (rows.size() / 2));
        ConversationEntity moved = rows.at(from);
        rows.removeAt(from);
        moved.lastMessage = QStringLiteral("Pesan %1").arg(++message);
        rows.prepend(moved);
        model.setItems(rows);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InboxRealtimeMoveToTop)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_InboxRowChangedInPlace(benchmark::State& state) {
    const RowList<ConversationEntity> start = inbox(static_cast<int>(state.range(0)));
    RowList<ConversationEntity> changed = start;
    ConversationEntity read = changed.at(changed.size() / 2);
    read.unreadMessageCount = 42; // a row read on another device
    changed.replace(changed.size() / 2, read);
    benchChange(state, start, changed);
}
BENCHMARK(BM_InboxRowChangedInPlace)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_InboxRowMovesDown(benchmark::State& state) {
    const RowList<ConversationEntity> start = inbox(static_cast<int>(state.range(0)));
    RowList<ConversationEntity> changed = start;
    changed.move(0, changed.size() - 1); // the top row goes to the bottom
    benchChange(state, start, changed);
}
BENCHMARK(BM_InboxRowMovesDown)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_InboxReverse(benchmark::State& state) {
    const RowList<ConversationEntity> start = inbox(static_cast<int>(state.range(0)));
    RowList<ConversationEntity> changed = start;
    changed.stableSortByKey(buyerOf, std::greater<qint64>()); // ids rise down the list
    benchChange(state, start, changed);
}
BENCHMARK(BM_InboxReverse)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_InboxNextPageAppended(benchmark::State& state) {
    const RowList<ConversationEntity> all = inbox(10000);
    for (auto _ : state) {
        state.PauseTiming();
        KeyedListModel<ConversationEntity, qint64> model(
            [](const ConversationEntity& row) { return row.buyerId; });
        model.setItems(all.mid(0, 9975));
        state.ResumeTiming();
        model.setItems(all); // the last page of 25 rows arrives
    }
}
BENCHMARK(BM_InboxNextPageAppended)->Unit(benchmark::kMicrosecond);
