#include "seed_folder.h"

// Only this file gets the path from the build, so every other file compiles the same in any
// checkout and the compiler cache can share it. No Qt here: it compiles again in each checkout.
const char* bundledSeedFolder() {
    return PELNARI_FAKE_BACKEND_SEED_DIR;
}
