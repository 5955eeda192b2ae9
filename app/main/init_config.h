#pragma once

#include "main/launch_sequence.h"

// The configuration steps in their order: quick and local, the first frame waits for them.
QList<LaunchStep> initConfigSteps();
// The steps that run behind the splash, in their order: secret store, box store, D-Bus and
// anything else slow. The splash's start checks wait for them.
QList<LaunchStep> splashSteps();
// What starts in the background once the app root is attached, so the first frame never
// waits for it.
QList<LaunchStep> afterLaunchSteps();
