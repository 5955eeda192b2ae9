// Sign-in and the tour against the fake backend's seeded world (the demo's seed): the time
// from pressing sign-in to the inbox's first rows on screen, then the private memory
// (Private_Clean + Private_Dirty of /proc/self/smaps_rollup) at the inbox after one tour of
// every area and its dialogs, and after ten, with the growth against its goal (at most 10 %).
// Run: build/<preset>/bin/pelnari_bench_tour [--smoke]   (QT_QUICK_BACKEND=software for the
// software renderer; the offscreen platform is used unless QT_QPA_PLATFORM says otherwise).
// --smoke walks one tour only: the test run's proof that the benchmark still runs.
#include "bench_sign_in.h"
#include "feature/data/local/local_data_source.h"
#include "home_world.h"
#include "support/wait_for.h"
#include "tour_walk.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTours = 10;

double privateMiB() {
    malloc_trim(0);
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    double kb = 0;
    for (const QByteArray& line : rollup.readAll().split('\n'))
        if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:"))
            kb += line.mid(14).trimmed().split(' ').first().toDouble();
    return kb / 1024;
}

// Back to the inbox from wherever the tour ended.
bool backToInbox(const QmlTree& tree) {
    for (const char* way : {"settingsReturn", "editProfileReturn", "railChat"}) {
        if (inboxRowsShown(tree))
            return true;
        if (QQuickItem* button = tree.shownItem(QLatin1String(way)))
            tree.clickAt(button);
        runUntil([&] { return inboxRowsShown(tree); }, 3000);
    }
    return runUntil([&] { return inboxRowsShown(tree); });
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int tours =
        QCoreApplication::arguments().contains(QStringLiteral("--smoke")) ? 1 : kTours;

    // The seeded world signed out: the program starts on the sign-in page.
    HomeWorld world;
    awaitTask(world.local().deleteLoginSession());
    SignInTree tree = SignInTree::load(kWidth, kHeight);
    QQuickWindow* window = tree.window();
    if (!window) {
        std::fprintf(stderr, "the sign-in page did not load\n");
        return 1;
    }
    // The forms' leave questions are answered on the way.
    tree.addConfirmationHost();
    if (!runUntil([&] { return signInPageShown(tree); })) {
        std::fprintf(stderr, "no sign-in page\n");
        return 1;
    }
    qint64 signInMs = 0;
    const QString failure = signInToInbox(tree, &signInMs);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    std::printf("sign-in to the inbox's first rows: %lld ms\n", static_cast<long long>(signInMs));

    const QList<TourArea> areas = tourAreas(false, true);
    double afterOne = 0;
    for (int tour = 1; tour <= tours; ++tour) {
        TourWalk walk(tree, QStringLiteral("bench_tour"));
        walk.photograph = false;
        if (!walk.walk(areas) || !backToInbox(tree)) {
            std::fprintf(stderr, "tour %d stopped: %s\n", tour,
                         qPrintable(walk.failure.isEmpty() ? QStringLiteral("no inbox after it")
                                                           : walk.failure));
            return 1;
        }
        nextFrame(window, frameLimitMs);
        if (tour == 1) {
            afterOne = privateMiB();
            std::printf("private memory at the inbox after 1 tour: %.1f MiB\n", afterOne);
        }
    }
    if (tours == 1)
        return 0;
    const double afterTen = privateMiB();
    const double growth = afterOne > 0 ? (afterTen - afterOne) / afterOne * 100 : 0;
    std::printf("private memory at the inbox after %d tours: %.1f MiB\n", tours, afterTen);
    std::printf("growth over %d more tours: %+.1f %% (goal at most 10 %%): %s\n", tours - 1, growth,
                growth <= 10 ? "met" : "not met");
    return 0;
}
