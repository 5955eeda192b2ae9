#pragma once

// The checkout's root and the build's bin folder, as the build configured them.
const char* sourceRootFolder();
const char* binariesFolder();
