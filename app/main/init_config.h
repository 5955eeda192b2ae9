#pragma once

#include "main/launch_sequence.h"

// The configuration steps in their order. Each service's step is filled in where that
// service is built; until then the step is named and does nothing.
QList<LaunchStep> initConfigSteps();
// What starts in the background once the app root is attached, so the first frame never
// waits for it.
QList<LaunchStep> afterLaunchSteps();
