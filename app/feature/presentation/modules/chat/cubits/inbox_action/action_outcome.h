#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <optional>
#include <utility>

// Why an inbox action did not succeed. The actions show the server's own text but a fixed
// text of their own for anything else, and some treat a server refusal without a text apart,
// so the server's text is kept apart from every other failure.
struct ActionFailure {
    bool fromServer = false;
    // The server's text; none when the server sent none or the failure is not the server's.
    std::optional<QString> serverMessage;

    // The server's text when it sent one, else `fixedText`.
    QString messageOr(const QString& fixedText) const { return serverMessage.value_or(fixedText); }

    // Faults of ours or of the reply's format are logged as well; refusals are not.
    static ActionFailure from(std::exception_ptr error);
    bool operator==(const ActionFailure&) const = default;
};

// How an action's call ended: its result or its failure.
template <typename T>
struct ActionOutcome {
    std::optional<T> value;
    std::optional<ActionFailure> failure;
};

// Awaits `work` and never throws: every error becomes the outcome's failure.
template <typename T>
QCoro::Task<ActionOutcome<T>> attempt(QCoro::Task<T> work) {
    ActionOutcome<T> out;
    try {
        T result = co_await std::move(work);
        out.value.emplace(std::move(result));
    } catch (...) {
        out.failure = ActionFailure::from(std::current_exception());
    }
    co_return out;
}

// An action refused before anything is sent: an id the server never gave (none, -1 or 0)
// would address a made-up record.
template <typename T>
QCoro::Task<ActionOutcome<T>> refusedAction() {
    ActionOutcome<T> out;
    out.failure = ActionFailure{};
    co_return out;
}

inline bool isRealId(const std::optional<qint64>& id) {
    return id && *id > 0;
}
