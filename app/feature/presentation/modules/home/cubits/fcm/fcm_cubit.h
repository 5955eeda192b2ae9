#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/fcm/fcm_state.h"

// The push-messaging token hook of the home frames. The desktop receives no push messages, so
// validating the token completes at once and sends nothing.
class FcmCubit : public PELNARI_CUBIT(FcmState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(FcmCubit, FcmState)
public:
    explicit FcmCubit(QObject* parent = nullptr);

    Q_INVOKABLE void validateFcmToken() {}
};
