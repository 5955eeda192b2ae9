#pragma once

#include <QString>

// Folders of the checkout and of the build that tests read from or start programs in.
namespace testPaths {

QString sourceRoot();
// tests/fixtures in the source tree.
QString fixtures();
// The build's bin folder: the programs, and "data" with the application library.
QString binaries();

} // namespace testPaths
