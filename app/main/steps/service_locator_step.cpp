/*
 * Hands the locator returned by di() to its initialiser as a start-up step that never suspends.
 */
#include "injection/service_locator.h"
#include "injection/service_locator_init.h"
#include "main/steps/startup_steps.h"

QCoro::Task<> initServiceLocatorStep() {
    initServiceLocator(di());
    co_return;
}
