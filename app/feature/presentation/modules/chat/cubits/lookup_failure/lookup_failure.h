#pragma once

#include "core/abstract/request_failure.h"

#include <QCoreApplication>
#include <QString>

// The text of a failed agent or group list: the server's own (empty when it sent none), or
// the general error text for a failure that is not the server's.
inline QString lookupFailureText(const RequestFailure& failure) {
    return failure.fromServer ? failure.serverMessageOr(QString()) : qtTrId("error_unknown");
}
