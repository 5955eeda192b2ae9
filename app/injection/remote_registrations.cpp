/*
 * Builds the backend side in layers: BaseApiService takes its tokens from LocalDataSource and its
 * base URL from a function, ApiService works over that client, and the remote data source is
 * registered last.
 */
#include "injection/remote_registrations.h"

#include "core/configs/environment.h"
#include "core/services/http/base_api_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/api_service.h"
#include "injection/remote_data_source_registration.h"
#include "injection/service_locator.h"

QUrl environmentHostUrl() {
    return QUrl(environment().appHostUrl());
}

void registerRemoteServices(ServiceLocator& locator, std::function<QUrl()> hostUrl) {
    if (!locator.isRegistered<BaseApiService>()) {
        locator.registerLazySingleton<BaseApiService>([&locator, hostUrl = std::move(hostUrl)] {
            HttpClientDependencies dependencies;
            // Resolved when the client is first made, which lets registerDataSourcesAndServices()
            // register the local stores after this function.
            dependencies.tokens = &locator.get<LocalDataSource>();
            dependencies.appHostUrl = hostUrl;
            return std::make_unique<BaseApiService>(std::move(dependencies));
        });
    }
    if (!locator.isRegistered<ApiService>())
        locator.singleton<ApiService, ApiService, BaseApiService>();
    registerRemoteDataSource(locator);
}
