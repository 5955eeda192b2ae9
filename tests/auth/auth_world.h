#pragma once

#include "feature/domain/entities/user/user_entity.h"
#include "support/http_fixture.h"
#include "support/in_memory_secure_storage.h"
#include "support/recording_crash_reporter.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <memory>
#include <optional>

class LocalDataSource;

// The process locator as start-up fills it, over a fresh fake backend on 127.0.0.1 (the
// holders that pages declare take their services from there), with an in-memory secure store
// that records its operations and a recording crash reporter. A world starts signed out with
// an empty secure store; `signIn` stores a session and a cached user as a sign-in does.
class AuthWorld {
public:
    AuthWorld();
    ~AuthWorld();

    static InMemorySecureStorage& secureStorage();
    static RecordingCrashReporter& crashReporter();
    static LocalDataSource& local();
    // The seed user as the backend serves it.
    static UserEntity seedUser();

    void signIn(const UserEntity& user = seedUser());
    // A real session of the seed user, for replies the test writes itself.
    std::pair<QString, QString> freshTokens();
    int requestCount(const QString& path) const;
    // The routes the UI context was asked to replace the stack with, and the toasts it
    // was asked to show (kind, text).
    QStringList replacedRoutes() const;
    QStringList toastTexts() const;

    HttpFixture http;
    FakeBackend& backend = http.backend;
    std::unique_ptr<QSignalSpy> replaced;
    std::unique_ptr<QSignalSpy> toasts;
};

// A reply body of the fake backend's envelope.
QByteArray envelope(int status, const QString& message, const QJsonObject& extra = {});
