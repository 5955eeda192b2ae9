#include "cubits/view/view_texts.h"

#include "cubits/inbox_action/action_outcome.h"
#include "cubits/inbox_action/screen_texts.h"

QString viewFailedText(const ActionFailure& failure) {
    if (failure.fromServer)
        return failure.serverMessage.value_or(QString());
    return screen_texts::text("view_failed_unknown", screen_texts::failedWithoutScreen());
}
