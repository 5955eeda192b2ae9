// An open conversation of 2,000 messages with mixed bubbles (the buyer's and our own, short
// and long, notices for the admin, seller-centre messages, several days) in the signed-in
// frame, against the fake backend: the cost of a realtime message into the open thread, the
// frame times of a scripted scroll from the newest message to the oldest, beside a bare list
// of the same rows, and the program's private memory.
// Run: build/<preset>/bin/pelnari_bench_thread_scroll [--smoke]   (QT_QUICK_BACKEND=software
// for the software renderer; the offscreen platform is used unless QT_QPA_PLATFORM says
// otherwise). --smoke takes a few days of messages and a few realtime ones: the test run's
// proof that the benchmark still runs.
#include "cubits/messages/messages_cubit.h"
#include "home_tree.h"
#include "home_world.h"
#include "scroll_support/scroll_frames.h"
#include "thread/message_thread.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int kMessages = 2000;
constexpr int kSmokeMessages = 120;
constexpr int kRealtime = 50;
constexpr int kSmokeRealtime = 6;

// The messages of this run: kMessages, or kSmokeMessages with --smoke.
int messageCount = kMessages;

QString wordsOf(int count, int seed) {
    static const QStringList words = {
        QStringLiteral("kak"),      QStringLiteral("barang"), QStringLiteral("sudah"),
        QStringLiteral("dikirim"),  QStringLiteral("ukuran"), QStringLiteral("warna"),
        QStringLiteral("pesanan"),  QStringLiteral("resi"),   QStringLiteral("terima"),
        QStringLiteral("kasih"),    QStringLiteral("stok"),   QStringLiteral("masih"),
        QStringLiteral("tersedia"), QStringLiteral("promo"),  QStringLiteral("hari")};
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(words.at((seed * 7 + i * 3) % words.size()));
    return out.join(QLatin1Char(' '));
}

