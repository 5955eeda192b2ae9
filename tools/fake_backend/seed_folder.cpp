#include "seed_folder.h"

// Only this file gets the path from the build, so every other file compiles the same in any
// checkout and the compiler cache can share it.
QString bundledSeedFolder() {
    return QStringLiteral(PELNARI_FAKE_BACKEND_SEED_DIR);
}
