#pragma once

#include "core/abstract/request_failure.h"
#include "core/abstract/request_ticket.h"
#include "core/utils/detached_task.h"

#include <QCoro/QCoroTask>
#include <QLoggingCategory>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcHolderRequests)

namespace holder_request_detail {

// Awaits the work, then hands its result or its failure to the holder while the ticket still
// holds. The work itself must not touch the holder: it may outlive it.
template <typename T, typename OnReply, typename OnFailure>
QCoro::Task<> deliver(const char* holder, RequestTicket ticket, QCoro::Task<T> work,
                      OnReply onReply, OnFailure onFailure) {
    std::exception_ptr error;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(work);
            value.emplace(true);
        } else {
            T result = co_await std::move(work);
            value.emplace(std::move(result));
        }
    } catch (...) {
        error = std::current_exception();
    }
    std::optional<RequestFailure> failure;
    if (error) {
        failure = RequestFailure::from(error);
        if (!failure->expected)
            reportUncaughtError(error);
    }
    if (!ticket.isCurrent())
        co_return;
    if (failure) {
        // What the user is told, and the status: never a request's body or address.
        qCWarning(lcHolderRequests).noquote()
            << holder << "request failed:" << failure->message
            << (failure->statusCode ? QString::number(*failure->statusCode) : QString());
        onFailure(*failure);
    } else if constexpr (std::is_void_v<T>)
        onReply();
    else
        onReply(std::move(*value));
}

} // namespace holder_request_detail

// Starts the reply half of a holder's request: `onReply` receives the work's result and
// `onFailure` the failure (ServerException and transport errors keep their text for the
// user); neither runs once the holder is closed or gone, or after a newer request on the
// ticket's lane started. A failure that reaches the holder is logged under `holder`'s name.
template <typename T, typename OnReply, typename OnFailure>
void runHolderRequest(const char* holder, RequestTicket ticket, QCoro::Task<T> work,
                      OnReply onReply, OnFailure onFailure) {
    runDetached(holder_request_detail::deliver(holder, std::move(ticket), std::move(work),
                                               std::move(onReply), std::move(onFailure)));
}
