/*
 * Runs the three registration groups in turn; an earlier group may depend on types a later one
 * registers.
 */
#include "injection/service_locator_init.h"

#include "injection/data_source_registrations.h"
#include "injection/repository_registrations.h"
#include "injection/use_case_registrations.h"

void initServiceLocator(ServiceLocator& locator) {
    registerUseCases(locator);
    registerRepositories(locator);
    registerDataSourcesAndServices(locator);
}
