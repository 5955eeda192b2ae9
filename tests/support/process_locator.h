#pragma once

#include <QString>

#include <functional>

class ServiceLocator;

// The process locator (the one QML holders reach through di()) filled as start-up fills it,
// once per test program: the stores of one installation in a temporary folder, the secure store
// in memory, a backend client whose address the current world sets, no secret store, and the
// deployment's environment read. `before` registers the program's own fakes ahead of the app's
// registrations; `after` adds what comes after them (the realtime services, for example).
struct ProcessLocatorExtras {
    std::function<void(ServiceLocator&)> before = {};
    std::function<void(ServiceLocator&)> after = {};
};
void fillProcessLocatorOnce(const ProcessLocatorExtras& extras = {});

// The stores of one installation in `folder` (preferences, boxes) and the secure store in
// memory, as the process locator's fillers register them.
void registerTestLocalStores(ServiceLocator& locator, const QString& folder);
