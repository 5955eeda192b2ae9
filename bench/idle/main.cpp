// Idle cost: the CPU time the program takes while nobody touches it, on the sign-in page and
// on the signed-in inbox of the seeded world (whose stores ask for action, so the header's
// attention ping moves), 10 s each in one run, as a share of one core, with the frames drawn
// meanwhile. The inbox is watched from 5 s after its first rows, once what it loads at start
// (pictures, counts) has come in. The fake backend serves from the same process, so its share
// is counted too.
// Run: build/<preset>/bin/pelnari_bench_idle [--smoke]. Qt picks the renderer unless
// QT_QUICK_BACKEND says (software: the software scene graph); without a graphics card Qt's
// OpenGL is Mesa's software rasteriser, which redraws the whole window for every frame. The
// offscreen platform is used unless QT_QPA_PLATFORM says otherwise (xcb on Xvfb).
// --smoke watches each page for one second only: the test run's proof that the benchmark
// still runs.
#include "bench_sign_in.h"
#include "feature/data/local/local_data_source.h"
#include "home_world.h"
#include "support/wait_for.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kGoal = 0.1;

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Idle {
    double share = 0;
    int frames = 0;
};

// The share of one core the process takes, and the frames the window draws, while the event
// loop runs untouched for `ms`.
Idle watch(QQuickWindow* window, int ms) {
    Idle idle;
    const QMetaObject::Connection counting = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&idle] { ++idle.frames; },
        Qt::DirectConnection);
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    const double before = cpuSeconds();
    loop.exec();
    idle.share = (cpuSeconds() - before) * 1000 / ms;
    QObject::disconnect(counting);
    return idle;
}

const char* rendererName(QQuickWindow* window) {
    switch (window->rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software:
        return "software scene graph";
    case QSGRendererInterface::OpenGL:
        return "OpenGL";
    default:
        return "other";
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool smoke = QCoreApplication::arguments().contains(QStringLiteral("--smoke"));
    const int watchMs = smoke ? 1000 : 10000;
    constexpr int settleMs = 5000;

    // The seeded world signed out: the program starts on the sign-in page.
    HomeWorld world;
    awaitTask(world.local().deleteLoginSession());
    SignInTree tree = SignInTree::load(kWidth, kHeight);
    QQuickWindow* window = tree.window();
    if (!window || !runUntil([&] { return signInPageShown(tree); }) ||
        !nextFrame(window, frameLimitMs)) {
        std::fprintf(stderr, "no sign-in page\n");
        return 1;
    }
    tree.addConfirmationHost();
    std::printf("renderer: %s, window %dx%d\n", rendererName(window), kWidth, kHeight);
    const Idle signIn = watch(window, watchMs);
    std::printf("idle sign-in page over %d s: %.3f of one core, %d frames\n", watchMs / 1000,
                signIn.share, signIn.frames);
    std::fflush(stdout);

    const QString failure = signInToInbox(tree);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    if (!smoke)
        watch(window, settleMs);
    const Idle inbox = watch(window, watchMs);
    std::printf("idle inbox over %d s: %.3f of one core, %d frames (goal under %.1f): %s\n",
                watchMs / 1000, inbox.share, inbox.frames, kGoal,
                inbox.share < kGoal ? "met" : "not met");
    return 0;
}
