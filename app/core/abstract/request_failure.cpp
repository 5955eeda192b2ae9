#include "core/abstract/request_failure.h"

#include "core/exceptions/download_error.h"
#include "core/exceptions/server_exception.h"
#include "core/exceptions/session_ended_error.h"
#include "core/exceptions/unknown_outcome_error.h"
#include "core/platform/file_dialogs.h"
#include "core/services/http/transport_error.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHolderRequests, "pelnari.requests")

namespace {

QString textById(RequestFailureText text) {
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

RequestFailure::TextSource textSource = &textById;

QString unknownErrorText() {
    return textSource(RequestFailureText::unknown);
}

} // namespace

RequestFailure RequestFailure::from(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const UnknownOutcomeError&) {
        return {textSource(RequestFailureText::outcomeUnknown), std::nullopt, true, true, true};
    } catch (const SessionEndedError& ended) {
        // Never the server's word ("Unauthorized"): the sign-in page follows.
        return {textSource(RequestFailureText::sessionEnded),
                ended.statusCode(),
                true,
                true,
                false,
                true};
    } catch (const ServerException& server) {
        return {server.message().value_or(unknownErrorText()),
                server.statusCode(),
                true,
                server.message().has_value(),
                false,
                true};
    } catch (const TransportError& transport) {
        return {transportErrorText(transport.kind()), std::nullopt, true, true};
    } catch (const FileDialogUnavailable&) {
        // The platform showed no file dialog (the dialogs logged why): the user could not
        // choose, which is no fault of ours.
        return {textSource(RequestFailureText::noFileDialog), std::nullopt, true};
    } catch (const DownloadError&) {
        // A missing or unwritable folder, a refused or unreadable answer: ordinary conditions,
        // not faults of ours.
        return {unknownErrorText(), std::nullopt, true};
    } catch (...) {
        return {unknownErrorText(), std::nullopt, false};
    }
}

void RequestFailure::setTextSource(TextSource source) {
    textSource = source ? source : &textById;
}
