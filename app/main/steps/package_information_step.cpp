/*
 * Has the process-wide package version read as a start-up step.
 */
#include "core/services/package_version.h"
#include "main/steps/startup_steps.h"

QCoro::Task<> readPackageInformation() {
    PackageVersion::instance().read();
    co_return;
}
