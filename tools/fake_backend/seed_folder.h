#pragma once

// The seed files in the source tree, which the tests and the demo load.
const char* bundledSeedFolder();
