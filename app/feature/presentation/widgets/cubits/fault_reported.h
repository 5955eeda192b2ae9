#pragma once

#include "core/services/crash/crash_reporter.h"

#include <QCoro/QCoroTask>
#include <exception>
#include <optional>
#include <type_traits>

// The work of a save, for a holder's request: every fault of it goes to the crash reporter
// here (a failed save is always worth a report, not only an unexpected one), and the holder
// sees the work's value, true for work without one, or nothing when it failed. The work
// never touches the holder.
template <typename T>
auto faultReported(CrashReporter& reporter, QCoro::Task<T> work)
    -> QCoro::Task<std::optional<std::conditional_t<std::is_void_v<T>, bool, T>>> {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(work);
            co_return true;
        } else {
            co_return co_await std::move(work);
        }
    } catch (...) {
        reporter.captureException(std::current_exception());
    }
    co_return std::nullopt;
}
