#pragma once

#include "feature/domain/entities/user/user_entity.h"
#include "support/http_fixture.h"
#include "ui_support/qml_tree.h"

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
struct OnboardingTree : QmlTree {
    static OnboardingTree load(int width = 1280, int height = 720);
    // Replaces the name field's text by typing, as a user does.
    void typeName(const QString& name) const;
};
