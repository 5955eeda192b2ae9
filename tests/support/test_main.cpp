#include "support/test_registry.h"

#include <QGuiApplication>
#include <QTest>
#include <array>
#include <csignal>

#ifdef Q_OS_UNIX
namespace {

// The signals QtTest catches to report a crash.
constexpr std::array crashReportSignals{SIGHUP, SIGINT, SIGQUIT, SIGILL,  SIGABRT,
                                        SIGBUS, SIGFPE, SIGSEGV, SIGPIPE, SIGTERM};

// QtTest 6.4 leaves its crash handler installed after a run when the signal's action before
// was the default. The next run then keeps that handler as the one to restore, and a crash
// in it restores the handler itself: the fault repeats forever, printing "Received signal"
// until the test times out. Every run therefore starts from the actions the process began
// with.
class SignalActions {
public:
    SignalActions() {
        for (std::size_t i = 0; i < crashReportSignals.size(); ++i)
            sigaction(crashReportSignals[i], nullptr, &m_saved[i]);
    }
    void restore() const {
        for (std::size_t i = 0; i < crashReportSignals.size(); ++i)
            sigaction(crashReportSignals[i], &m_saved[i], nullptr);
    }

private:
    std::array<struct sigaction, crashReportSignals.size()> m_saved{};
};

} // namespace
#else
struct SignalActions {
    void restore() const {}
};
#endif

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const SignalActions initialActions;
    int failures = 0;
    for (const auto& make : TestRegistry::factories()) {
        initialActions.restore();
        auto test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
