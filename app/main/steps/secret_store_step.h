#pragma once

#include "main/launch_sequence.h"

#include <QCoro/QCoroTask>
#include <chrono>

class ServiceLocator;

// How long start-up waits for the secret store before it goes on with the configured backend
// address.
inline constexpr std::chrono::milliseconds secretStoreStartLimit{std::chrono::seconds(10)};

// Start-up's secret-store read: registers the secret-store services when nobody did, reads
// the record and applies its backend address, so that it is in force before any screen calls
// the backend. Never fails: every error is logged and ignored. After `limit` it stops waiting;
// a late answer is still applied when it comes.
QCoro::Task<> fetchSecretStoreAtStart(ServiceLocator& locator,
                                      std::chrono::milliseconds limit = secretStoreStartLimit);

// The step of the configuration sequence, on the process locator.
LaunchStep secretStoreFetchStep();
