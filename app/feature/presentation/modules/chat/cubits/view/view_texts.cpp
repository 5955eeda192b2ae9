/*
 * Chooses the text by the failure's origin: a server failure never gets the fixed text.
 */
#include "cubits/view/view_texts.h"

#include "core/abstract/request_failure.h"
#include "cubits/screen_texts/screen_texts.h"

QString viewFailedText(const RequestFailure& failure) {
    if (failure.fromServer)
        return failure.serverMessageOr(QString());
    return screen_texts::text("view_failed_unknown", screen_texts::failedWithoutScreen());
}
