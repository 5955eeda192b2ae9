#include "support/build_folders.h"

// Only this file gets the paths from the build, so every other test file compiles the same in
// any checkout and the compiler cache can share it. No Qt here: it compiles again in each
// checkout.
const char* sourceRootFolder() {
    return PELNARI_SOURCE_DIR;
}

const char* binariesFolder() {
    return PELNARI_BIN_DIR;
}
