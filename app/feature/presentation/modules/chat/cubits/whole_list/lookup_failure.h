#pragma once

#include "cubits/inbox_action/action_outcome.h"

#include <QCoreApplication>
#include <QString>

// The text of a failed agent or group list: the server's own (empty when it sent none), or
// the general error text for a failure that is not the server's.
inline QString lookupFailureText(const ActionFailure& failure) {
    return failure.fromServer ? failure.serverMessage.value_or(QString()) : qtTrId("error_unknown");
}
