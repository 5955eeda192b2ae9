#pragma once

#include <QCoro/QCoroTask>

// Process-wide TLS settings under which every HTTP client of the process is created:
// platform defaults with standard server-certificate validation.
void installHttpSettings();

// The same on a pool thread (loading the TLS library takes a while), so the main thread makes
// the first pages meanwhile. Starts once; later calls do nothing.
void startInstallingHttpSettings();
// Completes once the settings are in place (starting them if nobody did).
QCoro::Task<> httpSettingsInstalled();
