#pragma once

#include "core/services/crash/crash_reporter.h"

#include <QStringList>
#include <optional>

// Records how the crash-report client is used; start runs the app like the real one.
class RecordingCrashReporter : public CrashReporter {
public:
    std::optional<CrashReportOptions> options;
    QList<CrashReportUser> users;
    int captured = 0;
    // "start", "user", "runner done" in the order they happened.
    QStringList events;

    QCoro::Task<> start(CrashReportOptions given, AppRunner runner) override {
        options = given;
        events.append(QStringLiteral("start"));
        co_await runner();
        events.append(QStringLiteral("runner done"));
    }

    QCoro::Task<> setUser(CrashReportUser user) override {
        users.append(user);
        events.append(QStringLiteral("user"));
        co_return;
    }

    void captureException(std::exception_ptr) override { ++captured; }
};
