/*
 * Turns exceptions into a class name and a description and hands them to a client that exists once
 * start() has received a non-empty DSN. start() sets up the client and the uncaught-error hook
 * first and runs the app last, so errors of the app's own startup are already covered. Before
 * that, setUser() and captureException() do nothing.
 */
#include "core/services/crash/reporting_crash_reporter.h"

#include "core/services/crash_reports/crash_report_client.h"
#include "core/utils/detached_task.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace {

QString demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates this buffer with malloc, so it is released with std::free, after the
    // text was copied out of it. On failure it is null and the mangled name is used instead.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString text = QString::fromLatin1(status == 0 && name ? name : type.name());
    std::free(name);
    return text;
}

} // namespace

QString crashReportErrorType(std::exception_ptr error) {
    if (!error)
        return QString();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        // typeid on the reference gives the dynamic type, so a subclass reports its own name;
        // beforeSend() compares exactly this name.
        return demangled(typeid(caught));
    } catch (...) {
        // Reached by a thrown value that is no std::exception: throw 42 is reported as "int".
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type ? demangled(*type) : QStringLiteral("unknown");
    }
}

ReportingCrashReporter::ReportingCrashReporter(QNetworkAccessManager& network)
    : m_network(network) {}

ReportingCrashReporter::~ReportingCrashReporter() = default;

bool ReportingCrashReporter::isSending() const {
    return m_client && m_client->isEnabled();
}

QCoro::Task<> ReportingCrashReporter::start(CrashReportOptions options, AppRunner runner) {
    // The check of m_client makes a second start() keep the first client and not chain the handler
    // in front of itself.
    if (!options.dsn.isEmpty() && !m_client) {
        m_client = std::make_unique<CrashReportClient>(m_network, options.dsn, options.release,
                                                       options.environment);
        if (m_client->isEnabled()) {
            m_client->recordHttpRequests();
            // Read before the replacement below, or the new handler would end up calling itself.
            UncaughtErrorHandler previous = uncaughtErrorHandler();
            setUncaughtErrorHandler([this, previous](std::exception_ptr error) {
                captureException(error);
                if (previous)
                    previous(error);
            });
        }
    }
    // The runner is held by this frame until its task completes.
    const AppRunner run = std::move(runner);
    if (run)
        co_await run();
}

QCoro::Task<> ReportingCrashReporter::setUser(CrashReportUser user) {
    if (m_client)
        m_client->setUser(std::move(user));
    co_return;
}

void ReportingCrashReporter::captureException(std::exception_ptr error) {
    if (!isSending() || !error)
        return;
    m_client->capture(crashReportErrorType(error), describeException(error));
}
