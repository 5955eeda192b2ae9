#pragma once

#include "core/abstract/request_failure.h"
#include "core/exceptions/unknown_outcome_error.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QLoggingCategory>
#include <exception>
#include <optional>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcHolderRequests)

// A switch or a row that shows its change at once, then writes it. A write refused or never
// sent puts the old value back; a write whose answer was lost (UnknownOutcomeError) may be
// stored, so the server is asked what it holds and the row shows that. When that read fails
// too, or does not find the record, the outcome stays unknown: the row keeps the chosen value
// and the holder says the change may have been saved.
namespace read_back {

template <typename Answer, typename Held>
struct Outcome {
    // The write's own answer; none when it was lost.
    std::optional<Answer> answer;
    // What the server holds, read after the answer was lost.
    std::optional<Held> held;
    // The lost answer: its text says the change may have been saved.
    RequestFailure lost;
};

// Awaits `write`; after a lost answer awaits `read()`, a task of std::optional<Held> (none:
// the server's answer does not show the record). Fails with the write's own error when that is
// anything but a lost answer, and with the lost answer when the read gives nothing.
template <typename Held, typename Answer, typename Read>
QCoro::Task<Outcome<Answer, Held>> write(QCoro::Task<Answer> write, Read read) {
    std::exception_ptr lost;
    try {
        Answer answer = co_await std::move(write);
        co_return Outcome<Answer, Held>{std::move(answer), std::nullopt, {}};
    } catch (const UnknownOutcomeError&) {
        lost = std::current_exception();
    }
    std::optional<Held> held;
    try {
        held = co_await read();
    } catch (...) {
        qCWarning(lcHolderRequests).noquote()
            << "a read after a lost answer failed:"
            << RequestFailure::from(std::current_exception()).message;
    }
    if (!held)
        std::rethrow_exception(lost);
    co_return Outcome<Answer, Held>{std::nullopt, std::move(held), RequestFailure::from(lost)};
}

// The row of `page` that `matches`; none when the page does not hold it.
template <typename Row, typename Matches>
QCoro::Task<std::optional<Row>> rowOf(QCoro::Task<QList<Row>> page, Matches matches) {
    const QList<Row> rows = co_await std::move(page);
    for (const Row& row : rows) {
        if (matches(row))
            co_return row;
    }
    co_return std::nullopt;
}

} // namespace read_back
