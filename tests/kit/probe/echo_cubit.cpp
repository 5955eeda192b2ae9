#include "echo_cubit.h"

#include "core/services/http/api_path.h"
#include "core/services/http/base_api_service.h"
#include "injection/service_locator.h"

namespace {

// Built outside the coroutine: GCC 12 mishandles initializer lists in a coroutine frame.
ApiPath echoPathOf(const QString& word) {
    return ApiPath{"echo", word};
}

// The work of a request: it takes what it needs by value and never touches the holder.
QCoro::Task<QString> echoedPath(BaseApiService& api, QString word) {
    const ApiReply reply = co_await api.get(echoPathOf(word));
    const QJsonObject body = successBody(reply);
    co_return body.value(QLatin1String("data")).toObject().value(QLatin1String("path")).toString();
}

} // namespace

EchoCubit::EchoCubit(QObject* parent)
    : EchoCubit(di().get<BaseApiService>(), parent) {}

EchoCubit::EchoCubit(BaseApiService& api, QObject* parent)
    : Cubit(EchoState{}, parent)
    , m_api(api) {}

void EchoCubit::load(const QString& word) {
    emitState(EchoState{true, state().text, {}});
    request(
        echoedPath(m_api, word),
        [this](QString path) {
            emitState(EchoState{false, std::move(path), {}});
        },
        [this](const RequestFailure& failure) {
            emitState(EchoState{false, {}, failure.message});
            emitEffect(Effect::toastError(failure.message));
        });
}

void EchoCubit::announce(const QString& message) {
    emitEffect(Effect::toastSuccess(message));
}

void EchoCubit::point(const QString& route) {
    emitEffect(Effect::navigate(route));
}
