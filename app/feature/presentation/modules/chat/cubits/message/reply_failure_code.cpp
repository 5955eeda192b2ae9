/*
 * Rethrows a failed reply's exception so that the first matching handler picks its code.
 */
#include "reply_failure_code.h"

#include "core/exceptions/server_exception.h"
#include "core/exceptions/unknown_outcome_error.h"
#include "core/services/http/transport_error.h"

// `error` must not be null: rethrowing a null pointer is undefined.
QString replyFailureCode(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const UnknownOutcomeError&) {
        return replyOutcomeUnknownCode();
    } catch (const ServerException& server) {
        const QString text = server.message().value_or(QString());
        return text.isEmpty() ? QStringLiteral("unknown") : text;
    } catch (const TransportError& transport) {
        if (transport.kind() == TransportErrorKind::connectionError)
            return QStringLiteral("no_internet");
        return transportErrorText(transport.kind());
    } catch (...) {
        return QStringLiteral("unknown");
    }
}

// replyMayBeOnServer compares stored codes with this text; after a change, replies saved with the
// old one would no longer match.
QString replyOutcomeUnknownCode() {
    return QStringLiteral("outcome_unknown");
}
