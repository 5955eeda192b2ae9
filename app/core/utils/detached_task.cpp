/*
 * Starts coroutines that nobody awaits and sends their exceptions to one process-wide handler.
 * runDetached wraps the task in guard, which awaits it and passes whatever it throws to
 * reportUncaughtError. That calls the installed handler or, when none is set, prints to stderr.
 */
#include "core/utils/detached_task.h"

#include <QString>
#include <cstdio>
#include <stdexcept>

namespace {

UncaughtErrorHandler& handlerSlot() {
    static UncaughtErrorHandler handler;
    return handler;
}

QCoro::Task<> guard(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        reportUncaughtError(std::current_exception());
    }
}

} // namespace

void setUncaughtErrorHandler(UncaughtErrorHandler handler) {
    handlerSlot() = std::move(handler);
}

const UncaughtErrorHandler& uncaughtErrorHandler() {
    return handlerSlot();
}

void reportUncaughtError(std::exception_ptr error) {
    if (handlerSlot()) {
        handlerSlot()(error);
        return;
    }
    std::fprintf(stderr, "Uncaught error: %s\n", qPrintable(describeException(error)));
}

void runDetached(QCoro::Task<> task) {
    // The guard task is started eagerly; its frame frees itself when it finishes.
    guard(std::move(task));
}

QString describeException(std::exception_ptr error) {
    if (!error)
        return QStringLiteral("unknown error");
    // An exception_ptr cannot be inspected directly; rethrowing lets the catch clauses sort it by
    // type.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
