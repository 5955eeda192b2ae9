#include "core/abstract/request_failure.h"

#include "core/exceptions/server_exception.h"
#include "core/exceptions/unknown_outcome_error.h"
#include "core/services/http/transport_error.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHolderRequests, "pelnari.requests")

namespace {

QString unknownErrorText() {
    return qtTrId("error_unknown");
}

} // namespace

RequestFailure RequestFailure::from(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const UnknownOutcomeError&) {
        return {qtTrId("error_outcome_unknown"), std::nullopt, true, true, true};
    } catch (const ServerException& server) {
        return {server.message().value_or(unknownErrorText()),
                server.statusCode(),
                true,
                server.message().has_value(),
                false,
                true};
    } catch (const TransportError& transport) {
        return {transportErrorText(transport.kind()), std::nullopt, true, true};
    } catch (...) {
        return {unknownErrorText(), std::nullopt, false};
    }
}
