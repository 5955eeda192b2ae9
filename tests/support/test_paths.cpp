#include "support/test_paths.h"

// Only this file gets the paths from the build, so every other test file compiles the same in
// any checkout and the compiler cache can share it.
namespace testPaths {

QString sourceRoot() {
    return QStringLiteral(PELNARI_SOURCE_DIR);
}

QString fixtures() {
    return sourceRoot() + QStringLiteral("/tests/fixtures");
}

QString binaries() {
    return QStringLiteral(PELNARI_BIN_DIR);
}

} // namespace testPaths
