#pragma once

#include "core/configs/qml/state_holder.h"
#include "echo_state.h"

class BaseApiService;

// A holder as screens have them: QML creates it, its client comes from the service locator,
// its requests go through the kit's request helper and failures become a state and a toast.
class EchoCubit : public PELNARI_CUBIT(EchoState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(EchoCubit, EchoState)
public:
    explicit EchoCubit(QObject* parent = nullptr);
    explicit EchoCubit(BaseApiService& api, QObject* parent = nullptr);

    // Asks the backend to echo "echo/<word>".
    Q_INVOKABLE void load(const QString& word);
    // A one-off success toast with the given text.
    Q_INVOKABLE void announce(const QString& message);
    // A one-off navigation to `route`.
    Q_INVOKABLE void point(const QString& route);

private:
    BaseApiService& m_api;
};
