#pragma once

#include "core/exceptions/argument_error.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <utility>

// The argument of a use case whose action needs no input.
struct NoParams {
    bool operator==(const NoParams&) const = default;
};

// A use case is the one entry through which a state holder asks for one business action, as
// `invoke(argument)`. Most only hand their argument to one repository operation; they derive
// from one of these and are a few lines each. Passing the inner task on, rather than awaiting
// it, keeps a coroutine frame per layer out of every call.
template <auto Operation>
class ForwardingUseCase;

template <typename RepositoryType, typename Result, typename... Args,
          QCoro::Task<Result> (RepositoryType::*Operation)(Args...)>
class ForwardingUseCase<Operation> {
public:
    using Repository = RepositoryType;

    explicit ForwardingUseCase(Repository& repository)
        : m_repository(repository) {}

    QCoro::Task<Result> invoke(Args... args) const {
        return (m_repository.*Operation)(std::forward<Args>(args)...);
    }

private:
    Repository& m_repository;
};

// The same for an operation without arguments whose use case takes NoParams.
template <auto Operation>
class NoParamsUseCase;

template <typename RepositoryType, typename Result,
          QCoro::Task<Result> (RepositoryType::*Operation)()>
class NoParamsUseCase<Operation> {
public:
    using Repository = RepositoryType;

    explicit NoParamsUseCase(Repository& repository)
        : m_repository(repository) {}

    QCoro::Task<Result> invoke(NoParams = {}) const { return (m_repository.*Operation)(); }

private:
    Repository& m_repository;
};

// A use case written by hand: it holds its repository and unpacks its argument itself.
template <typename RepositoryType>
class RepositoryUseCase {
public:
    using Repository = RepositoryType;

    explicit RepositoryUseCase(Repository& repository)
        : m_repository(repository) {}

protected:
    Repository& m_repository;
};

// The task of a call refused before anything is sent: it fails with ArgumentError when
// awaited, as the endpoints' own refusals do.
template <typename T>
QCoro::Task<T> refusedCall(QString reason) {
    throw ArgumentError(reason);
    co_return T{};
}

// Runs a use case on an argument that lives in the task's own frame, for work that a state
// holder starts and awaits later, when the caller's copy may be gone.
template <typename UseCase, typename Argument>
auto invokeKeeping(const UseCase& useCase, Argument argument)
    -> decltype(useCase.invoke(argument)) {
    co_return co_await useCase.invoke(argument);
}
