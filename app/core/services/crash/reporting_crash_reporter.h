#pragma once

#include "core/services/crash/crash_reporter.h"

#include <memory>

class CrashReportClient;
class QNetworkAccessManager;

// The crash reporter of the running app. With a DSN in the options, start() makes the client
// that sends reports, feeds it the HTTP breadcrumbs and puts it in front of the uncaught-error
// handler (which it then calls, so logging goes on as before). Without a DSN it only runs the
// app, and nothing is collected or sent.
class ReportingCrashReporter : public CrashReporter {
public:
    explicit ReportingCrashReporter(QNetworkAccessManager& network);
    ~ReportingCrashReporter() override;

    QCoro::Task<> start(CrashReportOptions options, AppRunner runner) override;
    QCoro::Task<> setUser(CrashReportUser user) override;
    void captureException(std::exception_ptr error) override;

    // Whether reports are sent (a DSN was given and it parses).
    bool isSending() const;

private:
    QNetworkAccessManager& m_network;
    std::unique_ptr<CrashReportClient> m_client;
};

// The class name of an error as reports name it ("ServerException", "std::logic_error").
QString crashReportErrorType(std::exception_ptr error);
