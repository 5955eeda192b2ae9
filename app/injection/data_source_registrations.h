#pragma once

class ServiceLocator;

// The data sources and the services under them as lazy singletons: the local stores with
// LocalDataSource, the backend client with ApiService and RemoteDataSource, and the platform
// layers. What a test registered first is left in place.
void registerDataSourcesAndServices(ServiceLocator& locator);
