#pragma once

class ServiceLocator;

// Every use case as a lazy singleton over the repository it forwards to, requested by the
// repository's interface.
void registerUseCases(ServiceLocator& locator);
