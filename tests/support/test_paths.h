#pragma once

#include "support/build_folders.h"

#include <QString>

// Folders of the checkout and of the build that tests read from or start programs in.
namespace testPaths {

inline QString sourceRoot() {
    return QString::fromUtf8(sourceRootFolder());
}

// tests/fixtures in the source tree.
inline QString fixtures() {
    return sourceRoot() + QStringLiteral("/tests/fixtures");
}

// The build's bin folder: the programs, and "data" with the application library.
inline QString binaries() {
    return QString::fromUtf8(binariesFolder());
}

} // namespace testPaths
