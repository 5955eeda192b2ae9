#pragma once

class ServiceLocator;

// Registers the local stores as lazy singletons: the preference store, the secure store, the
// box store and LocalDataSource over them. A store registered already is left as it is, so
// the start-up step of the box store can make sure of them whoever registered first.
void registerLocalStores(ServiceLocator& locator);
