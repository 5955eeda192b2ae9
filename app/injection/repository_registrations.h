#pragma once

class ServiceLocator;

// Every repository as a lazy singleton keyed by its interface, over the data sources.
void registerRepositories(ServiceLocator& locator);
