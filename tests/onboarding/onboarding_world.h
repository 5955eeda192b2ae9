#pragma once

#include "feature/domain/entities/user/user_entity.h"
#include "support/http_fixture.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// The process locator over the fake backend on 127.0.0.1 with the seed user signed in (the
// session and the cached user as sign-in stores them), as the onboarding page finds them.
class OnboardingWorld {
public:
    explicit OnboardingWorld(const QString& picture = QString());
    ~OnboardingWorld();

    // The bodies of the profile saves the backend received.
    QList<QJsonObject> profileSaves() const;

    HttpFixture http;
    FakeBackend& backend = http.backend;
};

// The onboarding page loaded by its route in a window as the app shows pages.
struct OnboardingTree {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;

    static OnboardingTree load(int width = 1280, int height = 720);

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(root.get()); }
    QObject* find(const char* objectName) const;
    template <typename T>
    T* find(const char* objectName) const {
        return qobject_cast<T*>(find(objectName));
    }
    QQuickItem* item(const char* objectName) const { return find<QQuickItem>(objectName); }
    bool shown(const char* objectName) const;
    QString text(const char* objectName) const;
    bool click(const char* objectName) const;
    // Replaces the name field's text by typing, as a user does.
    void typeName(const QString& name) const;
    void screenshot(const QString& name) const;
};
