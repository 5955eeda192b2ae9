// What turning an inbox or thread page into records costs beside parsing its JSON alone.
// Pages are built in code from the hand-written fixture rows so their size can grow.
#include "feature/domain/entities/conversation/conversation_list_response.h"
#include "feature/domain/entities/message/message_list_response.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

// A file that cannot be opened ends the run, since timing an empty page would give meaningless
// numbers.
QJsonObject fixture(const char* name) {
    QFile file(QStringLiteral(PELNARI_FIXTURES_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A page of `rows` rows cycling through the fixture's rows, each with its own buyer id.
QByteArray page(const char* name, const char* idKey, qsizetype rows) {
    // The fixture's other fields stay in place and only "data" is swapped, so the page keeps its
    // outer shape at every size.
    QJsonObject body = fixture(name);
    const QJsonArray samples = body.value(QLatin1String("data")).toArray();
    QJsonArray data;
    for (qsizetype i = 0; i < rows; ++i) {
        // Wraps around the samples: with 3 of them, row 4 reuses sample 1. The fixture must
        // therefore hold at least one row.
        QJsonObject row = samples.at(i % samples.size()).toObject();
        // Replaces the sample's own id, so repeated samples stay distinct: row 7 gets 100007.
        row.insert(QLatin1String(idKey), 100000 + i);
        data.append(row);
    }
    body.insert(QLatin1String("data"), data);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// Both sizes are built on the first call and kept for the whole run, so the returned reference
// stays valid and building is not timed. Any count other than 25 gets the 1000-row page.
const QByteArray& conversationPage(qsizetype rows) {
    static const QByteArray small = page("conversation_page.json", "buyer_id", 25);
    static const QByteArray large = page("conversation_page.json", "buyer_id", 1000);
    return rows == 25 ? small : large;
}

const QByteArray& threadPage() {
    static const QByteArray bytes = page("message_page.json", "message_id", 50);
    return bytes;
}

// The rows of a page already parsed, so a benchmark sees the records' own cost alone.
QList<QJsonObject> rows(const QByteArray& page) {
    // The loop below walks the array that toArray() returns by value, so it does not depend on the
    // temporary document and object it came from.
    QList<QJsonObject> out;
    for (const QJsonValue& row :
         QJsonDocument::fromJson(page).object().value(QLatin1String("data")).toArray())
        out.append(row.toObject());
    return out;
}

} // namespace

// The baseline for BM_ConversationPage_Records: same bytes, parsing only. The difference between
// the two at the same row count is the price of building the records.
static void BM_ConversationPage_BareParse(benchmark::State& state) {
    const QByteArray& bytes = conversationPage(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
}
BENCHMARK(BM_ConversationPage_BareParse)->Arg(25)->Arg(1000);

// Parses again in each iteration, so the time includes the JSON work that the baseline measures
// alone.
static void BM_ConversationPage_Records(benchmark::State& state) {
    const QByteArray& bytes = conversationPage(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ConversationListResponse::fromJson(QJsonDocument::fromJson(bytes).object()));
}
BENCHMARK(BM_ConversationPage_Records)->Arg(25)->Arg(1000);

static void BM_ThreadPage_BareParse(benchmark::State& state) {
    const QByteArray& bytes = threadPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
}
BENCHMARK(BM_ThreadPage_BareParse);

// Compared with BM_ThreadPage_BareParse over the same 50-row page, the extra time is what the
// message records cost.
static void BM_ThreadPage_Records(benchmark::State& state) {
    const QByteArray& bytes = threadPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            MessageListResponse::fromJson(QJsonDocument::fromJson(bytes).object()));
}
BENCHMARK(BM_ThreadPage_Records);

// Parsing happens before the loop. One iteration converts all 1000 rows, so the reported time is
// divided by 1000 for the cost of a row.
static void BM_ConversationRows_FromJson(benchmark::State& state) {
    const QList<QJsonObject> objects = rows(conversationPage(1000));
    for (auto _ : state)
        for (const QJsonObject& row : objects)
            benchmark::DoNotOptimize(ConversationEntity::fromJson(row));
}
BENCHMARK(BM_ConversationRows_FromJson);

// The records are built up front, leaving only the way back to JSON in the timed loop, again 1000
// rows per iteration.
static void BM_ConversationRows_ToJson(benchmark::State& state) {
    QList<ConversationEntity> records;
    for (const QJsonObject& row : rows(conversationPage(1000)))
        records.append(ConversationEntity::fromJson(row));
    for (auto _ : state)
        for (const ConversationEntity& record : records)
            benchmark::DoNotOptimize(record.toJson());
}
BENCHMARK(BM_ConversationRows_ToJson);

// One iteration covers 50 messages, not 1000 rows as in the conversation case, so compare the two
// per row.
static void BM_ThreadRows_FromJson(benchmark::State& state) {
    const QList<QJsonObject> objects = rows(threadPage());
    for (auto _ : state)
        for (const QJsonObject& row : objects)
            benchmark::DoNotOptimize(MessageEntity::fromJson(row));
}
BENCHMARK(BM_ThreadRows_FromJson);

// What a screen or a list role pays to show a record to QML.
static void BM_ConversationRows_ToVariantMap(benchmark::State& state) {
    // Uses the same 1000 records as BM_ConversationRows_ToJson, so the two output forms can be
    // compared directly.
    QList<ConversationEntity> records;
    for (const QJsonObject& row : rows(conversationPage(1000)))
        records.append(ConversationEntity::fromJson(row));
    for (auto _ : state)
        for (const ConversationEntity& record : records)
            benchmark::DoNotOptimize(record.toVariantMap());
}
BENCHMARK(BM_ConversationRows_ToVariantMap);
