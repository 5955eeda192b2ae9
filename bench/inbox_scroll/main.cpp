// The desktop inbox with 10,000 conversations in the signed-in frame, against the fake
// backend: the time of one realtime move (the model's change and the delegates' update, as
// the view applies it), the frame times of a scripted scroll from the top to the bottom of the
// list, and the program's private memory (RssAnon) afterwards.
// Run: build/<preset>/bin/pelnari_bench_inbox_scroll [--smoke]   (QT_QUICK_BACKEND=software
// for the software renderer; the offscreen platform is used unless QT_QPA_PLATFORM says
// otherwise). --smoke takes a few hundred rows and a few moves: the test run's proof that the
// benchmark still runs.
#include "core/utils/detached_task.h"
#include "cubits/buyers/buyers_cubit.h"
#include "home_tree.h"
#include "home_world.h"
#include "scroll_support/scroll_frames.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int kExtraRows = 10000;
constexpr int kSmokeExtraRows = 200;
constexpr int kMoves = 50;
constexpr int kSmokeMoves = 5;

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool smoke = QCoreApplication::arguments().contains(QStringLiteral("--smoke"));
    const int extraRows = smoke ? kSmokeExtraRows : kExtraRows;
    const int moveCount = smoke ? kSmokeMoves : kMoves;

    HomeWorld world;
    JsonTable& table = world.backend.world().conversations;
    const QList<QJsonObject> templates = table.rows();
    for (int i = 0; i < extraRows; ++i) {
        QJsonObject row = templates.at(i % templates.size());
        row.insert(QStringLiteral("buyer_id"), 300000 + i);
        row.insert(QStringLiteral("buyer_name"), QStringLiteral("Pembeli %1").arg(i + 1));
        row.insert(QStringLiteral("send_date"),
                   QDateTime::currentDateTimeUtc().addSecs(-600 - i * 60).toString(Qt::ISODate));
        table.insert(row);
    }

    HomeTree tree = HomeTree::load(1280, 720);
    auto* buyers = tree.find<BuyersCubit>("buyersHolder");
    auto* view = tree.find<QQuickItem>("buyerListView");
    if (!buyers || !view) {
        std::fprintf(stderr, "the inbox did not load\n");
        return 1;
    }
    for (int waited = 0; buyers->rows().count() < 25 && waited < 100; ++waited)
        QTest::qWait(100);
    QTest::qWait(500);
    std::printf("RssAnon with the first page: %s\n", qPrintable(rssAnon()));
    std::printf("objects in one row: %d\n", objectsBelow(tree.find("buyerItem0")));
    ConversationParam all = buyers->state().param;
    all.pageSize = extraRows + templates.size();
    QTest::qWait(200);
    runDetached(buyers->getConversationList(all));
    const int expected = extraRows + int(templates.size());
    for (int waited = 0; buyers->rows().count() < expected && waited < 600; ++waited)
        QTest::qWait(100);
    std::printf("rows in the list: %lld\n", static_cast<long long>(buyers->rows().count()));
    std::printf("RssAnon with the list loaded: %s\n", qPrintable(rssAnon()));
    // The backend runs in this process: without its copy of the rows, what is left is the
    // program's own.
    table.removeWhere([](const QJsonObject& row) {
        return row.value(QStringLiteral("buyer_id")).toInteger() >= 300000;
    });
    malloc_trim(0);
    std::printf("RssAnon without the backend's rows: %s\n", qPrintable(rssAnon()));

    // One realtime move at a time, from deep in the list to the top.
    int changedRows = 0;
    int moves = 0;
    QObject::connect(&buyers->rows(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         changedRows += to.row() - from.row() + 1;
                     });
    QObject::connect(&buyers->rows(), &QAbstractItemModel::rowsMoved, [&] { ++moves; });
    std::vector<double> moveMs;
    for (int i = 0; i < moveCount; ++i) {
        ConversationEntity event = buyers->rows().at(expected - 1 - i * 7);
        event.lastMessage = QStringLiteral("Pesan baru %1").arg(i);
        event.sendDate = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        event.isOpposite = true;
        QElapsedTimer timer;
        timer.start();
        buyers->updateBuyerFromRealtime(event);
        moveMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("realtime move, model and view: median %.3f ms, p95 %.3f ms; per move %.1f "
                "moves, %.1f changed rows\n",
                percentile(moveMs, 0.5), percentile(moveMs, 0.95), double(moves) / moveCount,
                double(changedRows) / moveCount);

    // A scripted scroll, a quarter of the view per frame (a few rows, as a wheel turns it);
    // INBOX_SCROLL_STEP sets the pixels per frame. Then the same scroll of a bare list of the
    // same rows, at the rows' height, in the same window.
    QQuickWindow* window = tree.window();
    const qreal step = qEnvironmentVariableIsSet("INBOX_SCROLL_STEP")
                           ? qEnvironmentVariableIntValue("INBOX_SCROLL_STEP")
                           : view->height() / 4;
    const FrameFigures rowsFigures = scrollThrough(window, view, step);
    if (!rowsFigures.heldPosition) {
        std::fprintf(stderr, "the view kept moving back from where it was scrolled\n");
        return 1;
    }
    printFigures("the inbox", step, rowsFigures);
    malloc_trim(0);
    std::printf("RssAnon after the scroll: %s\n", qPrintable(rssAnon()));

    const double rowHeight = view->property("contentHeight").toReal() / expected;
    QQuickItem* bare =
        bareListOver(*tree.engine, view, &buyers->rows(), QStringLiteral("buyerName"), rowHeight);
    if (!bare)
        return 1;
    view->setVisible(false);
    const FrameFigures bareFigures = scrollThrough(window, bare, step);
    printFigures("a bare list of the same rows", step, bareFigures);
    printRatios(rowsFigures, bareFigures);
    delete bare;
    return 0;
}
