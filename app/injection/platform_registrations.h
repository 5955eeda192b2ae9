#pragma once

class ServiceLocator;

// The platform layers (file dialogs, link opening, scheme registration, crash reports) and
// the file helpers built on them. Only what is missing is registered, so tests put their
// fakes in first.
void registerPlatformServices(ServiceLocator& locator);
