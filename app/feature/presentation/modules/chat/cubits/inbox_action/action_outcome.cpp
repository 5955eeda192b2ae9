/*
 * Turns a caught exception into an ActionFailure: a server exception keeps its text, an argument
 * error gives a plain failure, anything else is reported first.
 */
#include "cubits/inbox_action/action_outcome.h"

#include "core/exceptions/argument_error.h"
#include "core/exceptions/server_exception.h"
#include "core/utils/detached_task.h"

ActionFailure ActionFailure::from(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const ServerException& server) {
        return {true, server.message()};
    } catch (const ArgumentError&) {
        return {};
    } catch (...) {
        reportUncaughtError(error);
        return {};
    }
}
