#pragma once

#include "support/appear_limit.h"

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTest>
#include <exception>
#include <optional>
#include <type_traits>

// Blocks on a task in a nested event loop and rethrows what it threw. QCoro::waitFor of
// QCoro 0.8 swallows the exception and then waits forever.
template <typename T>
T awaitTask(QCoro::Task<T> task) {
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> result{};
    auto runner = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(task);
            else
                result = co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

// Waits until `lookup` finds its object, and fails the test by the lookup's text when it never
// does. Every lookup whose result is used next gets this first: a slow machine then gives a
// named failure, not a crash that hides the rest of the executable's results.
#define WAIT_FOUND(lookup) QTRY_VERIFY_WITH_TIMEOUT((lookup) != nullptr, appearLimitMs)

// The object `lookup` finds once it exists (polled as WAIT_FOUND does), for helpers that answer
// false when it never came; null then.
template <typename Lookup>
auto waitForFound(Lookup lookup, int limitMs = appearLimitMs) -> decltype(lookup()) {
    decltype(lookup()) found = nullptr;
    return QTest::qWaitFor([&] { return (found = lookup()) != nullptr; }, limitMs) ? found
                                                                                   : nullptr;
}
