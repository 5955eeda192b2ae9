#pragma once

#include "core/abstract/request_failure.h"
#include "core/services/crash/crash_reporter.h"

#include <QCoro/QCoroTask>
#include <exception>
#include <optional>
#include <type_traits>

// The work of a save, for a holder's request: a fault of ours goes to the crash reporter here,
// while an ordinary failure (a download refused or cut, a file that cannot be written, no file
// dialog) is no crash, as for every request; the holder sees the work's value, true for work
// without one, or nothing when it failed. The work never touches the holder.
template <typename T>
auto faultReported(CrashReporter& reporter, QCoro::Task<T> work)
    -> QCoro::Task<std::optional<std::conditional_t<std::is_void_v<T>, bool, T>>> {
    std::exception_ptr error;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(work);
            co_return true;
        } else {
            co_return co_await std::move(work);
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (!RequestFailure::from(error).expected)
        reporter.captureException(error);
    co_return std::nullopt;
}
