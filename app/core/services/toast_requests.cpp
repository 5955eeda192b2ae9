/*
 * Emits a toast request only while the callback reports a mounted root.
 */
#include "core/services/toast_requests.h"

bool ToastRequests::show(Kind kind, const QString& text, int seconds) {
    if (!m_mounted())
        return false;
    emit toastRequested(static_cast<int>(kind), text, seconds);
    return true;
}
