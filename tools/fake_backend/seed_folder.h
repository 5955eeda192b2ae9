#pragma once

#include <QString>

// The seed files in the source tree, which the tests and the demo load.
QString bundledSeedFolder();
