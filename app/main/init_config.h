#pragma once

#include "main/launch_sequence.h"

// The configuration steps in their order. Each service's step is filled in where that
// service is built; until then the step is named and does nothing.
QList<LaunchStep> initConfigSteps();
