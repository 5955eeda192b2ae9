/*
 * Chooses between a failure's own message, used when `ownText` is set, and one translated
 * fallback.
 */
#include "cubits/auto_reply/auto_reply_failure.h"

#include "core/abstract/request_failure.h"

QString autoReplyGeneralFailure() {
    return qtTrId("auth_problem_occurred");
}

QString autoReplyFailureText(const RequestFailure& failure) {
    return failure.ownText ? failure.message : autoReplyGeneralFailure();
}
