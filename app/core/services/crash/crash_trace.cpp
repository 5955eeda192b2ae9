#include "core/services/crash/crash_trace.h"

#include "core/utils/sanitizer_build.h"

#ifdef Q_OS_UNIX

#include "core/utils/log_format.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

// Named as well: this file shares its unity source with others.
namespace crash_trace {
namespace {

struct CrashSignal {
    int number;
    const char* name;
    const char* what;
};

constexpr CrashSignal crashSignals[] = {
    {SIGABRT, "SIGABRT", "abort"},
    {SIGSEGV, "SIGSEGV", "invalid memory access"},
    {SIGBUS, "SIGBUS", "bus error"},
    {SIGFPE, "SIGFPE", "arithmetic error"},
    {SIGILL, "SIGILL", "illegal instruction"},
};
constexpr int crashSignalCount = int(std::size(crashSignals));

// The log's line is formatted with a stand-in time, the digits of which the handler
// overwrites: "[2000-01-01 00:00:00.000] [CRITICAL] ...".
constexpr char standInStamp[] = "[2000-01-01 00:00:00.000]";
constexpr std::size_t stampOffset = 1;
constexpr std::size_t lineCapacity = 160;

struct PreparedLine {
    int number = 0;
    char text[lineCapacity] = {};
    std::size_t size = 0;
};

PreparedLine g_lines[crashSignalCount];
std::atomic<int> g_fd{-1};
// Local time in the handler without the time zone files: the offset taken at installation.
std::atomic<long> g_utcOffsetSeconds{0};
// Two threads crashing at once: the first writes, the other only ends the process.
std::atomic_flag g_written = ATOMIC_FLAG_INIT;

void putDigits(char* at, long long value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        at[i] = char('0' + value % 10);
        value /= 10;
    }
}

// Days since 1970-01-01 to the civil date (proleptic Gregorian).
void civilDate(long long days, long long& year, int& month, int& day) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

// Async-signal-safe: clock_gettime and arithmetic.
void stamp(char* text) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long local = now.tv_sec + g_utcOffsetSeconds.load(std::memory_order_relaxed);
    long long days = local / 86400;
    long long seconds = local % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    long long year = 0;
    int month = 0;
    int day = 0;
    civilDate(days, year, month, day);
    char* at = text + stampOffset;
    putDigits(at, year, 4);
    putDigits(at + 5, month, 2);
    putDigits(at + 8, day, 2);
    putDigits(at + 11, seconds / 3600, 2);
    putDigits(at + 14, seconds / 60 % 60, 2);
    putDigits(at + 17, seconds % 60, 2);
    putDigits(at + 20, now.tv_nsec / 1000000, 3);
}

void writeAll(int fd, const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, text, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        size -= std::size_t(written);
    }
}

// Sanitizer builds install their own handlers before main (`sanitizerBuild`): a bad access
// must reach them, so they report it with its stack. Elsewhere the default action ends the
// process.

// What handled each signal before this trace: in sanitizer builds, the sanitizer's handler.
struct sigaction g_previous[crashSignalCount] = {};
bool g_previousTaken = false;

[[maybe_unused]] bool isHandler(const struct sigaction& action) {
    if (action.sa_flags & SA_SIGINFO)
        return action.sa_sigaction != nullptr;
    return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

void onCrash(int number, siginfo_t* info, void* context) {
    const int fd = g_fd.load();
    if (fd >= 0 && !g_written.test_and_set()) {
        for (PreparedLine& line : g_lines) {
            if (line.number != number)
                continue;
            stamp(line.text);
            writeAll(fd, line.text, line.size);
        }
    }
    if constexpr (sanitizerBuild) {
        for (int i = 0; i < crashSignalCount; ++i) {
            const struct sigaction& previous = g_previous[i];
            if (crashSignals[i].number != number || !isHandler(previous))
                continue;
            // The sanitizer's report, from the crash's own context; it ends the process.
            sigaction(number, &previous, nullptr);
            if (previous.sa_flags & SA_SIGINFO)
                previous.sa_sigaction(number, info, context);
            else
                previous.sa_handler(number);
        }
    }
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(number, &fallback, nullptr);
    sigset_t own;
    sigemptyset(&own);
    sigaddset(&own, number);
    pthread_sigmask(SIG_UNBLOCK, &own, nullptr);
    raise(number);
    // A fault the handler returns from happens again, now with the default action.
}

void prepareLines() {
    const QDateTime standInTime(QDate(2000, 1, 1), QTime(0, 0));
    for (int i = 0; i < crashSignalCount; ++i) {
        const CrashSignal& signal = crashSignals[i];
        const QString error = QLatin1StringView(signal.name) + QStringLiteral(" (") +
                              QLatin1StringView(signal.what) + QLatin1Char(')');
        const QByteArray text =
            log_format::entry(
                standInTime, QLatin1StringView(log_format::kCritical),
                log_format::criticalMessage(QStringLiteral("Crash"), error, std::nullopt))
                .toUtf8();
        Q_ASSERT(text.startsWith(standInStamp));
        PreparedLine& line = g_lines[i];
        line.number = signal.number;
        line.size = std::min<std::size_t>(std::size_t(text.size()), lineCapacity);
        std::memcpy(line.text, text.constData(), line.size);
    }
}

// A stack overflow on the main thread leaves the handler a stack of its own to run on. The
// memory is the process's until it ends. One set up before (a sanitizer's) is kept.
void useAlternateStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE))
        return;
    const std::size_t size = std::max<std::size_t>(SIGSTKSZ, 64 * 1024);
    stack_t stack{};
    stack.ss_sp = std::malloc(size);
    stack.ss_size = size;
    if (stack.ss_sp)
        sigaltstack(&stack, nullptr);
}

void installHandlers() {
    // Taken at the first installation only: later ones would find this trace's own handler.
    const bool takePrevious = !g_previousTaken;
    g_previousTaken = true;
    for (int i = 0; i < crashSignalCount; ++i) {
        struct sigaction action {};
        action.sa_sigaction = onCrash;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
        sigaction(crashSignals[i].number, &action, takePrevious ? &g_previous[i] : nullptr);
    }
}

} // namespace
} // namespace crash_trace

bool installCrashTrace(const QString& logFilePath) {
    using namespace crash_trace;
    static const bool prepared = [] {
        prepareLines();
        useAlternateStack();
        return true;
    }();
    Q_UNUSED(prepared);
    g_utcOffsetSeconds.store(QDateTime::currentDateTime().offsetFromUtc());
    const int fd = ::open(QFile::encodeName(logFilePath).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    const int previous = g_fd.exchange(fd);
    if (previous >= 0)
        ::close(previous);
    if (fd < 0)
        return false;
    installHandlers();
    return true;
}

#else

bool installCrashTrace(const QString&) {
    return true;
}

#endif