// The i-th message, oldest first: a day of 40 messages, then the next.
QJsonObject messageOf(int i) {
    const QDateTime sent =
        QDateTime::currentDateTimeUtc().addSecs(-qint64(messageCount - i) * 2160);
    QJsonObject message{{QStringLiteral("buyer_id"), HomeWorld::seededBuyer},
                        {QStringLiteral("send_date"), sent.toString(Qt::ISODate)}};
    const int kind = i % 10;
    const bool opposite = kind < 5;
    message.insert(QStringLiteral("is_opposite"), opposite);
    if (!opposite) {
        message.insert(QStringLiteral("sender_name"), QStringLiteral("Putri Ayu"));
        message.insert(QStringLiteral("agent_id"), 107);
    }
    if (kind == 9)
        message.insert(QStringLiteral("need_human_intervention"), true);
    if (kind == 4)
        message.insert(QStringLiteral("is_seller_center"), true);
    // Mostly a line or two; every fourth a paragraph, every tenth a long one over many lines.
    const int words = i % 10 == 3 ? 90 : i % 4 == 1 ? 30 : 3 + i % 9;
    QString content = wordsOf(words, i);
    if (i % 15 == 7)
        content += QStringLiteral("\nbaris kedua\nbaris ketiga");
    message.insert(QStringLiteral("content"), content);
    return message;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool smoke = QCoreApplication::arguments().contains(QStringLiteral("--smoke"));
    messageCount = smoke ? kSmokeMessages : kMessages;
    const int realtimeCount = smoke ? kSmokeRealtime : kRealtime;

    HomeWorld world;
    world.backend.world().messages.removeWhere([](const QJsonObject& row) {
        return row.value(QStringLiteral("buyer_id")).toInteger() == HomeWorld::seededBuyer;
    });
    // Stored as history, not announced: otherwise each would also reach the open thread as
    // a realtime event while it scrolls. Realtime messages are measured on their own below.
    for (int i = 0; i < messageCount; ++i)
        world.backend.world().messages.insert(messageOf(i));

    HomeTree tree = HomeTree::load(1280, 720);
    QObject* driver = tree.find("buyerListDriver");
    for (int waited = 0; !tree.shown(QStringLiteral("buyerItem0")) && waited < 100; ++waited)
        QTest::qWait(100);
    if (!driver ||
        !QMetaObject::invokeMethod(driver, "select", Q_ARG(qint64, HomeWorld::seededBuyer))) {
        std::fprintf(stderr, "the inbox did not load\n");
        return 1;
    }
    auto* view = qobject_cast<QQuickItem*>(tree.find("messageListView"));
    for (int waited = 0;
         !(view = tree.find<QQuickItem>("messageListView")) || !QmlTree::shownUp(view); ++waited) {
        if (waited > 100) {
            std::fprintf(stderr, "the conversation did not open\n");
            return 1;
        }
        QTest::qWait(100);
    }
    auto* thread = tree.find<MessageThread>("messageThread");
    QAbstractItemModel* rows =
        thread ? thread->property("rows").value<QAbstractItemModel*>() : nullptr;
    if (!rows) {
        std::fprintf(stderr, "no thread\n");
        return 1;
    }
    std::printf("RssAnon with the first page: %s\n", qPrintable(rssAnon()));
    // Every older page, as reaching the oldest end asks for them.
    for (int waited = 0; rows->rowCount() < messageCount && waited < 3000; ++waited) {
        thread->scrolled(1000, 1000);
        QTest::qWait(20);
    }
    QTest::qWait(300);
    std::printf("messages in the thread: %d\n", rows->rowCount());
    // Bubbles differ: the mean over the messages the view holds.
    int shownMessages = 0;
    int objects = 0;
    for (QQuickItem* child : view->property("contentItem").value<QQuickItem*>()->childItems()) {
        if (child->objectName().startsWith(QLatin1String("threadItem"))) {
            ++shownMessages;
            objects += objectsBelow(child);
        }
    }
    std::printf("objects per message: %.1f (mean of %d)\n",
                shownMessages ? double(objects) / shownMessages : 0.0, shownMessages);
    std::printf("RssAnon with the thread loaded: %s\n", qPrintable(rssAnon()));

    // Realtime messages into the open thread, one at a time: a buyer's new message and the
    // delivery of one of ours deep in the thread (the model's change and the view's update).
    auto* messages = tree.find<MessagesCubit>("messagesHolder");
    if (!messages) {
        std::fprintf(stderr, "no thread holder\n");
        return 1;
    }
    std::vector<double> realtimeMs;
    // Deep in the thread: a fifth of the way from the newest.
    const qsizetype deep = messages->state().messages.size() / 5;
    for (int i = 0; i < realtimeCount; ++i) {
        MessageEntity event;
        if (i % 2 == 0) {
            event = MessageEntity::fromJson(messageOf(messageCount + i));
            event.messageId = 900000 + i;
            event.storeId = messages->state().messages.first().storeId;
        } else {
            const auto& shown = messages->state().messages;
            event = shown.at((deep + i * 20) % shown.size());
            event.isDelivered = true;
        }
        QElapsedTimer timer;
        timer.start();
        messages->updateMessageFromRealtime(event);
        realtimeMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("realtime message into the thread, model and view: median %.3f ms, p95 %.3f ms\n",
                percentile(realtimeMs, 0.5), percentile(realtimeMs, 0.95));

    QQuickWindow* window = tree.window();
    const qreal step = qEnvironmentVariableIsSet("THREAD_SCROLL_STEP")
                           ? qEnvironmentVariableIntValue("THREAD_SCROLL_STEP")
                           : view->height() / 4;
    // The scroll below moves the view as a program does, which the thread does not take for
    // the user's: a user who scrolls up has let go of the newest end, so the thread no longer
    // brings it back as rows below are laid out.
    view->setProperty("atNewest", false);
    const FrameFigures rowsFigures = scrollThrough(window, view, step, true);
    if (!rowsFigures.heldPosition) {
        std::fprintf(stderr, "the view kept moving back from where it was scrolled\n");
        return 1;
    }
    printFigures("the thread", step, rowsFigures);
    malloc_trim(0);
    std::printf("RssAnon after the scroll: %s\n", qPrintable(rssAnon()));

    const double rowHeight = view->property("contentHeight").toReal() / rows->rowCount();
    QQuickItem* bare =
        bareListOver(*tree.engine, view, rows, QStringLiteral("content"), rowHeight, true);
    if (!bare)
        return 1;
    view->setVisible(false);
    const FrameFigures bareFigures = scrollThrough(window, bare, step, true);
    printFigures("a bare list of the same rows", step, bareFigures);
    printRatios(rowsFigures, bareFigures);
    delete bare;
    return 0;
}
