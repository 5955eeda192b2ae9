#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The push-token hook has one state: the desktop obtains no push token.
struct FcmState {
    Q_GADGET
    QML_VALUE_TYPE(fcmState)
public:
    bool operator==(const FcmState&) const = default;
};
