// The compiler must destroy every temporary of an awaited expression exactly once. GCC 12
// destroys brace-made temporaries there twice (a lambda's captures, an aggregate argument, an
// aggregate default argument): with a QString inside, the second release frees memory that
// someone else owns by then. The project builds with clang for that reason; this test fails on
// any compiler that gets it wrong.
#include "support/test_registry.h"

#include <QCoro/QCoroTask>
#include <QTest>
#include <functional>

namespace {

// Counts constructions and destructions instead of owning memory, so a double destruction
// shows as a count, not as a crash.
struct Tracked {
    static inline int live = 0;
    Tracked() { ++live; }
    Tracked(const Tracked&) { ++live; }
    Tracked(Tracked&&) noexcept { ++live; }
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { --live; }
};

struct TrackedPair {
    Tracked first;
    int second = 0;
};

QCoro::Task<> takeFunction(std::function<void()> run) {
    run();
    co_return;
}

QCoro::Task<> takePair(TrackedPair pair) {
    static_cast<void>(pair);
    co_return;
}

QCoro::Task<> takePairReference(const TrackedPair& pair) {
    static_cast<void>(pair);
    co_return;
}

QCoro::Task<> takeDefaultPair(int value, TrackedPair pair = {}) {
    static_cast<void>(value);
    static_cast<void>(pair);
    co_return;
}

std::function<void()> wrap(std::function<void()> inner) {
    return [inner] { inner(); };
}

QCoro::Task<> awaitShape(const QString& shape) {
    const Tracked tracked;
    if (shape == QLatin1String("lambda capture"))
        co_await takeFunction([tracked] { static_cast<void>(tracked); });
    else if (shape == QLatin1String("lambda in a plain call"))
        co_await takeFunction(wrap([tracked] { static_cast<void>(tracked); }));
    else if (shape == QLatin1String("aggregate argument"))
        co_await takePair(TrackedPair{tracked, 1});
    else if (shape == QLatin1String("aggregate bound to a reference"))
        co_await takePairReference(TrackedPair{tracked, 1});
    else if (shape == QLatin1String("aggregate default argument"))
        co_await takeDefaultPair(1);
}

} // namespace

class CoroutineTemporariesTest : public QObject {
    Q_OBJECT
private slots:
    void destroyedOnce_data() {
        QTest::addColumn<QString>("shape");
        for (const char* shape : {"lambda capture", "lambda in a plain call", "aggregate argument",
                                  "aggregate bound to a reference", "aggregate default argument"})
            QTest::newRow(shape) << QString::fromLatin1(shape);
    }
    void destroyedOnce() {
        QFETCH(QString, shape);
        Tracked::live = 0;
        QCoro::waitFor(awaitShape(shape));
        QCOMPARE(Tracked::live, 0);
    }
};

PELNARI_TEST(CoroutineTemporariesTest)
#include "test_coroutine_temporaries.moc"
