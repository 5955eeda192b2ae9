#pragma once

#include "core/services/http/api_reply.h"
#include "core/services/http/api_request.h"
#include "core/services/http/transport_error.h"

#include <QCoro/QCoroTask>
#include <optional>

// What an error step decides: hand on to the next step, answer the caller with a reply, or
// answer the caller with an error and skip the remaining steps.
class StepOutcome {
public:
    enum class Kind { next, resolve, reject };

    static StepOutcome next(TransportError error) {
        return {Kind::next, std::nullopt, std::move(error)};
    }
    static StepOutcome resolve(ApiReply reply) {
        return {Kind::resolve, std::move(reply), std::nullopt};
    }
    static StepOutcome reject(TransportError error) {
        return {Kind::reject, std::nullopt, std::move(error)};
    }

    Kind kind() const { return m_kind; }
    const ApiReply& reply() const { return *m_reply; }
    const TransportError& error() const { return *m_error; }

private:
    StepOutcome(Kind kind, std::optional<ApiReply> reply, std::optional<TransportError> error)
        : m_kind(kind)
        , m_reply(std::move(reply))
        , m_error(std::move(error)) {}

    Kind m_kind;
    std::optional<ApiReply> m_reply;
    std::optional<TransportError> m_error;
};

// One step of the backend client, run in order on every request and on every failure.
// The request reference of onRequest stays valid until the returned task completes.
class RequestStep {
public:
    virtual ~RequestStep() = default;

    virtual QCoro::Task<> onRequest(ApiRequest& request) = 0;
    virtual QCoro::Task<StepOutcome> onError(TransportError error, ApiRequest request) = 0;
};
