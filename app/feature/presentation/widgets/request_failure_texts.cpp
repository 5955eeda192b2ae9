/*
 * Picks the translated text for a kind of request failure at call time. The unknown kind, and a
 * value that matches no case, leave the switch and get the general error text.
 */
#include "request_failure_texts.h"

QString requestFailureText(RequestFailureText text) {
    switch (text) {
    case RequestFailureText::outcomeUnknown:
        return qtTrId("error_outcome_unknown");
    case RequestFailureText::noFileDialog:
        return qtTrId("file_dialog_unavailable");
    case RequestFailureText::sessionEnded:
        return qtTrId("error_session_ended");
    case RequestFailureText::unknown:
        break;
    }
    return qtTrId("error_unknown");
}
